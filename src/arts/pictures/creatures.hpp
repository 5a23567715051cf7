/*
 * Holds constant data for crawling, floating and other odd-shaped monsters, each a letter grid
 * with a palette and an attack. Except for iron_wheel they lunge, so they carry no part or grip
 * and their grids can be redrawn without other numbers to adjust. Four palettes, those of ghost,
 * shadow, ice_monster and jungle_dryad, are partly see-through; the others are opaque. Where two
 * looks share a shape, each still has its own rows, so keeping them alike is up to whoever edits
 * them.
 */
#pragma once
// Built-in looks: creatures. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// Both eyes are in row 5, at columns 12 and 14. Mirrored in this 16-column grid they are painted
// at 3 and 1.
inline constexpr std::string_view spider_rows[] = {
    "....oooo........",
    "...oaaaao.......",
    "..oaaaaaao.ooo..",
    ".oaaaccaaaoaaao.",
    ".oaaaaaaaaaaaaao",
    ".oaaaaaaaaaaeaeo",
    "..oaaaaaaoaaaao.",
    ".oboboboobobobo.",
    "obooboobooboobo.",
    ".o..o..o..o..o..",
};
inline constexpr BuiltinLook spider{
    "spider",
    {spider_rows, palette_of(0xFF100C0C, 0xFF5A4A3A, 0xFF3A3024, 0xFFC8B098, 0xFFB8C0CC, 0xFFF03020)},
    lunge()};

// Two cells set this apart from spider_rows: s at columns 5 and 6 of row 2, which gives the fifth
// colour something to paint.
inline constexpr std::string_view hell_spider_rows[] = {
    "....oooo........",
    "...oaaaao.......",
    "..oaassaao.ooo..",
    ".oaaaccaaaoaaao.",
    ".oaaaaaaaaaaaaao",
    ".oaaaaaaaaaaeaeo",
    "..oaaaaaaoaaaao.",
    ".oboboboobobobo.",
    "obooboobooboobo.",
    ".o..o..o..o..o..",
};
inline constexpr BuiltinLook hell_spider{
    "hell_spider",
    {hell_spider_rows, palette_of(0xFF180808, 0xFF8A2020, 0xFF5A1010, 0xFFF08040, 0xFFD0B0A0, 0xFFFFF040)},
    lunge()};

// The spider with four more c cells in row 4, at columns 4, 5, 7 and 8, so the fourth colour shows
// more strongly here.
inline constexpr std::string_view poison_walker_rows[] = {
    "....oooo........",
    "...oaaaao.......",
    "..oaaaaaao.ooo..",
    ".oaaaccaaaoaaao.",
    ".oaaccaccaaaaaao",
    ".oaaaaaaaaaaeaeo",
    "..oaaaaaaoaaaao.",
    ".oboboboobobobo.",
    "obooboobooboobo.",
    ".o..o..o..o..o..",
};
inline constexpr BuiltinLook poison_walker{
    "poison_walker",
    {poison_walker_rows, palette_of(0xFF081408, 0xFF4A8A2A, 0xFF2C5A18, 0xFFC8F080, 0xFFA0C090, 0xFFF040F0)},
    lunge()};

// The gap inside the curled tail is made of "." cells, so whatever was painted before shows
// through it. The pincers use s, and no row uses c.
inline constexpr std::string_view chain_scorpion_rows[] = {
    "...oo...........",
    "..oaao..........",
    ".oaooao.........",
    "oao..oaooooo.oo.",
    "oao...oaaaaaosso",
    ".oaoooaaaaaaaso.",
    "..oaaaaaaaaaaeeo",
    "...obbbbbbbbbsso",
    "...oboboboboboo.",
    "....o.o.o.o.o...",
};
inline constexpr BuiltinLook chain_scorpion{
    "chain_scorpion",
    {chain_scorpion_rows, palette_of(0xFF140C08, 0xFF8A5A2A, 0xFF5A3818, 0xFFE8C890, 0xFFD0D0D8, 0xFFF03020)},
    lunge()};

// The s cells form a slanting line over the back, one column further right in each row: 5, 6 and 7
// in rows 3, 4 and 5.
inline constexpr std::string_view beetle_rows[] = {
    ".....ooo.......",
    "...oocccoo.....",
    "..oaaaaaaao....",
    ".oaaasaaaaaoo..",
    "oaaaaasaaaaeeo.",
    "oaaaaaasaaaaaco",
    ".obbbbbbbbbboo.",
    ".oboboobobobo..",
    "..o.o..o.o.o...",
};
inline constexpr BuiltinLook beetle{
    "beetle",
    {beetle_rows, palette_of(0xFF0C0C14, 0xFF3A4A8A, 0xFF24305A, 0xFFA0C0F0, 0xFFC0D0F0, 0xFFF0E040)},
    lunge()};

inline constexpr std::string_view ghost_rows[] = {
    ".....oooo....",
    "....oaaaao...",
    "...oaaaaaao..",
    "..oaaaeaeao..",
    "..oaaaaaaao..",
    ".oaaaaaaaao..",
    "oaaaabaaaaao.",
    ".oaaaaaaaaao.",
    "..oaaaaaaaaao",
    "...oaaaaaaaao",
    "....oaaoaaoao",
    ".....oo.oo.o.",
};
// All six values start with 0xB8, 184 of 255 or about 72%, where the opaque looks start with 0xFF.
// No other byte is larger than that, as premultiplied colour requires: white at this strength is
// 0xB8B8B8B8. Changing the strength means scaling the other bytes as well.
inline constexpr BuiltinLook ghost{
    "ghost",
    {ghost_rows, palette_of(0xB814141D, 0xB89096A7, 0xB8646B7F, 0xB8B8B8B8, 0xB8A7ADB8, 0xB8232E73)},
    lunge()};

// The same cells as ghost_rows. Neither grid uses c or s, so the fourth and fifth colours of both
// looks paint nothing.
inline constexpr std::string_view shadow_rows[] = {
    ".....oooo....",
    "....oaaaao...",
    "...oaaaaaao..",
    "..oaaaeaeao..",
    "..oaaaaaaao..",
    ".oaaaaaaaao..",
    "oaaaabaaaaao.",
    ".oaaaaaaaaao.",
    "..oaaaaaaaaao",
    "...oaaaaaaaao",
    "....oaaoaaoao",
    ".....oo.oo.o.",
};
// Denser than the ghost: 0xC8 is 200 of 255, about 78%, and the colour bytes again stay at or
// below it.
inline constexpr BuiltinLook shadow{
    "shadow",
    {shadow_rows, palette_of(0xC806060D, 0xC82D293F, 0xC81C182C, 0xC86C6484, 0xC87D7797, 0xC8BC2626)},
    lunge()};

// The ghost's figure moved five columns right to make room for a wing: its eyes go from columns 6
// and 8 to 11 and 13. The wing uses b, as does the single cell at column 10 of row 6.
inline constexpr std::string_view angel_of_fear_rows[] = {
    ".oo.......oooo....",
    "obbo.....oaaaao...",
    "obbbo...oaaaaaao..",
    "obbbbo.oaaaeaeao..",
    ".obbbbooaaaaaaao..",
    "..obbboaaaaaaaao..",
    "...obbaaaabaaaaao.",
    "....oooaaaaaaaaao.",
    ".......oaaaaaaaaao",
    "........oaaaaaaaao",
    ".........oaaoaaoao",
    "..........oo.oo.o.",
};
inline constexpr BuiltinLook angel_of_fear{
    "angel_of_fear",
    {angel_of_fear_rows, palette_of(0xFF10080C, 0xFF8A2A4A, 0xFF5A1830, 0xFFF0C0D0, 0xFFE0C8D8, 0xFFFFF040)},
    lunge()};

// Row 6 gets its stripes by alternating letters, a in the odd and b in the even columns from 1 to
// 12, so the contrast depends on the second and third colours.
inline constexpr std::string_view larva_rows[] = {
    "...........ooo....",
    "..........oaaao...",
    ".....ooo.oaaaaao..",
    "...ooaaaoaaaeaeao.",
    "..oaaaaaaaaaaaaaco",
    ".oaaaaaaaaaaaaaoo.",
    "oababababababoo...",
    ".oooooooooooo.....",
};
inline constexpr BuiltinLook larva{
    "larva",
    {larva_rows, palette_of(0xFF141008, 0xFFC8B060, 0xFF8A7A38, 0xFFF0E8B0, 0xFFD8D0B0, 0xFFF03020)},
    lunge()};

inline constexpr std::string_view ice_worm_rows[] = {
    ".............ooo...",
    "............oaaao..",
    "...........oaaaaao.",
    "..........oaaaeaaco",
    ".....ooo.oaaaaaacco",
    "...ooaaaooaaaaaooo.",
    "..oaaaaaaaaaaao....",
    ".oaaaaaaaaaaao.....",
    "oaaaaaooaaaao......",
    "obbbbo.obbbbo......",
    ".oooo...oooo.......",
};
inline constexpr BuiltinLook ice_worm{
    "ice_worm",
    {ice_worm_rows, palette_of(0xFF0C1420, 0xFFA0D0F0, 0xFF6090C0, 0xFFE8F8FF, 0xFFD0F0FF, 0xFF2040C0)},
    lunge()};

// Cell for cell the ice_worm grid; the two looks are told apart by their palettes.
inline constexpr std::string_view jungle_lifeform_rows[] = {
    ".............ooo...",
    "............oaaao..",
    "...........oaaaaao.",
    "..........oaaaeaaco",
    ".....ooo.oaaaaaacco",
    "...ooaaaooaaaaaooo.",
    "..oaaaaaaaaaaao....",
    ".oaaaaaaaaaaao.....",
    "oaaaaaooaaaao......",
    "obbbbo.obbbbo......",
    ".oooo...oooo.......",
};
inline constexpr BuiltinLook jungle_lifeform{
    "jungle_lifeform",
    {jungle_lifeform_rows, palette_of(0xFF0C1408, 0xFF6AA040, 0xFF40702A, 0xFFC8F090, 0xFFA0D080, 0xFFF040A0)},
    lunge()};

inline constexpr std::string_view mutant_rows[] = {
    ".....o.o......",
    "....ococo.....",
    "...ooaaaaoo...",
    "..oaaaaaaaao..",
    ".oaaaaeaaeaao.",
    "oaaaaaaaaaaaao",
    "oaaaaabbaaaaao",
    "oaaaaaaaaaaaao",
    ".oaaaaaaaaaao.",
    "..obbbbbbbbo..",
    "...oooooooo...",
};
inline constexpr BuiltinLook mutant{
    "mutant",
    {mutant_rows, palette_of(0xFF140C14, 0xFF8A5A8A, 0xFF5A385A, 0xFFE0C0E0, 0xFFC8B0D0, 0xFFC0FF40)},
    lunge()};

// The mutant's rows from 2 down under a single new top row, which makes this grid 10 rows high
// instead of 11.
inline constexpr std::string_view ice_monster_rows[] = {
    ".....oooo.....",
    "...ooaaaaoo...",
    "..oaaaaaaaao..",
    ".oaaaaeaaeaao.",
    "oaaaaaaaaaaaao",
    "oaaaaabbaaaaao",
    "oaaaaaaaaaaaao",
    ".oaaaaaaaaaao.",
    "..obbbbbbbbo..",
    "...oooooooo...",
};
// The leading 0xD8 is 216 of 255, about 85%, and it is also the upper limit for the colour bytes
// in each value.
inline constexpr BuiltinLook ice_monster{
    "ice_monster",
    {ice_monster_rows, palette_of(0xD80E1825, 0xD87AA9CB, 0xD84C7AA9, 0xD8C5D2D8, 0xD8B7CBD8, 0xD81B44B0)},
    lunge()};

// The raised tool and the rings of the wheel both use s and b, so no colour change can reach one
// without the other.
inline constexpr std::string_view iron_wheel_rows[] = {
    "..........ooo..",
    ".........ossso.",
    "........ossssso",
    ".........osboo.",
    "..........oo...",
    "...........o...",
    ".....oooo.oo...",
    "...oossssoao...",
    "..ossbbbbsao...",
    ".osbbsssbbso...",
    ".osbsaaasbso...",
    "osbsaaeaasbso..",
    "osbsaaaaasbso..",
    ".osbsaaasbso...",
    ".osbbsssbbso...",
    "..ossbbbbsso...",
    "...oossssoo....",
    ".....oooo......",
};
// Columns 8 to 14 of rows 0 to 6, both ends included. The body of the wheel fills the rows below,
// so a taller tool would push it down.
inline constexpr CellRect iron_wheel_part[] = {{8, 0, 14, 6}};
// The grip is the centre of column 11 in row 6, directly under the one-cell handle of row 5.
inline constexpr BuiltinLook iron_wheel{
    "iron_wheel",
    {iron_wheel_rows, palette_of(0xFF101014, 0xFF8A8A90, 0xFF5A5A64, 0xFFC8C8D0, 0xFFD8D8E0, 0xFFF04020)},
    over(iron_wheel_part, {11.5f, 6.5f})};

// The rows read the same from both sides, so mirroring leaves the picture unchanged: the eyes at
// columns 5 and 8 trade places, since 13 - 5 = 8.
inline constexpr std::string_view jungle_dryad_rows[] = {
    "....o....o....",
    "...oao..oao...",
    "..oaaaooaaao..",
    ".oaaaaaaaaaao.",
    "..oaaeaaeaao..",
    "..ooaaaaaaoo..",
    ".ocooaaaaooco.",
    "occcoaaaaoccco",
    ".ocobbbbbboco.",
    "..obbbbbbbbo..",
    ".obboobboobbo.",
    "..oo..oo..oo..",
};
// The most solid of the see-through palettes: 0xE0 is 224 of 255, about 88%.
inline constexpr BuiltinLook jungle_dryad{
    "jungle_dryad",
    {jungle_dryad_rows, palette_of(0xE00B1207, 0xE04F8D38, 0xE0336223, 0xE0D38DA9, 0xE0B0C58D, 0xE0D3D338)},
    lunge()};

// The c letter fills the shell and also two cells at the snout, columns 15 and 16 of row 6, so the
// fourth colour changes both.
inline constexpr std::string_view tuka_rows[] = {
    ".......ooo........",
    ".....oocccoo......",
    "...ooccccccco.....",
    ".ooccccccccco.oo..",
    "occccccoaaaaooaao.",
    ".ooooccoaaaaaaaeao",
    ".....oooaaaaaaacco",
    "......oaaaaaaaaoo.",
    ".....oaaabbaaoo...",
    "....oaaaoobobo....",
    "...oaaooobbobbo...",
    "....oo...oo.oo....",
};
inline constexpr BuiltinLook tuka{
    "tuka",
    {tuka_rows, palette_of(0xFF140C08, 0xFFC08040, 0xFF8A5828, 0xFFF0D8A0, 0xFFD0C0A0, 0xFFF03020)},
    lunge()};

}  // namespace ovrid_gui::arts::pictures
