/*
 * Holds further drawings in the same form: rows of text, six colours and a call that says which
 * cells are the held item. Two looks use lunge, which takes no cells, so their rows can change
 * without any numbers to correct. The other two name a part by grid position, and that must follow
 * every shift of the rows.
 */
#pragma once
// Built-in looks: women. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

inline constexpr std::string_view valkyrie_rows[] = {
    "..........oo....",
    ".oo......oeeo...",
    "obbo....oeeeo...",
    "obbbo...ossso...",
    "obbbbo.ossssso..",
    ".obbbboossbeo...",
    "..obbbooasssao..",
    "...obboaaaaaaao.",
    "....oooaabaaaao.",
    "......ocoaaaoco.",
    ".......oabbbao..",
    "......oaaaaaaao.",
    "......oaaaaaaao.",
    ".....oaaaaaaaaao",
    "......ooooooooo.",
};
inline constexpr BuiltinLook valkyrie{
    "valkyrie",
    {valkyrie_rows, palette_of(0xFF1C1410, 0xFFC0C8D8, 0xFF8090A8, 0xFFF0D8C0, 0xFFE8F0FF, 0xFFF0E040)},
    lunge()};

inline constexpr std::string_view silver_valkyrie_rows[] = {
    "..........oo......",
    ".oo......oeeo.....",
    "obbo....oeeeo.....",
    "obbbo...ossso..o..",
    "obbbbo.osssssooso.",
    ".obbbboossbeo..oso",
    "..obbbooasssao.oso",
    "...obboaaaaaaaooso",
    "....oooaabaaao.oso",
    "......ocoaaao..oso",
    ".......oabbbaooso.",
    "......oaaaaaaaoo..",
    "......oaaaaaaao...",
    ".....oaaaaaaaaao..",
    "......ooooooooo...",
};
// One rectangle is enough for the bow, since the inner cells of the body end at column 13. Rows 3
// to 11 run from its upper tip to its lower one.
inline constexpr CellRect silver_valkyrie_part[] = {{14, 3, 17, 11}};
inline constexpr BuiltinLook silver_valkyrie{
    "silver_valkyrie",
    {silver_valkyrie_rows, palette_of(0xFF1C1C24, 0xFFD8E0F0, 0xFF9AA8C0, 0xFFF8E0C8, 0xFFF0F8FF, 0xFF40C0FF)},
    shoot(silver_valkyrie_part)};

// The letter e draws both the crown and the eye on row 3, so they cannot be coloured apart.
inline constexpr std::string_view queen_vellora_rows[] = {
    "....o.o.o...",
    "...oeoeoeo..",
    "...oeeeeeo..",
    "...occceo...",
    ".oo.occco...",
    "obboaaaaao..",
    "obbaaaaaaao.",
    "obbaabaaaao.",
    "obbcoaaaoco.",
    "obbbabbbao..",
    "obbaaaaaaao.",
    "obbaaaaaaao.",
    ".oaaaaaaaaao",
    "..ooooooooo.",
};
inline constexpr BuiltinLook queen_vellora{
    "queen_vellora",
    {queen_vellora_rows, palette_of(0xFF140C14, 0xFF8A3A8A, 0xFF5A245A, 0xFFF0D0C0, 0xFFE0C8E8, 0xFFF0E040)},
    lunge()};

inline constexpr std::string_view ice_queen_rows[] = {
    "...o.o.o...",
    "..oeoeoeoo.",
    "..oeeeeeoeo",
    "..occceooo.",
    "...occcoo..",
    "..oaaaaaao.",
    ".oaaaaaaao.",
    ".oaabaaao..",
    ".ocoaaao...",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
// On row 2 the o at column 8 closes the crown and opens the orb, so the part begins there.
inline constexpr CellRect ice_queen_part[] = {{8, 1, 10, 4}};
// The pivot is the middle of cell 8, 4, the last painted cell of the part's bottom row.
inline constexpr BuiltinLook ice_queen{
    "ice_queen",
    {ice_queen_rows, palette_of(0xFF0C1420, 0xFF80B0E0, 0xFF4A7AB0, 0xFFF0F8FF, 0xFFE0F0FF, 0xFF40E0FF)},
    over(ice_queen_part, {8.5f, 4.5f})};

}  // namespace ovrid_gui::arts::pictures
