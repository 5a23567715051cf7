/*
 * Defines creature looks as compile-time constants. Each drawing is an array of text rows, one
 * character to a cell, with dots filling the space around the figure. A look then joins a name
 * string, the rows with a six-colour palette, and the result of lunge(). That call gets no
 * arguments, so a look here marks out no separate part of its drawing. The rows must stand above
 * the look that names them, and inline constexpr lets several source files include the header and
 * share one object.
 */
#pragma once
// Built-in looks: dragons. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// The empty brackets take the array size from the list, here 14 rows of 20 characters. Adding a
// row needs no other edit in this header, but a row of another length would put its cells out of
// line with those above and below.
inline constexpr std::string_view torva_dragon_rows[] = {
    ".................o..",
    "......o.........obo.",
    ".....oco.......obbbo",
    "....occco.....oaaeao",
    "...occccco...oaaaaco",
    "..occcccco..oaaaooo.",
    "...occcccoooaaao....",
    ".o..oaaaaaaaaaao....",
    "oaooaaaaaaaaaaao....",
    ".oaaaaaaaaaaaaao....",
    "..oaabbbbbbbbaao....",
    "...oaaoaaooaaoaao...",
    "..obbbobboobbobbbo..",
    "...ooo.oo..oo.ooo...",
};
inline constexpr BuiltinLook torva_dragon{
    "torva_dragon",
    {torva_dragon_rows, palette_of(0xFF140C08, 0xFF8A6A40, 0xFF5A4428, 0xFFE8D0A0, 0xFFC8C0B0, 0xFFF0E020)},
    lunge()};

// Not a plain recolour: counting rows from 0, rows 3 and 4 are drawn one cell wider at the wing
// than in torva_dragon_rows, and row 4 alternates c with s.
inline constexpr std::string_view golden_torva_dragon_rows[] = {
    ".................o..",
    "......o.........obo.",
    ".....oco.......obbbo",
    "....occcoo....oaaeao",
    "...ocscscso..oaaaaco",
    "..occcccco..oaaaooo.",
    "...occcccoooaaao....",
    ".o..oaaaaaaaaaao....",
    "oaooaaaaaaaaaaao....",
    ".oaaaaaaaaaaaaao....",
    "..oaabbbbbbbbaao....",
    "...oaaoaaooaaoaao...",
    "..obbbobboobbobbbo..",
    "...ooo.oo..oo.ooo...",
};
inline constexpr BuiltinLook golden_torva_dragon{
    "golden_torva_dragon",
    {golden_torva_dragon_rows, palette_of(0xFF2C1C04, 0xFFE0B040, 0xFFA07820, 0xFFFFF0B0, 0xFFFFE890, 0xFFF03020)},
    lunge()};

// Same cells as torva_dragon_rows, so only the palette sets the two apart. They are separate
// arrays, and a redraw of one does not reach the other.
inline constexpr std::string_view red_dragon_rows[] = {
    ".................o..",
    "......o.........obo.",
    ".....oco.......obbbo",
    "....occco.....oaaeao",
    "...occccco...oaaaaco",
    "..occcccco..oaaaooo.",
    "...occcccoooaaao....",
    ".o..oaaaaaaaaaao....",
    "oaooaaaaaaaaaaao....",
    ".oaaaaaaaaaaaaao....",
    "..oaabbbbbbbbaao....",
    "...oaaoaaooaaoaao...",
    "..obbbobboobbobbbo..",
    "...ooo.oo..oo.ooo...",
};
inline constexpr BuiltinLook red_dragon{
    "red_dragon",
    {red_dragon_rows, palette_of(0xFF180404, 0xFFC02820, 0xFF7A1810, 0xFFF8A060, 0xFFE8C0A0, 0xFFFFF040)},
    lunge()};

// Three heads at different heights, each with one e: row 2 column 10, row 3 column 16 and row 4
// column 3, counted from 0.
inline constexpr std::string_view hydra_rows[] = {
    ".........ooo........",
    "........oaaao..ooo..",
    "..ooo..oaaeaaooaaao.",
    ".oaaao.oaaaaooaaeaao",
    "oaaeaao.oaao.oaaaao.",
    "oaaaao..oaao..oaao..",
    ".ooaao..oaao.oaao...",
    "...oaaooaaaaoaao....",
    "....oaaaaaaaaaao....",
    "...oaaaaaaaaaaaao...",
    "..oaaaaaaaaaaaaaao..",
    "..obbbbbbbbbbbbbbo..",
    "..obboobboobboobbo..",
    "...oo..oo..oo..oo...",
};
inline constexpr BuiltinLook hydra{
    "hydra",
    {hydra_rows, palette_of(0xFF0C140C, 0xFF3A7A5A, 0xFF245040, 0xFFA8E0C0, 0xFFC0E0D0, 0xFFF04020)},
    lunge()};

inline constexpr std::string_view dark_phoenix_rows[] = {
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
inline constexpr BuiltinLook dark_phoenix{
    "dark_phoenix",
    {dark_phoenix_rows, palette_of(0xFF100408, 0xFF6A1C3A, 0xFF400C24, 0xFFE04070, 0xFFD0A0C0, 0xFFFFD040)},
    lunge()};

// The s cells in row 2 sit at columns 5, 7, 9 and 11, and row 1 has an o above each to close its
// outline. Moving one means moving the other.
inline constexpr std::string_view skull_beast_rows[] = {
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
inline constexpr BuiltinLook skull_beast{
    "skull_beast",
    {skull_beast_rows, palette_of(0xFF100C0C, 0xFFE0D8C8, 0xFF9A9080, 0xFFF8F4EC, 0xFFC0C0C8, 0xFFF03020)},
    lunge()};

}  // namespace ovrid_gui::arts::pictures
