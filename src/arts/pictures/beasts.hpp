/*
 * Holds constant data for animal-like monsters: for each look a grid of letters, a palette and an
 * attack. The letters index the palette through palette_slot, and "." stays clear. A look that
 * attacks with up also names a rectangle of cells as its part and a grip point; a lunge look names
 * neither. Grid, rectangle and grip belong together, so moving a drawing inside its grid means
 * moving the numbers too. The arrays have static storage, so views into them stay valid for the
 * whole run.
 */
#pragma once
// Built-in looks: beasts. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// Keep the rows at one length, here 16. Mirrored painting counts from each row's own end, so a row
// of 15 would land one cell too far left.
inline constexpr std::string_view gorgon_rows[] = {
    "..o..o..........",
    ".oco.oco........",
    ".occoocco.......",
    "..oaaaaaao......",
    "..oaeaaeaao.....",
    "..oaaaaaaao.....",
    ".ooaabbbaaooo...",
    "oaaaaaaaaaaaao..",
    "oaaabbbbaaaaaao.",
    "oaoabbbbbaooaao.",
    "oaoabbbbbao.oco.",
    ".o.oabbbbao.sos.",
    "...oaaooaao.o.o.",
    "..oaao..oaao....",
    ".obbbo..obbbo...",
    "..ooo....ooo....",
};
// The numbers fit the drawing as left, top, right and bottom, both ends included: columns 12 to 14
// of rows 10 to 12, the separate shape at the right.
inline constexpr CellRect gorgon_part[] = {{12, 10, 14, 12}};
// Colours go by position, so the sixth belongs to e. The grip counts in cells: x 13.5 is the
// middle of column 13, and y 10.0 is the top edge of row 10, where the part begins.
inline constexpr BuiltinLook gorgon{
    "gorgon",
    {gorgon_rows, palette_of(0xFF1C1410, 0xFF5C7848, 0xFF3C5030, 0xFFC8C088, 0xFFB8C0CC, 0xFFF04020)},
    up(gorgon_part, {13.5f, 10.0f})};

// The figure faces right as drawn. Mirrored, the eye in column 15 of row 3 is painted at 18 - 1 -
// 15 = 2.
inline constexpr std::string_view hound_rows[] = {
    ".............o.o..",
    "............obobo.",
    ".o..........obbbbo",
    "oaoooooooooooaaeao",
    ".oaaaaaaaaaaaaaaco",
    ".oaaaaaaaaaaaaboo.",
    "..obbbbbbbbbbbo...",
    "..oaaoaooooaoaao..",
    "..oaooao..oaooao..",
    ".obbobbo.obbobbo..",
    "..oo.oo...oo.oo...",
};
// No row here has an s, so the fifth colour paints nothing, yet it must stay to keep the eye
// colour sixth.
inline constexpr BuiltinLook hound{
    "hound",
    {hound_rows, palette_of(0xFF1C1410, 0xFF806040, 0xFF503820, 0xFFE8D8B8, 0xFFB8C0CC, 0xFFF03020)},
    lunge()};

// The hound's grid with three s spikes added along the back, at columns 4, 6 and 8 of row 2. A
// change to the shared body has to be made in both grids.
inline constexpr std::string_view hell_hound_rows[] = {
    ".............o.o..",
    "....o.o.o...obobo.",
    ".o.osososo..obbbbo",
    "oaoooooooooooaaeao",
    ".oaaaaaaaaaaaaaaco",
    ".oaaaaaaaaaaaaboo.",
    "..obbbbbbbbbbbo...",
    "..oaaoaooooaoaao..",
    "..oaooao..oaooao..",
    ".obbobbo.obbobbo..",
    "..oo.oo...oo.oo...",
};
inline constexpr BuiltinLook hell_hound{
    "hell_hound",
    {hell_hound_rows, palette_of(0xFF180808, 0xFFA03020, 0xFF601810, 0xFFF0A040, 0xFFC0B0A0, 0xFFFFF040)},
    lunge()};

// Because the attack is a lunge, no part or grip has to follow when these rows are moved or
// widened.
inline constexpr std::string_view split_horn_wolf_rows[] = {
    "..............o..o..",
    ".............ocooco.",
    ".............obobo..",
    ".oo.........obbbbbo.",
    "oaaoooooooooaaaaeao.",
    ".oaaaaaaaaaaaaaaacco",
    ".oaaaaaaaaaaaaaaboo.",
    ".oaaaaaaaaaaaabbo...",
    "..obbbbbbbbbbbbo....",
    "..oaaoaaoooaaoaao...",
    "..oaaoaao.oaaoaao...",
    ".obbbobbbobbbobbbo..",
    "..ooo.ooo.ooo.ooo...",
};
inline constexpr BuiltinLook split_horn_wolf{
    "split_horn_wolf",
    {split_horn_wolf_rows, palette_of(0xFF10141C, 0xFF6A7A8A, 0xFF3C4A5A, 0xFFE0E8F0, 0xFFC8D0E0, 0xFF40E0FF)},
    lunge()};

// The ulvaran grid with eight s cells laid along the back, columns 4 to 11 of row 2, under an
// outline in row 1.
inline constexpr std::string_view gold_armor_beast_rows[] = {
    "..............o.o...",
    "....oooooooo.obobo..",
    ".ooossssssssobbbbbo.",
    "oaaoooooooooaaaaeao.",
    ".oaaaaaaaaaaaaaaacco",
    ".oaaaaaaaaaaaaaaboo.",
    ".oaaaaaaaaaaaabbo...",
    "..obbbbbbbbbbbbo....",
    "..oaaoaaoooaaoaao...",
    "..oaaoaao.oaaoaao...",
    ".obbbobbbobbbobbbo..",
    "..ooo.ooo.ooo.ooo...",
};
inline constexpr BuiltinLook gold_armor_beast{
    "gold_armor_beast",
    {gold_armor_beast_rows, palette_of(0xFF2C1C08, 0xFFC09040, 0xFF7A5820, 0xFFFFE8A0, 0xFFFFF0C0, 0xFFF04020)},
    lunge()};

// The plain body that gold_armor_beast and great_ulvaran repeat from row 3 down. Each holds its
// own copy, so an edit here reaches neither.
inline constexpr std::string_view ulvaran_rows[] = {
    "..............o.o...",
    ".............obobo..",
    ".oo.........obbbbbo.",
    "oaaoooooooooaaaaeao.",
    ".oaaaaaaaaaaaaaaacco",
    ".oaaaaaaaaaaaaaaboo.",
    ".oaaaaaaaaaaaabbo...",
    "..obbbbbbbbbbbbo....",
    "..oaaoaaoooaaoaao...",
    "..oaaoaao.oaaoaao...",
    ".obbbobbbobbbobbbo..",
    "..ooo.ooo.ooo.ooo...",
};
inline constexpr BuiltinLook ulvaran{
    "ulvaran",
    {ulvaran_rows, palette_of(0xFF1C1410, 0xFF8A7A6A, 0xFF5A4C40, 0xFFE8E0D8, 0xFFC0C0C8, 0xFFF0E040)},
    lunge()};

// Differs from ulvaran only in rows 1 and 2, where s cells at columns 5, 7, 9 and 11 stand between
// outline cells.
inline constexpr std::string_view great_ulvaran_rows[] = {
    "..............o.o...",
    ".....o.o.o.o.obobo..",
    ".oo.ososososobbbbbo.",
    "oaaoooooooooaaaaeao.",
    ".oaaaaaaaaaaaaaaacco",
    ".oaaaaaaaaaaaaaaboo.",
    ".oaaaaaaaaaaaabbo...",
    "..obbbbbbbbbbbbo....",
    "..oaaoaaoooaaoaao...",
    "..oaaoaao.oaaoaao...",
    ".obbbobbbobbbobbbo..",
    "..ooo.ooo.ooo.ooo...",
};
inline constexpr BuiltinLook great_ulvaran{
    "great_ulvaran",
    {great_ulvaran_rows, palette_of(0xFF140C0C, 0xFF9A5A4A, 0xFF5A3028, 0xFFF0D8C8, 0xFFD0C8C8, 0xFFFF4020)},
    lunge()};

inline constexpr std::string_view bloody_wolf_rows[] = {
    "...........o.o....",
    "..........obobo...",
    ".o........obbbbo..",
    "oaoooooooooaaeaao.",
    ".oaaaaaaaaaaaaaaco",
    ".oaaaaaaaaaaaaboo.",
    "..obbbbbbbbbbbo...",
    "..oaaoaooooaoaoo..",
    "..oaooao..oaoosso.",
    ".obbobbo.obbo.osso",
    "..oo.oo...oo...oso",
    "................o.",
};
// The right and bottom edges are the last column and last row of this 18 by 12 grid, so the part
// cannot grow that way without a larger drawing.
inline constexpr CellRect bloody_wolf_part[] = {{13, 7, 17, 11}};
// The grip is the centre of the o cell at column 14 in row 7, the part's first row.
inline constexpr BuiltinLook bloody_wolf{
    "bloody_wolf",
    {bloody_wolf_rows, palette_of(0xFF180C0C, 0xFF8A3A30, 0xFF5A2018, 0xFFE8C8B0, 0xFFE0E0E8, 0xFFFF3020)},
    up(bloody_wolf_part, {14.5f, 7.5f})};

// The s cells, in rows 9 to 11, all lie inside the part, so the fifth colour tints nothing else.
inline constexpr std::string_view dark_blood_werewolf_rows[] = {
    ".....o..o....",
    "....oboobo...",
    "....obbbbo...",
    "....oaaaaao..",
    "....oaaeaaao.",
    "...oaaaaacco.",
    "..oaaaaaaao..",
    "..oaabaaaao..",
    "..ocoaaaooo..",
    "..oabbbbosso.",
    ".oaoaooaoosso",
    "oaooaooao.oso",
    ".oobboobbo.o.",
    "...oo..oo....",
};
inline constexpr CellRect dark_blood_werewolf_part[] = {{8, 8, 12, 12}};
inline constexpr BuiltinLook dark_blood_werewolf{
    "dark_blood_werewolf",
    {dark_blood_werewolf_rows, palette_of(0xFF100C10, 0xFF4A3A4A, 0xFF2C2030, 0xFFD0C0C8, 0xFFE8E0E8, 0xFFFF2020)},
    up(dark_blood_werewolf_part, {9.5f, 8.5f})};

// Cell for cell the dark_blood_werewolf grid, with the same part and grip; only name and palette
// set the two apart. A new shape has to be entered twice to keep them alike.
inline constexpr std::string_view hero_blood_werewolf_rows[] = {
    ".....o..o....",
    "....oboobo...",
    "....obbbbo...",
    "....oaaaaao..",
    "....oaaeaaao.",
    "...oaaaaacco.",
    "..oaaaaaaao..",
    "..oaabaaaao..",
    "..ocoaaaooo..",
    "..oabbbbosso.",
    ".oaoaooaoosso",
    "oaooaooao.oso",
    ".oobboobbo.o.",
    "...oo..oo....",
};
inline constexpr CellRect hero_blood_werewolf_part[] = {{8, 8, 12, 12}};
inline constexpr BuiltinLook hero_blood_werewolf{
    "hero_blood_werewolf",
    {hero_blood_werewolf_rows, palette_of(0xFF180C08, 0xFF8A4A28, 0xFF5A2C14, 0xFFF0D0A8, 0xFFF0E8E0, 0xFFFFF040)},
    up(hero_blood_werewolf_part, {9.5f, 8.5f})};

inline constexpr std::string_view yeti_rows[] = {
    "....o..o.......",
    "...oboobo......",
    "...obbobbo.....",
    ".ooaaaaeaaoo...",
    "oaaaaaaaabaao..",
    "oaaaaabbaaaao..",
    "oaaaaabbaaaaao.",
    "ocaaaaaaaaaooo.",
    ".obbbbbbbbbocco",
    ".oaaaaooaaaocco",
    ".oaaaaooaaaooo.",
    ".oaaaaooaaao...",
    "obbbbbobbbbbo..",
    ".ooooo.ooooo...",
};
// This part is filled with c, not s: columns 12 and 13 of rows 8 and 9. The c at column 1 of row 7
// shares that colour but stays outside.
inline constexpr CellRect yeti_part[] = {{11, 7, 14, 10}};
inline constexpr BuiltinLook yeti{
    "yeti",
    {yeti_rows, palette_of(0xFF141820, 0xFFD8E0E8, 0xFF9AA8B8, 0xFFFFFFFF, 0xFFC8D8E8, 0xFF4080F0)},
    up(yeti_part, {12.5f, 7.5f})};

inline constexpr std::string_view elite_yeti_rows[] = {
    "...o...o........",
    "..ocoooco.......",
    "..ocaaacoo......",
    ".ooaaaeaaaoo....",
    "oaaaaaaaaaaao...",
    "oaaaaabbaaaao...",
    "oaaaaabbaaaaao..",
    "ocaaaaaaaaaooo..",
    ".obbbbbbbbbosso.",
    ".oaaaaooaaaoosso",
    ".oaaaaooaaao.oso",
    ".oaaaaooaaao..o.",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
// One column and one row more than yeti_part, since the shape slants down to column 15 and ends in
// row 11.
inline constexpr CellRect elite_yeti_part[] = {{11, 7, 15, 11}};
inline constexpr BuiltinLook elite_yeti{
    "elite_yeti",
    {elite_yeti_rows, palette_of(0xFF141820, 0xFFC0D0E0, 0xFF8098B0, 0xFFF8FCFF, 0xFFD0E0F0, 0xFFF04020)},
    up(elite_yeti_part, {12.5f, 7.5f})};

// Rows 0 to 6 are the yeti's with one clear column added, and from row 7 down they match
// elite_yeti, so that look's part and grip fit here unchanged.
inline constexpr std::string_view forest_monster_rows[] = {
    "....o..o........",
    "...oboobo.......",
    "...obbobbo......",
    ".ooaaaaeaaoo....",
    "oaaaaaaaabaao...",
    "oaaaaabbaaaao...",
    "oaaaaabbaaaaao..",
    "ocaaaaaaaaaooo..",
    ".obbbbbbbbbosso.",
    ".oaaaaooaaaoosso",
    ".oaaaaooaaao.oso",
    ".oaaaaooaaao..o.",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
inline constexpr CellRect forest_monster_part[] = {{11, 7, 15, 11}};
inline constexpr BuiltinLook forest_monster{
    "forest_monster",
    {forest_monster_rows, palette_of(0xFF0C1408, 0xFF5A7A2A, 0xFF3A5018, 0xFFA0C060, 0xFF90A070, 0xFFF0E020)},
    up(forest_monster_part, {12.5f, 7.5f})};

// Only rows 0 to 4 differ from elite_yeti. The part starts at row 7, so redrawing the head leaves
// it alone.
inline constexpr std::string_view brulok_rows[] = {
    "....ooo.........",
    "...oaaao........",
    "..oaaaaaoo......",
    ".ooaaeaaaaoo....",
    "oaaaabbaaaaao...",
    "oaaaaabbaaaao...",
    "oaaaaabbaaaaao..",
    "ocaaaaaaaaaooo..",
    ".obbbbbbbbbosso.",
    ".oaaaaooaaaoosso",
    ".oaaaaooaaao.oso",
    ".oaaaaooaaao..o.",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
inline constexpr CellRect brulok_part[] = {{11, 7, 15, 11}};
inline constexpr BuiltinLook brulok{
    "brulok",
    {brulok_rows, palette_of(0xFF180C08, 0xFF9A5A30, 0xFF6A3A1C, 0xFFE8C898, 0xFFD0C0B0, 0xFFF03020)},
    up(brulok_part, {12.5f, 7.5f})};

inline constexpr std::string_view great_brulok_rows[] = {
    "...o...o..........",
    "..ocoooco.........",
    "..ocaaacoo........",
    ".ooaaaeaaaoo......",
    "oaaaaaaaaaaao.....",
    "oaaaaabbaaaao.....",
    "oaaaaabbaaaaao....",
    "ocaaaaaaaaaoo.....",
    ".obbbbbbbbbo.o.oo.",
    ".oaaaaooaaao..osso",
    ".oaaaaooaaao.ossso",
    ".oaaaaooaaao..oso.",
    "obbbbbobbbbbo..o..",
    ".ooooo.ooooo......",
};
// Starts at column 12 to leave out the body's outline in column 11, and reaches down to the lone o
// at column 15 of row 12.
inline constexpr CellRect great_brulok_part[] = {{12, 7, 17, 12}};
// Column 12 holds the only painted cell of the part's first row, and the grip is the centre of
// that cell.
inline constexpr BuiltinLook great_brulok{
    "great_brulok",
    {great_brulok_rows, palette_of(0xFF140808, 0xFF8A3A28, 0xFF5A2418, 0xFFE8B898, 0xFFD0C0B8, 0xFFFFF020)},
    up(great_brulok_part, {12.5f, 7.5f})};

inline constexpr std::string_view mega_crust_rows[] = {
    "..o...........o..",
    ".oso.........oso.",
    "osso.ooooooo.osso",
    ".osooaaaaaaaooso.",
    "..osaaaaaaaaaso..",
    "..oaaaecaceaaoo..",
    ".oaaaaaaaaaaasso.",
    "..obbbbbbbbbbbsso",
    ".obobobooobobobso",
    "..o.o.o...o.o.oo.",
};
// The two raised claws in rows 1 to 4 also use s but stay outside; the part is the lower right
// claw, which begins in row 5.
inline constexpr CellRect mega_crust_part[] = {{13, 5, 16, 9}};
// The sixth colour is nearly black here and paints both eyes, columns 6 and 10 of row 5.
inline constexpr BuiltinLook mega_crust{
    "mega_crust",
    {mega_crust_rows, palette_of(0xFF1C1008, 0xFFC06030, 0xFF803C18, 0xFFF0C090, 0xFFF0D8C0, 0xFF202020)},
    up(mega_crust_part, {13.5f, 5.5f})};

// The same cells as mega_crust_rows, so the two looks differ in colour and name alone and the part
// numbers must stay equal too.
inline constexpr std::string_view alpha_crust_rows[] = {
    "..o...........o..",
    ".oso.........oso.",
    "osso.ooooooo.osso",
    ".osooaaaaaaaooso.",
    "..osaaaaaaaaaso..",
    "..oaaaecaceaaoo..",
    ".oaaaaaaaaaaasso.",
    "..obbbbbbbbbbbsso",
    ".obobobooobobobso",
    "..o.o.o...o.o.oo.",
};
inline constexpr CellRect alpha_crust_part[] = {{13, 5, 16, 9}};
inline constexpr BuiltinLook alpha_crust{
    "alpha_crust",
    {alpha_crust_rows, palette_of(0xFF080C1C, 0xFF3060C0, 0xFF1C3C80, 0xFFA0C0F0, 0xFFD0E0FF, 0xFFF0F040)},
    up(alpha_crust_part, {13.5f, 5.5f})};

}  // namespace ovrid_gui::arts::pictures
