/*
 * Holds constant data for large two-legged fighters, each a letter grid, a palette, a part and a
 * grip. The attack goes with where the part is drawn: in the over looks it starts in row 0 or 1,
 * raised beside the head, and in the up looks it starts in row 7, hanging at the right side. Both
 * kinds need a part and a grip, so neither can be dropped. Several figures repeat the same body
 * rows under another head, yet each grid is its own copy, and a correction to one does not spread.
 */
#pragma once
// Built-in looks: brutes. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// Both horns are drawn in c, in rows 0 to 2, and the raised tool on the right is filled with s, so
// each can be recoloured without the other.
inline constexpr std::string_view bull_fighter_rows[] = {
    ".c......c.....",
    ".cc....cc.ooo.",
    "..cooooc..osso",
    "..oaaaao..osso",
    "..oeaaeo..oooo",
    "..oabbao..o...",
    ".oaoobooaoo...",
    "oaaabbbaaao...",
    "oaoabbbaoo....",
    "oaoabbbao.....",
    "..ooooooo.....",
    "..oao.oao.....",
    "..oo...oo.....",
};
// Columns 10 to 13 of rows 1 to 5, both ends included: the head of the tool and the single handle
// cell at column 10 of row 5.
inline constexpr CellRect bull_fighter_part[] = {{10, 1, 13, 5}};
// The grip may lie outside the part: y 6.5 is the middle of row 6, one row below the part's last,
// where column 10 is the end of the arm.
inline constexpr BuiltinLook bull_fighter{
    "bull_fighter",
    {bull_fighter_rows, palette_of(0xFF1C1410, 0xFF8A5530, 0xFFC8A070, 0xFFEEE0C0, 0xFFB8C0CC, 0xFFE03020)},
    over(bull_fighter_part, {10.5f, 6.5f})};

inline constexpr std::string_view giant_rows[] = {
    "............ooo.",
    "...ooooo...obbbo",
    "..oaaaaao..obsbo",
    "..oaeaeao..obbbo",
    "..oaaaaao...obbo",
    "...oabao....obbo",
    ".ooooaooooo.obbo",
    "oaaaaaaaaaaoocbo",
    "oaaaabaaaaaaacbo",
    "oaoaaabbaaao.obo",
    "ocoaaabbaaao.obo",
    ".o.abbbbbao..ooo",
    "...oaaooaao.....",
    "...oaao.oaao....",
    "..obbbo.obbbo...",
    "..ooooo.ooooo...",
};
// Four rectangles, because one would also take in the hand. They stack without overlap: rows 0 to
// 4, 5 to 6, 7 to 8 and 9 to 11. In rows 7 and 8 the third starts at column 14, which leaves the c
// cells of the hand in column 13 with the body.
inline constexpr CellRect giant_part[] = {{11, 0, 15, 4}, {12, 5, 15, 6}, {14, 7, 15, 8}, {13, 9, 15, 11}};
// Whole numbers name a corner between cells, not a centre: x 14.0 is the line between columns 13
// and 14, and y 8.0 the line between rows 7 and 8, so the grip lies where hand and shaft meet.
inline constexpr BuiltinLook giant{
    "giant",
    {giant_rows, palette_of(0xFF1C1410, 0xFF9C7A5C, 0xFF6A4E38, 0xFFD8C0A0, 0xFFB8C0CC, 0xFFF0D040)},
    over(giant_part, {14.0f, 8.0f})};

inline constexpr std::string_view elite_bull_fighter_rows[] = {
    "......ooo..",
    ".....ossso.",
    ".o..ossssso",
    "oco..osboo.",
    "occoocco...",
    ".oaaaaoo...",
    ".oaaeaoo...",
    ".oabbasao..",
    "oaaaaaaao..",
    "oaabaaao...",
    "ocoaaao....",
    ".obbbbo....",
    ".oaooao....",
    ".oaooao....",
    "obboobbo...",
    ".oo..oo....",
};
inline constexpr CellRect elite_bull_fighter_part[] = {{4, 0, 10, 6}};
// The grip is the centre of column 7 in row 6, which is the part's last row, so here it lies
// inside the rectangle.
inline constexpr BuiltinLook elite_bull_fighter{
    "elite_bull_fighter",
    {elite_bull_fighter_rows, palette_of(0xFF1C1410, 0xFF6A3A20, 0xFFA87848, 0xFFF0E8D0, 0xFFC8D0DC, 0xFFF03020)},
    over(elite_bull_fighter_part, {7.5f, 6.5f})};

// One row shorter than elite_bull_fighter, with the horns, face and body sitting one row higher.
inline constexpr std::string_view poison_bull_rows[] = {
    "......oooo.",
    ".o...osssso",
    "oco..osssso",
    "occooccooo.",
    ".oaaaaoo...",
    ".oaaeaoo...",
    ".oabbaaao..",
    "oaaaaaaao..",
    "oaabaaao...",
    "ocoaaao....",
    ".obbbbo....",
    ".oaooao....",
    ".oaooao....",
    "obboobbo...",
    ".oo..oo....",
};
// The bottom edge is 5 where elite_bull_fighter_part has 6, following the shorter grid, and the
// grip below goes from 6.5 to 5.5 for the same reason. Starting at column 5 keeps the eye, column
// 4 of row 5, out of the part.
inline constexpr CellRect poison_bull_part[] = {{5, 0, 10, 5}};
inline constexpr BuiltinLook poison_bull{
    "poison_bull",
    {poison_bull_rows, palette_of(0xFF102014, 0xFF4A7A3A, 0xFF2C4A24, 0xFFE0E8A0, 0xFFA8C098, 0xFFC0F040)},
    over(poison_bull_part, {7.5f, 5.5f})};

inline constexpr std::string_view death_cow_rows[] = {
    "...........o.o..",
    "..........ososo.",
    ".........ossssso",
    "...o....o.ossso.",
    "..oco..oco.ooo..",
    "..occoocco..o...",
    ".ooaaaaaaaooo...",
    "oaaaaaeaaaaaao..",
    "oaaaabbaaaaao...",
    "oaaaaabbaaao....",
    "ocaaaaaaaaao....",
    ".obbbbbbbbbo....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
// The handle narrows to one cell at column 12 of row 5 and meets the arm in row 6, the last row
// included.
inline constexpr CellRect death_cow_part[] = {{9, 0, 15, 6}};
// x 12.5 is the middle of the handle's column, so moving the handle sideways means moving the grip
// with it.
inline constexpr BuiltinLook death_cow{
    "death_cow",
    {death_cow_rows, palette_of(0xFF180C0C, 0xFF6A2A2A, 0xFF401818, 0xFFE8D8C8, 0xFFB0B0C0, 0xFFF0F030)},
    over(death_cow_part, {12.5f, 6.5f})};

// The s letter is not kept for the weapon: columns 1 and 3 of row 7 use it on the body, so a new
// fifth colour changes both.
inline constexpr std::string_view berserk_giant_rows[] = {
    "...........ooo..",
    "..........ossso.",
    ".........ossssso",
    "...o...o..osboo.",
    "..ocoooco..oo...",
    "..ocaaacoo..o...",
    ".ooaaaeaaaooo...",
    "osasaaaaaaaaao..",
    "oaaaaabbaaaao...",
    "oaaaaabbaaao....",
    "ocaaaaaaaaao....",
    ".obbbbbbbbbo....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
inline constexpr CellRect berserk_giant_part[] = {{9, 0, 15, 6}};
inline constexpr BuiltinLook berserk_giant{
    "berserk_giant",
    {berserk_giant_rows, palette_of(0xFF1C1410, 0xFFB07050, 0xFF703C28, 0xFFF0E0C8, 0xFFC0C8D0, 0xFFFF3020)},
    over(berserk_giant_part, {12.5f, 6.5f})};

// The club is filled with b, the same letter as the shading on the body, so the two cannot be
// coloured apart without changing letters. The single e, column 5 of row 6, is the one eye.
inline constexpr std::string_view cyclops_rows[] = {
    "............oo..",
    "...........obbo.",
    "..........obbbbo",
    "....ooo...obbbbo",
    "...oaaao...obbo.",
    "..oaaaaaoo.obbo.",
    ".ooaaeaaaaoooo..",
    "oaaaabbaaaaaao..",
    "oaaaaabbaaaao...",
    "oaaaaabbaaao....",
    "ocaaaaaaaaao....",
    ".obbbbbbbbbo....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
// Starts at column 10, not 9 as in berserk_giant_part, since the club's widest rows, 2 and 3, run
// from column 10 to 15.
inline constexpr CellRect cyclops_part[] = {{10, 0, 15, 6}};
inline constexpr BuiltinLook cyclops{
    "cyclops",
    {cyclops_rows, palette_of(0xFF1C1410, 0xFFA07858, 0xFF684830, 0xFFE0C8A0, 0xFFB8C0CC, 0xFFF0F040)},
    over(cyclops_part, {12.5f, 6.5f})};

// From row 8 down these are the elite_bull_fighter rows, and the part and grip numbers are the
// same as well.
inline constexpr std::string_view orc_rows[] = {
    "......ooo..",
    ".....ossso.",
    "..o.ossssso",
    ".ocooosboo.",
    ".ocaaaco...",
    ".oaaaeao...",
    "..oaaaoo...",
    ".oaaaaaao..",
    "oaaaaaaao..",
    "oaabaaao...",
    "ocoaaao....",
    ".obbbbo....",
    ".oaooao....",
    ".oaooao....",
    "obboobbo...",
    ".oo..oo....",
};
inline constexpr CellRect orc_part[] = {{4, 0, 10, 6}};
inline constexpr BuiltinLook orc{
    "orc",
    {orc_rows, palette_of(0xFF141C10, 0xFF5A8A40, 0xFF3A5A2A, 0xFFD8D0A0, 0xFFB8C0CC, 0xFFF04020)},
    over(orc_part, {7.5f, 6.5f})};

// The club cells and the rows from 8 down are those of cyclops; the head and row 7 differ. The
// same part and grip therefore fit.
inline constexpr std::string_view hero_poison_troll_rows[] = {
    "............oo..",
    "...........obbo.",
    "..........obbbbo",
    "....o..o..obbbbo",
    "...oboobo..obbo.",
    "...obbobbo.obbo.",
    ".ooaaaaeaaoooo..",
    "oaaaaaaaabaaao..",
    "oaaaaabbaaaao...",
    "oaaaaabbaaao....",
    "ocaaaaaaaaao....",
    ".obbbbbbbbbo....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    ".oaaaaooaaao....",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
inline constexpr CellRect hero_poison_troll_part[] = {{10, 0, 15, 6}};
inline constexpr BuiltinLook hero_poison_troll{
    "hero_poison_troll",
    {hero_poison_troll_rows, palette_of(0xFF0C180C, 0xFF3C8A50, 0xFF24543A, 0xFFC8F0A8, 0xFFA0C0A0, 0xFFF0E020)},
    over(hero_poison_troll_part, {12.5f, 6.5f})};

// Here s fills the head, in rows 1 to 4, while the part is filled with c. Recolouring s leaves the
// part as it is.
inline constexpr std::string_view golden_titan_rows[] = {
    "....ooo........",
    "...ossso.......",
    "..osssssoo.....",
    ".oossbeaaaoo...",
    "oaaasssaaaaao..",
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
// Columns 11 to 14 of rows 7 to 10 hold the outlined block with four c cells, ending at the last
// column of the 15.
inline constexpr CellRect golden_titan_part[] = {{11, 7, 14, 10}};
inline constexpr BuiltinLook golden_titan{
    "golden_titan",
    {golden_titan_rows, palette_of(0xFF2C1C08, 0xFFE0B040, 0xFFA07820, 0xFFFFF0B0, 0xFFFFE890, 0xFF40C0FF)},
    up(golden_titan_part, {12.5f, 7.5f})};

// Rows 5 to 13 equal those of golden_titan, so the part keeps its numbers while the head above is
// drawn differently.
inline constexpr std::string_view stone_golem_rows[] = {
    "....ooo........",
    "...oaaao.......",
    "..oaaaaaoo.....",
    ".ooaaeaaaaoo...",
    "oaaaabbaaaaao..",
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
inline constexpr CellRect stone_golem_part[] = {{11, 7, 14, 10}};
inline constexpr BuiltinLook stone_golem{
    "stone_golem",
    {stone_golem_rows, palette_of(0xFF18181C, 0xFF8A8A90, 0xFF5A5A64, 0xFFC8C8D0, 0xFFB8C0CC, 0xFFF08030)},
    up(stone_golem_part, {12.5f, 7.5f})};

inline constexpr std::string_view orox_rows[] = {
    "...o....o.......",
    "..oco..oco......",
    "..occoocco......",
    ".ooaaaaaaaoo....",
    "oaaaaaeaaaaao...",
    "oaaaabbaaaaao...",
    "oaaaaabbaaaaao..",
    "ocaaaaaaaaaooo..",
    ".obbbbbbbbbosso.",
    ".oaaaaooaaaoosso",
    ".oaaaaooaaao.oso",
    ".oaaaaooaaao..o.",
    "obbbbbobbbbbo...",
    ".ooooo.ooooo....",
};
// Column 11 is also the body's right outline in rows 8 to 11, so those o cells belong to the
// rectangle along with the s shape.
inline constexpr CellRect orox_part[] = {{11, 7, 15, 11}};
inline constexpr BuiltinLook orox{
    "orox",
    {orox_rows, palette_of(0xFF1C1410, 0xFF7A5A3A, 0xFF4A3420, 0xFFE8D8B0, 0xFFC8C0B0, 0xFFF03020)},
    up(orox_part, {12.5f, 7.5f})};

// The e letter paints the crown in rows 1 and 2 as well as the eye at column 7 of row 3, so the
// sixth colour sets both.
inline constexpr std::string_view cursed_king_rows[] = {
    "....o.o.o.........",
    "...oeoeoeo........",
    "...oeeeeeoo.......",
    "..ooccceaaaoo.....",
    ".oaaacccaaaaao....",
    "obaaaaabbaaaao....",
    "obaaaaabbaaaaao...",
    "obcaaaaaaaaaooo...",
    "obbbbbbbbbbbooso..",
    "obbaaaaooaaao.oso.",
    "obbaaaaooaaao..oso",
    "obbaaaaooaaao...o.",
    ".obbbbbobbbbbo....",
    "..ooooo.ooooo.....",
};
// The s cells step one column right for each row down: 14, 15 and 16 in rows 8, 9 and 10. Column
// 17 is needed for the outline of the last one, and starting at 13 leaves out the body's edge in
// column 12.
inline constexpr CellRect cursed_king_part[] = {{13, 7, 17, 11}};
inline constexpr BuiltinLook cursed_king{
    "cursed_king",
    {cursed_king_rows, palette_of(0xFF180C18, 0xFF6A3A7A, 0xFF402448, 0xFFE8D0F0, 0xFFC8C8E0, 0xFFF0D040)},
    up(cursed_king_part, {13.5f, 7.5f})};

// The b shape on the left takes up the first columns, so the figure stands three columns further
// right than in orox.
inline constexpr std::string_view metal_balrog_rows[] = {
    ".oo...o...o........",
    "obbo.ocoooco.......",
    "obbboocaaacoo......",
    "obbbboaaaeaaaoo....",
    ".obbaaaaaaaaaaao...",
    "..obaaaaabbaaaao...",
    "...oaaaaabbaaaaao..",
    "...ocaaaaaaaaaooo..",
    "....obbbbbbbbbosso.",
    "....oaaaaooaaaoosso",
    "....oaaaaooaaao.oso",
    "....oaaaaooaaao..o.",
    "...obbbbbobbbbbo...",
    "....ooooo.ooooo....",
};
// The orox numbers moved right by three: columns 11 to 15 become 14 to 18, and the grip's x goes
// from 12.5 to 15.5. The rows do not change.
inline constexpr CellRect metal_balrog_part[] = {{14, 7, 18, 11}};
inline constexpr BuiltinLook metal_balrog{
    "metal_balrog",
    {metal_balrog_rows, palette_of(0xFF101014, 0xFF7A8090, 0xFF4A5060, 0xFFD0D8E8, 0xFFE0E8F8, 0xFFFF4020)},
    up(metal_balrog_part, {15.5f, 7.5f})};

// The same cells as the yeti grid among the beasts, with the same part and grip under another
// palette.
inline constexpr std::string_view jungle_brute_rows[] = {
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
inline constexpr CellRect jungle_brute_part[] = {{11, 7, 14, 10}};
inline constexpr BuiltinLook jungle_brute{
    "jungle_brute",
    {jungle_brute_rows, palette_of(0xFF141C08, 0xFF7A6A2A, 0xFF4A4018, 0xFFC8D890, 0xFFB8C0CC, 0xFFF04020)},
    up(jungle_brute_part, {12.5f, 7.5f})};

inline constexpr std::string_view slaughterer_rows[] = {
    "...........ooo...",
    "..........osssoo.",
    "...........ooosso",
    "....ooo.......oso",
    "...obbbo......oo.",
    "..obbbbboo...o...",
    ".oobssseaaooo....",
    "oaaabbbaaaaaao...",
    "oaaaaabbaaaao....",
    "oaaaaabbaaao.....",
    "ocaaaaaaaaao.....",
    ".obbbbbbbbbo.....",
    ".oaaaaooaaao.....",
    ".oaaaaooaaao.....",
    ".oaaaaooaaao.....",
    "obbbbbobbbbbo....",
    ".ooooo.ooooo.....",
};
// The hook reaches column 16, the last of 17, and its handle then slants back: column 14 in row 4,
// 13 in row 5 and 12 in row 6.
inline constexpr CellRect slaughterer_part[] = {{10, 0, 16, 6}};
// The grip is the centre of that lowest handle cell, column 12 of row 6. The s cells on the face,
// columns 4 to 6 of the same row, lie left of the part.
inline constexpr BuiltinLook slaughterer{
    "slaughterer",
    {slaughterer_rows, palette_of(0xFF180808, 0xFF7A2020, 0xFF4A1010, 0xFFD0C0B0, 0xFFC8C8D0, 0xFFFF2020)},
    over(slaughterer_part, {12.5f, 6.5f})};

}  // namespace ovrid_gui::arts::pictures
