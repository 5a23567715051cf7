/*
 * Holds character drawings as compile-time constants: rows of text in which one character is one
 * cell. Each BuiltinLook joins a name, its rows with six palette colours, and a call to over, up
 * or shoot that names the cells of the held item. A CellRect reads left, top, right, bottom,
 * counted from 0 with both ends included; pivots use the same grid, so .5 is the middle of a cell.
 * An over pivot lies in the part's last row, an up pivot in its first. None of these numbers is
 * derived from the rows, so a row or column added before the item must shift them too.
 */
#pragma once
// Built-in looks: undead. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// The sword points down in front of the body, all in column 5: the c on row 6 is the hand, the s
// cells of rows 7 to 11 are the blade and the o on row 12 is its tip.
inline constexpr std::string_view death_knight_rows[] = {
    "...ooooo....",
    "..osssssoo..",
    "..ossbeeso..",
    "..osssssso..",
    ".ooooossoooo",
    "oaaaaaaaaaao",
    "oaaaacaaaaao",
    "oaabasabaao.",
    "oaabasabao..",
    ".oabasbao...",
    ".oaabsbaao..",
    ".obbbsbbbo..",
    ".oaaoooaao..",
    ".oaao.oaao..",
    "obbbo.obbbo.",
    ".ooo...ooo..",
};
// One column wide, because the cells on both sides belong to the body. It starts at row 7 so that
// the hand on row 6 stays out of it.
inline constexpr CellRect death_knight_part[] = {{5, 7, 5, 12}};
// The pivot is the middle of column 5 on the upper edge of row 7, where hand and blade meet. Among
// the up calls here only this one passes a letter, and only this part has body cells on both sides
// along its whole length.
inline constexpr BuiltinLook death_knight{
    "death_knight",
    {death_knight_rows, palette_of(0xFF101018, 0xFF2C2C44, 0xFF181828, 0xFFC8B070, 0xFFB8C0D8, 0xFFF04030)},
    up(death_knight_part, {5.5f, 7.0f}, 'b')};

inline constexpr std::string_view skeleton_archer_rows[] = {
    "..........oo.",
    "...ooo....oso",
    "..occco...o.s",
    ".occcccc..o.s",
    ".occbcbo..o.s",
    "..occco...o.s",
    ".ooaaaaaaaccs",
    ".oaaaaooo.o.s",
    "..oaaao...oso",
    "...oao.....oo",
    "..oaaao......",
    "..oaoao......",
    ".oao.oao.....",
    ".ooo.ooo.....",
};
// Three rectangles go round the hand. Row 6 ends in c, c, s at columns 10 to 12, and only the s
// belongs to the bow; a single rectangle over rows 0 to 9 would take the two hand cells with it.
inline constexpr CellRect skeleton_archer_part[] = {{10, 0, 12, 5}, {12, 6, 12, 6}, {10, 7, 12, 9}};
inline constexpr BuiltinLook skeleton_archer{
    "skeleton_archer",
    {skeleton_archer_rows, palette_of(0xFF1C1410, 0xFFE8E0D0, 0xFFA89C88, 0xFFF0ECE0, 0xFFA07040, 0xFFE02010)},
    shoot(skeleton_archer_part)};

inline constexpr std::string_view skeleton_rows[] = {
    "...........o.",
    "...ooo....oso",
    "..occco..osso",
    ".occcccoosso.",
    ".occbebosso..",
    ".oacbcaooo...",
    ".oaoaoaao....",
    ".oaaaaao.....",
    "oaooaoo......",
    ".o.oao.......",
    "..oaaao......",
    "..oaoao......",
    "..oaoao......",
    ".oaaoaao.....",
    "..oo.oo......",
};
// On row 4 the o at column 7 is both the skull's outline and the blade's edge, so the rectangle
// starts there and leaves the face cells up to column 6 out.
inline constexpr CellRect skeleton_part[] = {{7, 0, 12, 5}};
// The pivot is the middle of cell 8, 5, the centre of the three o cells that close the sword at
// its lower end.
inline constexpr BuiltinLook skeleton{
    "skeleton",
    {skeleton_rows, palette_of(0xFF1C1410, 0xFFE8E0D0, 0xFFA89C88, 0xFFF0ECE0, 0xFFB8C0CC, 0xFFE02010)},
    over(skeleton_part, {8.5f, 5.5f})};

// The letter e serves twice, for the eye on row 5 and the middle of the round shield on row 9, so
// a change of its colour reaches both.
inline constexpr std::string_view skeleton_captain_rows[] = {
    "........ooo..",
    ".......ossso.",
    "...o.oossssso",
    "..ocococsboo.",
    "..occcccoo...",
    "..ocbcecoo...",
    "..oacccaoo...",
    ".ooaoaoaao...",
    "osssaaaao....",
    "osesoaoo.....",
    "osssoao......",
    ".osoaaao.....",
    "..ooaoao.....",
    "...oaoao.....",
    "..oaaoaao....",
    "...oo.oo.....",
};
inline constexpr CellRect skeleton_captain_part[] = {{6, 0, 12, 6}};
inline constexpr BuiltinLook skeleton_captain{
    "skeleton_captain",
    {skeleton_captain_rows, palette_of(0xFF1C1410, 0xFFE0D4B8, 0xFFA09070, 0xFFF8F0E0, 0xFFC8C0B0, 0xFFF03010)},
    over(skeleton_captain_part, {9.5f, 6.5f})};

// Rows 7 to 15 repeat rows 6 to 14 of the skeleton, one row lower because the scythe needs more
// height. That is why the pivot keeps x at 8.5 but has y at 6.5 instead of 5.5.
inline constexpr std::string_view death_bone_rows[] = {
    ".......ooo...",
    "......osssoo.",
    "...ooo.ooosso",
    "..occco...oso",
    ".occccco..oo.",
    ".occbebo.o...",
    ".oacbcaoo....",
    ".oaoaoaao....",
    ".oaaaaao.....",
    "oaooaoo......",
    ".o.oao.......",
    "..oaaao......",
    "..oaoao......",
    "..oaoao......",
    ".oaaoaao.....",
    "..oo.oo......",
};
inline constexpr CellRect death_bone_part[] = {{6, 0, 12, 6}};
inline constexpr BuiltinLook death_bone{
    "death_bone",
    {death_bone_rows, palette_of(0xFF100C0C, 0xFF8A8478, 0xFF5A5448, 0xFFC8C0B0, 0xFFA8A8B0, 0xFFF04020)},
    over(death_bone_part, {8.5f, 6.5f})};

inline constexpr std::string_view death_king_rows[] = {
    ".............o.",
    "............oso",
    "....o.o.o..osso",
    "...ocococoosso.",
    "...occcccosso..",
    "...ocbcecsso...",
    ".oo.occcooo....",
    "obboaaaaaao....",
    "obbaaaaaaao....",
    "obbaabaaao.....",
    "obbcoaaao......",
    "obbbbbbbo......",
    "obbbaooao......",
    "obboaooao......",
    ".oobboobbo.....",
    "...oo..oo......",
};
// The cut runs exactly between face and blade: column 8 still holds c cells on rows 3 to 5, while
// column 9 on row 5 is already an s of the blade. Starting at 8 would take face cells along.
inline constexpr CellRect death_king_part[] = {{9, 0, 14, 6}};
inline constexpr BuiltinLook death_king{
    "death_king",
    {death_king_rows, palette_of(0xFF100810, 0xFF503050, 0xFF301830, 0xFFE8E0D0, 0xFFD0C8D8, 0xFFF02040)},
    over(death_king_part, {9.5f, 6.5f})};

// Rows 8 to 16 draw the skeleton's rows 6 to 14 again on a grid two columns narrower. Standing two
// rows lower, the figure has its pivot at y 7.5 where the skeleton has 5.5.
inline constexpr std::string_view ossivane_rows[] = {
    ".........o.",
    "........oso",
    ".......osso",
    "..o...o.oo.",
    ".ocooocoo..",
    ".ocaaacoo..",
    ".oaaaeaoo..",
    ".oaaaaaoo..",
    ".oaoaoaao..",
    ".oaaaaao...",
    "oaooaoo....",
    ".o.oao.....",
    "..oaaao....",
    "..oaoao....",
    "..oaoao....",
    ".oaaoaao...",
    "..oo.oo....",
};
// The right edge is 10 because the grid is 11 wide. The left edge is the outline of the head,
// whose inner cells end at column 6.
inline constexpr CellRect ossivane_part[] = {{7, 0, 10, 7}};
inline constexpr BuiltinLook ossivane{
    "ossivane",
    {ossivane_rows, palette_of(0xFF100C0C, 0xFFD0C8B0, 0xFF8A8270, 0xFFF0E8D8, 0xFFB8B8C0, 0xFFF040F0)},
    over(ossivane_part, {8.5f, 7.5f})};

inline constexpr std::string_view lich_rows[] = {
    ".........o..",
    "........oeo.",
    ".......oeeeo",
    "....ooo.oeo.",
    "...oaaao.o..",
    "..oaaaaaoo..",
    "..oabbeaoo..",
    ".oaaaaaaao..",
    ".oaaabaaao..",
    ".ocaaaaao...",
    "..oaabaao...",
    ".oaaabaaao..",
    ".oaaaabaaao.",
    "oaaaaabaaao.",
    ".ooooooooo..",
};
// The left edge is set by the orb at the staff's top, which is widest on row 2, from column 7 to
// 11. Starting at 8 would leave its left outline cell behind.
inline constexpr CellRect lich_part[] = {{7, 0, 11, 6}};
inline constexpr BuiltinLook lich{
    "lich",
    {lich_rows, palette_of(0xFF140C18, 0xFF503070, 0xFF302048, 0xFFE0D0C0, 0xFFB8C0CC, 0xFF60F0F0)},
    over(lich_part, {9.5f, 6.5f})};

// The staff is short here, so the hood begins on row 0 and not on row 3 as in the lich. The eye
// row moves from 6 to 3, and the pivot goes with it, from y 6.5 to 3.5.
inline constexpr std::string_view thunder_lich_rows[] = {
    "....ooo...o.",
    "...oaaao.oeo",
    "..oaaaaaooo.",
    "..oabbeaoo..",
    ".oaaaaaaao..",
    ".oaaabaaao..",
    ".ocaaaaao...",
    "..oaabaao...",
    ".oaaabaaao..",
    ".oaaaabaaao.",
    "oaaaaabaaao.",
    ".ooooooooo..",
};
// Starts at column 9 because column 8 is the hood's own outline on rows 2 and 3; the orb's left
// edge on row 1 is at 9 too.
inline constexpr CellRect thunder_lich_part[] = {{9, 0, 11, 3}};
inline constexpr BuiltinLook thunder_lich{
    "thunder_lich",
    {thunder_lich_rows, palette_of(0xFF0C1018, 0xFF3A5A9A, 0xFF243C68, 0xFFE0E8F0, 0xFFC8D8F0, 0xFFF0F060)},
    over(thunder_lich_part, {9.5f, 3.5f})};

inline constexpr std::string_view cursed_wizard_rows[] = {
    ".........o..",
    "........oeo.",
    "......ooeeeo",
    ".....obooeo.",
    "....obbo.o..",
    "...obbbboo..",
    "..obbbbbbo..",
    ".oaaccecao..",
    ".oaacccaao..",
    ".ocaaaaao...",
    "..oaabaao...",
    ".oaaabaaao..",
    ".oaaaabaaao.",
    "oaaaaabaaao.",
    ".ooooooooo..",
};
// On row 2 the o at column 6 is the tip of the hat and the one at 7 begins the orb, so the left
// edge must stay at 7.
inline constexpr CellRect cursed_wizard_part[] = {{7, 0, 11, 6}};
inline constexpr BuiltinLook cursed_wizard{
    "cursed_wizard",
    {cursed_wizard_rows, palette_of(0xFF100C18, 0xFF3A2A6A, 0xFF241A44, 0xFFD8C8B0, 0xFFB0B0D0, 0xFFF08030)},
    over(cursed_wizard_part, {9.5f, 6.5f})};

inline constexpr std::string_view death_gorgon_rows[] = {
    "..............ooo...",
    ".............osssoo.",
    "..............ooosso",
    ".oo...o...o......oso",
    "obbo.ocoooco.....oo.",
    "obbboocaaacoo...o...",
    "obbbboaaaeaaaooo....",
    ".obbaaaaaaaaaaaao...",
    "..obaaaaabbaaaao....",
    "...oaaaaabbaaao.....",
    "...ocaaaaaaaaao.....",
    "....obbbbbbbbbo.....",
    "....oaaaaooaaao.....",
    "....oaaaaooaaao.....",
    "....oaaaaooaaao.....",
    "...obbbbbobbbbbo....",
    "....ooooo.ooooo.....",
};
// The curved blade sets the width: its outline reaches column 13 on row 1 and column 19 on rows 2
// and 3.
inline constexpr CellRect death_gorgon_part[] = {{13, 0, 19, 6}};
inline constexpr BuiltinLook death_gorgon{
    "death_gorgon",
    {death_gorgon_rows, palette_of(0xFF100C0C, 0xFF5A4A3A, 0xFF3A3024, 0xFFC8B8A0, 0xFFB8B8C0, 0xFFFF4020)},
    over(death_gorgon_part, {15.5f, 6.5f})};

inline constexpr std::string_view devil_rows[] = {
    "..............o.",
    ".............oso",
    "............osso",
    ".oo.....o...ooo.",
    "obbo...ocoooco..",
    "obbbo..ocaaaco..",
    "obbbbo.oaaaeao..",
    ".obbbbo.oaaaoo..",
    "..obbbooaaaaaao.",
    "...obboaaaaaaao.",
    "....oooaabaaao..",
    "......ocoaaao...",
    "......oabbbbo...",
    ".....oaoaooao...",
    "....oaooaooao...",
    ".....oobboobbo..",
    ".......oo..oo...",
};
// Columns 12 to 15 are the span of the blade's widest row, row 2. Row 7 is included because the
// pivot at y 7.5 lies in it.
inline constexpr CellRect devil_part[] = {{12, 0, 15, 7}};
inline constexpr BuiltinLook devil{
    "devil",
    {devil_rows, palette_of(0xFF180808, 0xFFA02828, 0xFF681818, 0xFFF0C0A0, 0xFFC8B8B8, 0xFFF0F040)},
    over(devil_part, {13.5f, 7.5f})};

// From row 7 down this is the death_gorgon's body on a grid one column narrower. The arrays are
// separate, so a change to one figure has to be repeated in the other.
inline constexpr std::string_view balrog_rows[] = {
    "..............ooo..",
    ".............ossso.",
    "............ossssso",
    ".oo...o...o..osboo.",
    "obbo.ocoooco..oo...",
    "obbboocaaacoo..o...",
    "obbbboaaaeaaaooo...",
    ".obbaaaaaaaaaaaao..",
    "..obaaaaabbaaaao...",
    "...oaaaaabbaaao....",
    "...ocaaaaaaaaao....",
    "....obbbbbbbbbo....",
    "....oaaaaooaaao....",
    "....oaaaaooaaao....",
    "....oaaaaooaaao....",
    "...obbbbbobbbbbo...",
    "....ooooo.ooooo....",
};
// Row 2 is the widest row of the axe, with outline cells at 12 and 18, and gives both side edges.
inline constexpr CellRect balrog_part[] = {{12, 0, 18, 6}};
inline constexpr BuiltinLook balrog{
    "balrog",
    {balrog_rows, palette_of(0xFF180804, 0xFFC04818, 0xFF7A2C10, 0xFFF8D080, 0xFFD0C0B0, 0xFFFFF040)},
    over(balrog_part, {15.5f, 6.5f})};

// The rows equal the lich's cell for cell, so part and pivot are the same numbers; only name and
// colours differ.
inline constexpr std::string_view jungle_summoner_rows[] = {
    ".........o..",
    "........oeo.",
    ".......oeeeo",
    "....ooo.oeo.",
    "...oaaao.o..",
    "..oaaaaaoo..",
    "..oabbeaoo..",
    ".oaaaaaaao..",
    ".oaaabaaao..",
    ".ocaaaaao...",
    "..oaabaao...",
    ".oaaabaaao..",
    ".oaaaabaaao.",
    "oaaaaabaaao.",
    ".ooooooooo..",
};
inline constexpr CellRect jungle_summoner_part[] = {{7, 0, 11, 6}};
inline constexpr BuiltinLook jungle_summoner{
    "jungle_summoner",
    {jungle_summoner_rows, palette_of(0xFF0C1408, 0xFF4A7A2A, 0xFF2C4A18, 0xFFE0D8A0, 0xFFC0C8A0, 0xFFF040F0)},
    over(jungle_summoner_part, {9.5f, 6.5f})};

inline constexpr std::string_view masked_witch_rows[] = {
    "......o....",
    ".....obo...",
    "....obbo.o.",
    "...obbbboeo",
    "..obbbbboo.",
    "...occeco..",
    "..oacccaao.",
    ".oaaaaaaao.",
    ".oaabaaao..",
    ".ocoaaao...",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
// Starts at row 2, not 0, because the hat is taller than the wand. On row 3 the o at column 8 is
// shared by hat and orb, so it has to be inside.
inline constexpr CellRect masked_witch_part[] = {{8, 2, 10, 5}};
inline constexpr BuiltinLook masked_witch{
    "masked_witch",
    {masked_witch_rows, palette_of(0xFF140C18, 0xFF6A2A6A, 0xFF441844, 0xFFE8D0C8, 0xFFC8B8D8, 0xFF80F040)},
    over(masked_witch_part, {8.5f, 5.5f})};

inline constexpr std::string_view skull_soldier_rows[] = {
    "...........o.",
    "....ooo...oso",
    "...occco.osso",
    "..occcccosso.",
    "..occbebsso..",
    "...ocbcooo...",
    "..oaaaaaao...",
    ".oaaaaaaao...",
    "osssbaaao....",
    "osesaaao.....",
    "osssbbbo.....",
    ".osaooao.....",
    "..oaooao.....",
    ".obboobbo....",
    "..oo..oo.....",
};
// On row 4 the skull ends with the b at column 7 and the blade begins with the s at column 8,
// hence the left edge.
inline constexpr CellRect skull_soldier_part[] = {{8, 0, 12, 5}};
inline constexpr BuiltinLook skull_soldier{
    "skull_soldier",
    {skull_soldier_rows, palette_of(0xFF1C1410, 0xFF7A6A58, 0xFF4A4034, 0xFFE8E0D0, 0xFFC0C0C8, 0xFFF03020)},
    over(skull_soldier_part, {8.5f, 5.5f})};

// The same cells as the death_king, again with equal part and pivot: a correction to the sword's
// place belongs in both.
inline constexpr std::string_view skull_knight_rows[] = {
    ".............o.",
    "............oso",
    "....o.o.o..osso",
    "...ocococoosso.",
    "...occcccosso..",
    "...ocbcecsso...",
    ".oo.occcooo....",
    "obboaaaaaao....",
    "obbaaaaaaao....",
    "obbaabaaao.....",
    "obbcoaaao......",
    "obbbbbbbo......",
    "obbbaooao......",
    "obboaooao......",
    ".oobboobbo.....",
    "...oo..oo......",
};
inline constexpr CellRect skull_knight_part[] = {{9, 0, 14, 6}};
inline constexpr BuiltinLook skull_knight{
    "skull_knight",
    {skull_knight_rows, palette_of(0xFF101018, 0xFF4A4A5A, 0xFF2C2C38, 0xFFE8E0D0, 0xFFC8C8D8, 0xFFF03020)},
    over(skull_knight_part, {9.5f, 6.5f})};

// Only rows 4 to 7, the head, differ from the lich. The staff keeps its place, so the part and the
// pivot are unchanged.
inline constexpr std::string_view skull_sorcerer_rows[] = {
    ".........o..",
    "........oeo.",
    ".......oeeeo",
    "....ooo.oeo.",
    "...occco.o..",
    "..occcccoo..",
    "..occbeboo..",
    ".oaacbcaao..",
    ".oaaabaaao..",
    ".ocaaaaao...",
    "..oaabaao...",
    ".oaaabaaao..",
    ".oaaaabaaao.",
    "oaaaaabaaao.",
    ".ooooooooo..",
};
inline constexpr CellRect skull_sorcerer_part[] = {{7, 0, 11, 6}};
inline constexpr BuiltinLook skull_sorcerer{
    "skull_sorcerer",
    {skull_sorcerer_rows, palette_of(0xFF100C14, 0xFF3A2A4A, 0xFF241A30, 0xFFE8E0D0, 0xFFC0B8D0, 0xFF40F0A0)},
    over(skull_sorcerer_part, {9.5f, 6.5f})};

inline constexpr std::string_view poison_shadow_rows[] = {
    "....ooo......",
    "...oaaao.....",
    "..oaaaaao....",
    "..oabbeao....",
    ".oaaaaaaao...",
    ".oaaabaaao...",
    ".ocaaaaaooo..",
    "..oaabaaasso.",
    ".oaaabaaaosso",
    ".oaaaabaaaoso",
    "oaaaaabaaaoo.",
    ".ooooooooo...",
};
// The blade hangs beside the robe, so the part runs down from row 6, where the arm ends, to the
// tip on row 10.
inline constexpr CellRect poison_shadow_part[] = {{9, 6, 12, 10}};
// All six colours have C8 in the top byte, 200 of 255, where the other looks here have FF. A
// colour changed here needs the same byte to match the rest of the figure.
inline constexpr BuiltinLook poison_shadow{
    "poison_shadow",
    {poison_shadow_rows, palette_of(0xC8060D06, 0xC8214721, 0xC8142D14, 0xC87DB07D, 0xC8719771, 0xC897C832)},
    up(poison_shadow_part, {9.5f, 6.5f})};

inline constexpr std::string_view mad_demon_rows[] = {
    ".oo...o...o....",
    "obbo.ocoooco...",
    "obbboocaaaco...",
    "obbbboaaaeao...",
    ".obbbboaaao....",
    "..obbbaaaaao...",
    "...obaaaaaaao..",
    "....oaabaaaao..",
    "....ocoaaaooo..",
    ".....obbbbosso.",
    ".....oaooaoosso",
    ".....oaooao.oso",
    "....obboobbo.o.",
    ".....oo..oo....",
};
inline constexpr CellRect mad_demon_part[] = {{10, 8, 14, 12}};
// The pivot is the middle of cell 11, 8, in the row above the first s cells, so the whole blade
// lies below it.
inline constexpr BuiltinLook mad_demon{
    "mad_demon",
    {mad_demon_rows, palette_of(0xFF180808, 0xFF8A1C1C, 0xFF581010, 0xFFF0B090, 0xFFC8B0B0, 0xFFFFF040)},
    up(mad_demon_part, {11.5f, 8.5f})};

}  // namespace ovrid_gui::arts::pictures
