/*
 * Defines looks for armed figures as compile-time constants. Each one starts from text rows, adds
 * a rect that marks the weapon's area in those rows, and ends in a look that joins name, rows, six
 * colours and a move built from the rect. The move is over() or up(), which also take a point, or
 * shoot(), which takes the rect alone. Rect and point are plain numbers tied to the drawing by
 * hand, so shifting or resizing the rows means changing them too. In this header each rect's third
 * number is the index of the last column of its rows.
 */
#pragma once
// Built-in looks: humans. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

inline constexpr std::string_view dark_knight_rows[] = {
    "...........o.",
    "..........oso",
    "..o...o..osso",
    ".ocooocoosso.",
    ".ocssscosso..",
    ".ossbeosso...",
    "..osssooo....",
    ".oaaaaaao....",
    "oaaaaaaao....",
    "oaabaaao.....",
    "ocoaaao......",
    ".obbbbo......",
    ".oaooao......",
    ".oaooao......",
    "obboobbo.....",
    ".oo..oo......",
};
// The numbers fit left, top, right, bottom, counted from 0 with both ends included: columns 6 to
// 12 and rows 0 to 6. Column 12 is the last of the 13 in a row, and the blade's outline reaches it
// in rows 1 and 2. It is an array because a part is passed as a list of rects, here with one
// entry.
inline constexpr CellRect dark_knight_part[] = {{6, 0, 12, 6}};
// The point is in cells, and the half puts it in the middle of one: 7.5 and 6.5 fall in column 7,
// row 6, the middle o of the three that end the blade. Each over() in this header has its point in
// the rect's bottom row, on an o.
inline constexpr BuiltinLook dark_knight{
    "dark_knight",
    {dark_knight_rows, palette_of(0xFF101018, 0xFF383850, 0xFF202030, 0xFFC0A060, 0xFF9098B0, 0xFFF04020)},
    over(dark_knight_part, {7.5f, 6.5f})};

inline constexpr std::string_view assassin_rows[] = {
    "........o.",
    ".......oso",
    "...oooosso",
    "..oaaaoso.",
    ".oaaaaaso.",
    ".oabbeoso.",
    ".oaaaaoo..",
    ".oaaaaaao.",
    "oaaaaaaao.",
    "oaabaaao..",
    "ocoaaao...",
    ".obbbbo...",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
// The blade is upright here, so four columns, 6 to 9, are enough. Its s cells stay in column 7
// from row 3 to row 5 after the slanted tip above.
inline constexpr CellRect assassin_part[] = {{6, 0, 9, 6}};
inline constexpr BuiltinLook assassin{
    "assassin",
    {assassin_rows, palette_of(0xFF100C14, 0xFF3A3048, 0xFF241C30, 0xFFD8C0A8, 0xFFC0C8D8, 0xFFF02020)},
    over(assassin_part, {7.5f, 6.5f})};

// The block of s with an e in its middle, rows 10 to 12 at the left edge, is held on the far side
// from the weapon and lies outside the rect. It takes up an extra column, which pushes head and
// weapon one to the right.
inline constexpr std::string_view gallund_rows[] = {
    ".........o.",
    "........oso",
    ".......osso",
    "....ooo.oo.",
    "...osssoo..",
    "..ossssso..",
    "..ossbeoo..",
    "...osssoo..",
    "..oaaaaaao.",
    ".oaaaaaaao.",
    "osssbaaao..",
    "osesaaao...",
    "osssbbbo...",
    ".osaooao...",
    "..oaooao...",
    ".obboobbo..",
    "..oo..oo...",
};
// One column to the right of spear_scout_part, as the drawing is. The bottom is row 7 and not 6
// because the shaft runs one row further down, and the point follows to 7.5.
inline constexpr CellRect gallund_part[] = {{7, 0, 10, 7}};
inline constexpr BuiltinLook gallund{
    "gallund",
    {gallund_rows, palette_of(0xFF1C1410, 0xFF8A6A30, 0xFF5A4420, 0xFFE0C890, 0xFFC8C0B0, 0xFFF04020)},
    over(gallund_part, {8.5f, 7.5f})};

inline constexpr std::string_view selko_rows[] = {
    "..........o.",
    "...ooo...oso",
    "..obbbo.osso",
    ".obbbbbosso.",
    ".obccecsso..",
    "..occcooo...",
    ".oaaaaaao...",
    "oaaaaaaao...",
    "oaabaaao....",
    "ocoaaao.....",
    ".obbbbo.....",
    ".oaooao.....",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
// The left edge matters in row 4, ".obccecsso..": the face ends with c at column 6 and the blade's
// first s is at column 7. Starting at 6 would take a cell of the face into the part.
inline constexpr CellRect selko_part[] = {{7, 0, 11, 5}};
inline constexpr BuiltinLook selko{
    "selko",
    {selko_rows, palette_of(0xFF101C10, 0xFF4A8A6A, 0xFF2C5A44, 0xFFE8D8B8, 0xFFC8D8D0, 0xFF40F0A0)},
    over(selko_part, {7.5f, 5.5f})};

// The b cells down the left side, from row 7 on, hang behind the body and are not part of the
// weapon. They need two more columns than a figure without them, so the weapon and its numbers sit
// further right as well.
inline constexpr std::string_view moraketh_rows[] = {
    "........ooo...",
    ".......osssoo.",
    "....o...ooosso",
    "...ocoooco.oso",
    "...ocsssco.oo.",
    "...ossbeo.o...",
    ".oo.osssoo....",
    "obboaaaaaao...",
    "obbaaaaaaao...",
    "obbaabaaao....",
    "obbcoaaao.....",
    "obbbbbbbo.....",
    "obbbaooao.....",
    "obboaooao.....",
    ".oobboobbo....",
    "...oo..oo.....",
};
// The curved head fills rows 0 to 2 and the shaft steps down to the left from column 12 in row 3
// to column 9 in row 6. The point, 9.5 and 6.5, is on that last shaft cell.
inline constexpr CellRect moraketh_part[] = {{7, 0, 13, 6}};
inline constexpr BuiltinLook moraketh{
    "moraketh",
    {moraketh_rows, palette_of(0xFF140C14, 0xFF5A2A5A, 0xFF381838, 0xFFD8C0C8, 0xFFC0B8D0, 0xFFF040F0)},
    over(moraketh_part, {9.5f, 6.5f})};

// The weapon's head is broad and begins close above the helmet, so the two outlines touch in row
// 2. Both are drawn with s, which means the rect and not the character tells them apart.
inline constexpr std::string_view dervak_rows[] = {
    "......o.o..",
    ".....ososo.",
    "...oossssso",
    "..osssssso.",
    ".osssssoo..",
    ".ossbeoo...",
    "..osssoo...",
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
// Wider than the blade rects, since the hammer head reaches from column 4 to column 10. The point
// stays at the low end of the handle, column 7 in row 6, well right of the rect's left edge.
inline constexpr CellRect dervak_part[] = {{4, 0, 10, 6}};
inline constexpr BuiltinLook dervak{
    "dervak",
    {dervak_rows, palette_of(0xFF1C1410, 0xFF8A4A30, 0xFF5A2C1C, 0xFFE8C8A0, 0xFFC8C0B8, 0xFFF0A020)},
    over(dervak_part, {7.5f, 6.5f})};

// The e cells in rows 2 and 3 form a crest on the helmet, while the e in row 6 belongs to the face
// and the one in row 10 to the shield. One palette entry therefore serves several places, and a
// change to it shows in all of them.
inline constexpr std::string_view beam_knight_rows[] = {
    "............o.",
    ".....oo....oso",
    "....oeeo..osso",
    "...oeeeo.osso.",
    "...osssoosso..",
    "..ossssssso...",
    "..ossbeooo....",
    "..oasssaao....",
    ".oaaaaaaao....",
    "osssbaaao.....",
    "osesaaao......",
    "osssbbbo......",
    ".osaooao......",
    "..oaooao......",
    ".obboobbo.....",
    "..oo..oo......",
};
inline constexpr CellRect beam_knight_part[] = {{8, 0, 13, 6}};
inline constexpr BuiltinLook beam_knight{
    "beam_knight",
    {beam_knight_rows, palette_of(0xFF14141C, 0xFF5060A0, 0xFF303C70, 0xFFE0D0B0, 0xFFD8E0F0, 0xFFF04040)},
    over(beam_knight_part, {8.5f, 6.5f})};

// Carries both the hanging b cells and the shield, which overlap at the left: in row 9,
// "obsssbaaao...", the s cells start at column 2, after one b.
inline constexpr std::string_view death_beam_knight_rows[] = {
    "........ooo..",
    "......oossso.",
    ".....oessssso",
    "....oeeesboo.",
    "....osssoo...",
    "...ossssso...",
    ".ooossbeoo...",
    "obboasssaao..",
    "obbaaaaaaao..",
    "obsssbaaao...",
    "obsesaaao....",
    "obsssbbbo....",
    "obbsaooao....",
    "obboaooao....",
    ".oobboobbo...",
    "...oo..oo....",
};
// In row 2 the crest's e at column 6 stands right beside the weapon's first s at column 7, so the
// left edge of 7 runs between them there.
inline constexpr CellRect death_beam_knight_part[] = {{7, 0, 12, 6}};
inline constexpr BuiltinLook death_beam_knight{
    "death_beam_knight",
    {death_beam_knight_rows, palette_of(0xFF100C14, 0xFF4A2A5A, 0xFF2C1838, 0xFFD0B8C8, 0xFFC8C0E0, 0xFFFF2060)},
    over(death_beam_knight_part, {9.5f, 6.5f})};

inline constexpr std::string_view phantom_knight_rows[] = {
    ".............o.",
    "............oso",
    ".....ooo...osso",
    "....ossso.osso.",
    "...osssssosso..",
    "...ossbeosso...",
    ".oo.osssooo....",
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
// The blade is the one from dark_knight_rows moved two columns right, and the numbers move with
// it: 6 to 12 becomes 8 to 14, and the point goes from 7.5 to 9.5.
inline constexpr CellRect phantom_knight_part[] = {{8, 0, 14, 6}};
// All six colours start with 0xC0, where the other looks in this header start with 0xFF. Keep that
// top byte the same across the six when changing a colour, or one kind of cell will differ from
// the rest in it.
inline constexpr BuiltinLook phantom_knight{
    "phantom_knight",
    {phantom_knight_rows, palette_of(0xC00C0F18, 0xC0485A7E, 0xC02D395A, 0xC09DA9B5, 0xC0A3AFC0, 0xC060B5C0)},
    over(phantom_knight_part, {9.5f, 6.5f})};

inline constexpr std::string_view masked_warrior_rows[] = {
    "...........o.",
    "....ooo...oso",
    "...obbbo.osso",
    "..obbbbbosso.",
    "..obsssesso..",
    "...obbbooo...",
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
// In row 4 the mask's s cells are at columns 4 to 6 and the blade's at 8 and 9, with just the e at
// 7 between. A left edge of 8 leaves the mask out.
inline constexpr CellRect masked_warrior_part[] = {{8, 0, 12, 5}};
inline constexpr BuiltinLook masked_warrior{
    "masked_warrior",
    {masked_warrior_rows, palette_of(0xFF1C1410, 0xFF7A2A2A, 0xFF4A1818, 0xFFE0C0A0, 0xFFD0D0E0, 0xFFF0E040)},
    over(masked_warrior_part, {8.5f, 5.5f})};

// Cell for cell the drawing of dervak, with the same rect and point; the palette makes the
// difference. A change to one drawing has to be copied by hand if the two are to stay alike.
inline constexpr std::string_view spiked_hammer_scout_rows[] = {
    "......o.o..",
    ".....ososo.",
    "...oossssso",
    "..osssssso.",
    ".osssssoo..",
    ".ossbeoo...",
    "..osssoo...",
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
inline constexpr CellRect spiked_hammer_scout_part[] = {{4, 0, 10, 6}};
inline constexpr BuiltinLook spiked_hammer_scout{
    "spiked_hammer_scout",
    {spiked_hammer_scout_rows, palette_of(0xFF1C1410, 0xFF6A5A3A, 0xFF443A24, 0xFFD8C8A0, 0xFFC0C0C8, 0xFFF04020)},
    over(spiked_hammer_scout_part, {7.5f, 6.5f})};

inline constexpr std::string_view spear_scout_rows[] = {
    "........o.",
    ".......oso",
    "......osso",
    "...ooo.oo.",
    "..osssoo..",
    ".ossssso..",
    ".ossbeoo..",
    "..osssoo..",
    ".oaaaaaao.",
    "oaaaaaaao.",
    "oaabaaao..",
    "ocoaaao...",
    ".obbbbo...",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
// The head is in rows 0 to 2, and below it the shaft is a single column of o, column 7, down to
// row 7. The point 7.5, 7.5 is the lowest cell of that shaft.
inline constexpr CellRect spear_scout_part[] = {{6, 0, 9, 7}};
inline constexpr BuiltinLook spear_scout{
    "spear_scout",
    {spear_scout_rows, palette_of(0xFF1C1410, 0xFF5A6A3A, 0xFF3A4424, 0xFFD8C8A0, 0xFFC0C8C8, 0xFFF04020)},
    over(spear_scout_part, {7.5f, 7.5f})};

inline constexpr std::string_view hero_scout_rows[] = {
    "...........o.",
    "....oo....oso",
    "...oeeo..osso",
    "..oeeeo.osso.",
    "..osssoosso..",
    ".ossssssso...",
    ".ossbeooo....",
    ".oasssaao....",
    "oaaaaaaao....",
    "oaabaaao.....",
    "ocoaaao......",
    ".obbbbo......",
    ".oaooao......",
    ".oaooao......",
    "obboobbo.....",
    ".oo..oo......",
};
// No shield here, so the figure starts at column 0 and the rect is one column left of the one in
// beam_knight_part.
inline constexpr CellRect hero_scout_part[] = {{7, 0, 12, 6}};
inline constexpr BuiltinLook hero_scout{
    "hero_scout",
    {hero_scout_rows, palette_of(0xFF1C1410, 0xFFA08030, 0xFF6A5420, 0xFFF0E0A8, 0xFFE8E0C0, 0xFFF04020)},
    over(hero_scout_part, {7.5f, 6.5f})};

inline constexpr std::string_view dark_defender_rows[] = {
    ".......oooo.",
    "...o..osssso",
    "..ocooosssso",
    "..ocssscooo.",
    "..ossbeoo...",
    "...osssoo...",
    "..oaaaaaao..",
    ".oaaaaaaao..",
    "osssbaaao...",
    "osesaaao....",
    "osssbbbo....",
    ".osaooao....",
    "..oaooao....",
    ".obboobbo...",
    "..oo..oo....",
};
// The block of s is four cells wide and two high, columns 7 to 10 in rows 1 and 2. With its
// outline it spans columns 6 to 11, which gives the rect its sides.
inline constexpr CellRect dark_defender_part[] = {{6, 0, 11, 5}};
inline constexpr BuiltinLook dark_defender{
    "dark_defender",
    {dark_defender_rows, palette_of(0xFF0C0C14, 0xFF2C3448, 0xFF1C2030, 0xFFB0A890, 0xFF8890A8, 0xFF40A0F0)},
    over(dark_defender_part, {8.5f, 5.5f})};

inline constexpr std::string_view dark_sweeper_rows[] = {
    "......ooo...",
    ".....osssoo.",
    "...oooooosso",
    "..oaaao..oso",
    ".oaaaaao.oo.",
    ".oabbeo.o...",
    ".oaaaaoo....",
    ".oaaaaaao...",
    "oaaaaaaao...",
    "oaabaaao....",
    "ocoaaao.....",
    ".obbbbo.....",
    ".oaooao.....",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
inline constexpr CellRect dark_sweeper_part[] = {{5, 0, 11, 6}};
inline constexpr BuiltinLook dark_sweeper{
    "dark_sweeper",
    {dark_sweeper_rows, palette_of(0xFF0C0C10, 0xFF302838, 0xFF1C1824, 0xFFC8B8B0, 0xFFB0B0C0, 0xFFF03030)},
    over(dark_sweeper_part, {7.5f, 6.5f})};

inline constexpr std::string_view blade_hunter_rows[] = {
    "........o.",
    ".......oso",
    "...oooosso",
    "..obbboso.",
    ".obbbbbso.",
    ".obssseso.",
    "..obbboo..",
    ".oaaaaaao.",
    "oaaaaaaao.",
    "oaabaaao..",
    "ocoaaao...",
    ".obbbbo...",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
// Rect, point and blade cells match those of assassin; the head is what was redrawn. Its mask uses
// s, like the blade, so both take the same colour.
inline constexpr CellRect blade_hunter_part[] = {{6, 0, 9, 6}};
inline constexpr BuiltinLook blade_hunter{
    "blade_hunter",
    {blade_hunter_rows, palette_of(0xFF101410, 0xFF3A5A5A, 0xFF243A3A, 0xFFD8D0C0, 0xFFD0E0E8, 0xFFF0F040)},
    over(blade_hunter_part, {7.5f, 6.5f})};

inline constexpr std::string_view lizard_king_rows[] = {
    "..........o.",
    ".........oso",
    "........osso",
    "......ooooo.",
    ".....oaaao..",
    "....oaaaaoo.",
    "....oaaeaoco",
    ".oo.ooaaaoo.",
    "obboaaaaaao.",
    "obbaaaaaaao.",
    "obbaabaaao..",
    "obbcoaaao...",
    "obbabbbbo...",
    "obabaooao...",
    "oaboaooao...",
    ".oobboobbo..",
    "...oo..oo...",
};
// The s cells are just the tip, one in row 1 and two in row 2. The rect still runs down to row 7,
// where the point falls on the o at column 9.
inline constexpr CellRect lizard_king_part[] = {{8, 0, 11, 7}};
inline constexpr BuiltinLook lizard_king{
    "lizard_king",
    {lizard_king_rows, palette_of(0xFF0C180C, 0xFF4A8A3A, 0xFF2C5A24, 0xFFE8E090, 0xFFC8D0B8, 0xFFF0D020)},
    over(lizard_king_part, {9.5f, 7.5f})};

// The club is filled with b, the same character as the belt and the feet, and there is no s in the
// drawing. Recolouring the club through the palette recolours those too.
inline constexpr std::string_view goblin_rows[] = {
    ".......oo..",
    "......obbo.",
    ".....obbbbo",
    ".....obbbbo",
    "....ooobbo.",
    "..ooaaabbo.",
    ".ocaaaaoo..",
    ".oaaaaeao..",
    ".oaaaaao...",
    "ocoaaao....",
    ".oobbbo....",
    "..oaoao....",
    ".obbobbo...",
    "..oo.oo....",
};
inline constexpr CellRect goblin_part[] = {{5, 0, 10, 6}};
inline constexpr BuiltinLook goblin{
    "goblin",
    {goblin_rows, palette_of(0xFF1C1410, 0xFF60A040, 0xFF385828, 0xFFD8C890, 0xFFB8C0CC, 0xFFF0E040)},
    over(goblin_part, {7.5f, 6.5f})};

inline constexpr std::string_view elite_goblin_rows[] = {
    ".......ooo..",
    "......ossso.",
    ".....ossssso",
    "......osboo.",
    ".....oooo...",
    "...ooaaao...",
    "..ocaaaao...",
    "..oaaaaeao..",
    ".ooaaaaao...",
    "osssaaao....",
    "osesbbbo....",
    "osssaoao....",
    ".osbbobbo...",
    "..ooo.oo....",
};
// Compared with goblin_part, the right edge and the point are one column further right, since the
// shield at the left moves the body over by one.
inline constexpr CellRect elite_goblin_part[] = {{5, 0, 11, 6}};
inline constexpr BuiltinLook elite_goblin{
    "elite_goblin",
    {elite_goblin_rows, palette_of(0xFF1C1410, 0xFFA06030, 0xFF684020, 0xFFE8D0A0, 0xFFC8C8D0, 0xFFF0E040)},
    over(elite_goblin_part, {8.5f, 6.5f})};

// Repeats assassin_rows exactly, and the rect and point are equal too, so the two looks differ in
// name and palette alone.
inline constexpr std::string_view jungle_assassin_rows[] = {
    "........o.",
    ".......oso",
    "...oooosso",
    "..oaaaoso.",
    ".oaaaaaso.",
    ".oabbeoso.",
    ".oaaaaoo..",
    ".oaaaaaao.",
    "oaaaaaaao.",
    "oaabaaao..",
    "ocoaaao...",
    ".obbbbo...",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
inline constexpr CellRect jungle_assassin_part[] = {{6, 0, 9, 6}};
inline constexpr BuiltinLook jungle_assassin{
    "jungle_assassin",
    {jungle_assassin_rows, palette_of(0xFF0C140C, 0xFF3A6A2A, 0xFF244418, 0xFFD8C898, 0xFFC0D0B0, 0xFFF0E020)},
    over(jungle_assassin_part, {7.5f, 6.5f})};

inline constexpr std::string_view hunter_rows[] = {
    "...ooo......",
    "..oaaao.....",
    ".oaaaaao.o..",
    ".oabbeo.oso.",
    ".oaaaao..oso",
    ".oaaaaao.oso",
    "oaaaaaaaooso",
    "oaabaaao.oso",
    "ocoaaao..oso",
    ".obbbbo.oso.",
    ".oaooao..o..",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
// The curve runs from row 2 to row 10, and its outline moves between columns 8 and 11. Column 7
// stays out because the body's outline uses it, as in row 2. This look goes to shoot(), so there
// is no point to keep in step.
inline constexpr CellRect hunter_part[] = {{8, 2, 11, 10}};
inline constexpr BuiltinLook hunter{
    "hunter",
    {hunter_rows, palette_of(0xFF101C10, 0xFF4A6A30, 0xFF2C4420, 0xFFE0C8A0, 0xFFA07848, 0xFFF0E040)},
    shoot(hunter_part)};

inline constexpr std::string_view magic_bow_scout_rows[] = {
    "...ooo......",
    "..ossso.....",
    ".ossssso.o..",
    ".ossbeo.oso.",
    "..ossso..oso",
    ".oaaaaao.oso",
    "oaaaaaaaooso",
    "oaabaaao.oso",
    "ocoaaao..oso",
    ".obbbbo.oso.",
    ".oaooao..o..",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
// From row 6 down the drawing equals hunter_rows, and the curve is in the same cells throughout,
// which is why the rect is the same. Only the head was changed.
inline constexpr CellRect magic_bow_scout_part[] = {{8, 2, 11, 10}};
inline constexpr BuiltinLook magic_bow_scout{
    "magic_bow_scout",
    {magic_bow_scout_rows, palette_of(0xFF10101C, 0xFF4A4A8A, 0xFF2C2C5A, 0xFFD8C8B0, 0xFFC0A0F0, 0xFF80F0FF)},
    shoot(magic_bow_scout_part)};

inline constexpr std::string_view masked_archer_rows[] = {
    "...ooo......",
    "..obbbo.....",
    ".obbbbbo.o..",
    ".obssseooso.",
    "..obbbo..oso",
    ".oaaaaao.oso",
    "oaaaaaaaooso",
    "oaabaaao.oso",
    "ocoaaao..oso",
    ".obbbbo.oso.",
    ".oaooao..o..",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
// Same rect as the other two drawings with a curve. In row 3 the o at column 7 closes the mask and
// the one at column 8 opens the curve, so the left edge falls between them.
inline constexpr CellRect masked_archer_part[] = {{8, 2, 11, 10}};
inline constexpr BuiltinLook masked_archer{
    "masked_archer",
    {masked_archer_rows, palette_of(0xFF1C1410, 0xFF5A3A2A, 0xFF3A2418, 0xFFE0C0A0, 0xFFB08050, 0xFFF0E040)},
    shoot(masked_archer_part)};

inline constexpr std::string_view golden_soldier_rows[] = {
    "....oo......",
    "...oeeo.....",
    "..oeeeo.....",
    "..ossso.....",
    ".ossssso....",
    ".ossbeooooo.",
    ".oasssssssso",
    "oaaaaaaaooo.",
    "oaabaaao....",
    "ocoaaao.....",
    ".obbbbo.....",
    ".oaooao.....",
    ".oaooao.....",
    "obboobbo....",
    ".oo..oo.....",
};
// A level weapon: one row of s between two rows of outline, rows 5 to 7. In row 6 the s cells run
// unbroken from column 3 to column 10, neck and weapon together, and the left edge of 6 decides
// where the part begins.
inline constexpr CellRect golden_soldier_part[] = {{6, 5, 11, 7}};
inline constexpr BuiltinLook golden_soldier{
    "golden_soldier",
    {golden_soldier_rows, palette_of(0xFF2C1C08, 0xFFD8A840, 0xFF9A7420, 0xFFFFF0B8, 0xFFFFE8A0, 0xFFF04020)},
    shoot(golden_soldier_part)};

inline constexpr std::string_view ice_assassin_rows[] = {
    "...ooo......",
    "..oaaao.....",
    ".oaaaaao....",
    ".oabbeo.....",
    ".oaaaao.....",
    ".oaaaaao....",
    "oaaaaaaao...",
    "oaabaaaao...",
    "ocoaaaooo...",
    ".obbbbooso..",
    ".oaooao.oso.",
    ".oaooao..oso",
    "obboobbo..o.",
    ".oo..oo.....",
};
inline constexpr CellRect ice_assassin_part[] = {{7, 8, 11, 12}};
// The one look here built with up(). The blade hangs down and to the right from the hand, so the
// point is in the rect's top left cell, column 7 and row 8, instead of in its bottom row.
inline constexpr BuiltinLook ice_assassin{
    "ice_assassin",
    {ice_assassin_rows, palette_of(0xFF0C1420, 0xFF5A8AC0, 0xFF3A5A88, 0xFFE0F0FF, 0xFFD8F0FF, 0xFF40F0FF)},
    up(ice_assassin_part, {7.5f, 8.5f})};

}  // namespace ovrid_gui::arts::pictures
