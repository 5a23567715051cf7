/*
 * Defines looks for standing figures as compile-time constants, each a set of text rows followed
 * by a look that joins its name, the rows and six colours. The last value is std::nullopt in every
 * look here, so none carries a move and there are no part rects to keep in step with the drawings.
 * Rows can therefore be shifted or redrawn freely, as long as the rows of one figure keep the same
 * length. Many figures repeat whole blocks of rows from one another, but each has its own copy.
 */
#pragma once
// Built-in looks: npcs. Our own drawings.

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts::pictures {

// The c cells serve for skin and for the apron: in row 8, ".ococccoco.", columns 2 and 8 are the
// hands and 4 to 6 the apron. One palette change affects both.
inline constexpr std::string_view ysa_rows[] = {
    "....ooo....",
    "...obbbo...",
    "..obbbbbo..",
    "..obbceco..",
    "..obbccco..",
    "..obbacao..",
    ".oaaaaaaao.",
    ".oaacccaao.",
    ".ococccoco.",
    "..oacccao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
// std::nullopt fills the place where a look with a move has the result of a call such as lunge().
// It must be written out as an empty optional, and its name reaches this header through the
// include above.
inline constexpr BuiltinLook ysa{
    "ysa",
    {ysa_rows, palette_of(0xFF1C1410, 0xFFB04848, 0xFF7A2C2C, 0xFFF0D0B0, 0xFFF0E8D8, 0xFF402020)},
    std::nullopt};

// The b cells that frame the face go on into row 5, below the chin, where they lie over the a of
// the body. They share their colour with the cap, the belt and the feet.
inline constexpr std::string_view gorm_rows[] = {
    "...ooo....",
    "..obbbo...",
    ".obcccco..",
    ".obcceco..",
    ".obbbbbo..",
    ".oabbbao..",
    "oaacccaao.",
    "oaacccaao.",
    "ococccoco.",
    ".obbbboo..",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
inline constexpr BuiltinLook gorm{
    "gorm",
    {gorm_rows, palette_of(0xFF1C1410, 0xFF7A5A3A, 0xFF4A3420, 0xFFE8C8A0, 0xFFC8C0B8, 0xFF202028)},
    std::nullopt};

// The hat widens downwards, with 1, 2, 4 and 6 cells of b in rows 1 to 4. In the robe, b is a fold
// that moves from column 5 to column 6 between rows 9 and 10, following the hem as it spreads to
// the right.
inline constexpr std::string_view tevi_rows[] = {
    "......o....",
    ".....obo...",
    "....obbo...",
    "...obbbbo..",
    "..obbbbbbo.",
    ".oaaccecao.",
    ".oaacccaao.",
    ".ocaaaaaco.",
    "..oaabaao..",
    ".oaaabaaao.",
    ".oaaaabaaao",
    "oaaaaabaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook tevi{
    "tevi",
    {tevi_rows, palette_of(0xFF10101C, 0xFF3A4A9A, 0xFF242E68, 0xFFE8D0B0, 0xFFD0D8F0, 0xFF202028)},
    std::nullopt};

// The first five rows are those of ysa_rows. The drawing changes from row 5 on, where the hair is
// one cell of b and the body has no apron.
inline constexpr std::string_view rosa_rows[] = {
    "....ooo....",
    "...obbbo...",
    "..obbbbbo..",
    "..obbceco..",
    "..obbccco..",
    "..obaaaao..",
    ".oaaaaaaao.",
    ".oaabaaaao.",
    ".ocoaaaoco.",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook rosa{
    "rosa",
    {rosa_rows, palette_of(0xFF1C1410, 0xFFE080A0, 0xFFA04870, 0xFFF8E0C8, 0xFFF8E8F0, 0xFF202028)},
    std::nullopt};

// The b cells at the left in rows 6 to 8 are a load on the back. They take the first columns, so
// the body stands one column further right than in gorm_rows.
inline constexpr std::string_view aldric_rows[] = {
    ".....oo...",
    "....obbo..",
    "...obbbbo.",
    "..obbbbbbo",
    "...occeco.",
    ".oooccco..",
    "obbaaaaao.",
    "obaaaaaaao",
    "obaabaaaao",
    ".ocoaaaoco",
    "..obbbboo.",
    "..oaooao..",
    "..oaooao..",
    ".obboobbo.",
    "..oo..oo..",
};
inline constexpr BuiltinLook aldric{
    "aldric",
    {aldric_rows, palette_of(0xFF1C1410, 0xFF6A7A3A, 0xFF444E24, 0xFFE8C8A0, 0xFFD0C090, 0xFF202028)},
    std::nullopt};

// The last nine rows equal the last nine of aldric_rows. With no hat the drawing is one row
// shorter, so the same body starts at row 5 here and at row 6 there.
inline constexpr std::string_view brom_rows[] = {
    "....ooo...",
    "...occco..",
    "..occcceo.",
    "...obbeo..",
    ".ooobbbo..",
    "obbaaaaao.",
    "obaaaaaaao",
    "obaabaaaao",
    ".ocoaaaoco",
    "..obbbboo.",
    "..oaooao..",
    "..oaooao..",
    ".obboobbo.",
    "..oo..oo..",
};
inline constexpr BuiltinLook brom{
    "brom",
    {brom_rows, palette_of(0xFF1C1410, 0xFFA07A30, 0xFF6A5020, 0xFFD8B890, 0xFFF0E8D0, 0xFF202028)},
    std::nullopt};

// Just two cells are s, column 7 in rows 9 and 10, hanging below the hand in row 8. The palette's
// colour for s shows nowhere else on this figure, so it can be changed without touching the rest.
inline constexpr std::string_view vault_keeper_rows[] = {
    "...ooo....",
    "..occco...",
    ".occccco..",
    ".occceo...",
    "..occco...",
    ".oaaaaao..",
    "oaaaaaaao.",
    "oaabaaaao.",
    "ocoaaaoco.",
    ".obbbboso.",
    ".oaooaoso.",
    ".oaooaoo..",
    "obboobbo..",
    ".oo..oo...",
};
inline constexpr BuiltinLook vault_keeper{
    "vault_keeper",
    {vault_keeper_rows, palette_of(0xFF1C1410, 0xFF4A5A7A, 0xFF2C3A54, 0xFFE8C8A0, 0xFFE8D060, 0xFF202028)},
    std::nullopt};

// The hat gives this drawing 15 rows, one more than vault_keeper_rows, while the upper body is the
// same. Code that places figures by their feet has to go by the row count and not assume a fixed
// height.
inline constexpr std::string_view pet_trainer_rows[] = {
    "....oo....",
    "...obbo...",
    "..obbbbo..",
    ".obbbbbbo.",
    "..occeco..",
    "..occco...",
    ".oaaaaao..",
    "oaaaaaaao.",
    "oaabaaaao.",
    "ocoaaaoco.",
    ".obbbboo..",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
inline constexpr BuiltinLook pet_trainer{
    "pet_trainer",
    {pet_trainer_rows, palette_of(0xFF1C1410, 0xFF5A8A4A, 0xFF3A5A30, 0xFFE8C8A0, 0xFFC8B890, 0xFF202028)},
    std::nullopt};

// In row 3 the c cells run on to column 8, where the row above already has its outline, so the
// face sticks out by one cell. The second o at column 8 in row 4 closes it from below.
inline constexpr std::string_view miriel_rows[] = {
    "....ooo....",
    "...obbbo...",
    "..obbbbbo..",
    "..obccecco.",
    "...occcoo..",
    "..oaaaaao..",
    ".oaaaaaaao.",
    ".oaabaaaao.",
    ".ocoaaaoco.",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook miriel{
    "miriel",
    {miriel_rows, palette_of(0xFF101C14, 0xFF60B080, 0xFF3A7A54, 0xFFF8E8D0, 0xFFE0F0E8, 0xFF208040)},
    std::nullopt};

// Head and beard are the rows of gorm_rows. The two s cells in row 6, columns 7 and 8, rest on the
// shoulder, and the additional o in row 5 is their upper outline.
inline constexpr std::string_view bohn_rows[] = {
    "...ooo....",
    "..obbbo...",
    ".obcccco..",
    ".obcceco..",
    ".obbbbbo..",
    ".oabbbaoo.",
    "oaaaaaasso",
    "oaabaaaao.",
    "ocoaaaoco.",
    ".obbbboo..",
    ".oaooao...",
    ".oaooao...",
    "obboobbo..",
    ".oo..oo...",
};
inline constexpr BuiltinLook bohn{
    "bohn",
    {bohn_rows, palette_of(0xFF1C1410, 0xFF8A6A4A, 0xFF5A4430, 0xFFF0D0A8, 0xFFC0C0C8, 0xFF202028)},
    std::nullopt};

// The b cells hanging at the left join the belt in row 9, "obbbbbbboo.", as one run. The last
// eight rows are also used by guild_master_rows and beltrane_rows.
inline constexpr std::string_view morvan_rows[] = {
    ".....ooo...",
    "....ossso..",
    "...ossssso.",
    "...ossbeo..",
    ".oo.ossso..",
    "obboaaaaao.",
    "obbaaaaaaao",
    "obbaabaaaao",
    "obbcoaaaoco",
    "obbbbbbboo.",
    "obbbaooao..",
    "obboaooao..",
    ".oobboobbo.",
    "...oo..oo..",
};
inline constexpr BuiltinLook morvan{
    "morvan",
    {morvan_rows, palette_of(0xFF1C1410, 0xFF6A4A8A, 0xFF44305A, 0xFFE8C8A0, 0xFFD0D0E0, 0xFFF04040)},
    std::nullopt};

// The smallest grid in this header, 10 by 10. The body follows goblin_rows without the club, which
// is why neither the rows above the head nor a part rect is needed.
inline constexpr std::string_view chaos_goblin_rows[] = {
    "....ooo...",
    "..ooaaao..",
    ".ocaaaaao.",
    ".oaaaaeao.",
    ".oaaaaao..",
    "ocoaaao...",
    ".oobbbo...",
    "..oaoao...",
    ".obbobbo..",
    "..oo.oo...",
};
inline constexpr BuiltinLook chaos_goblin{
    "chaos_goblin",
    {chaos_goblin_rows, palette_of(0xFF140C14, 0xFF8A5AA0, 0xFF5A3A6A, 0xFFE0D0A0, 0xFFC8C0D0, 0xFFF0E040)},
    std::nullopt};

// Wears the hat of tevi_rows, the same five rows, but shows bare c at the neck in row 6 and has a
// plain robe without the fold.
inline constexpr std::string_view dafi_rows[] = {
    "......o....",
    ".....obo...",
    "....obbo...",
    "...obbbbo..",
    "..obbbbbbo.",
    "...occeco..",
    "..oacccao..",
    ".oaaaaaaao.",
    ".oaabaaaao.",
    ".ocoaaaoco.",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook dafi{
    "dafi",
    {dafi_rows, palette_of(0xFF140C18, 0xFF8A3AA0, 0xFF5A2468, 0xFFF8E0C8, 0xFFE8D8F0, 0xFF202028)},
    std::nullopt};

// From row 7 down this is the lower body of ysa_rows, apron included. The taller hair adds a row
// above it, so the same cells have a row index higher by one.
inline constexpr std::string_view mela_rows[] = {
    ".....oo....",
    "....obbo...",
    "...obbbbo..",
    "..obbbbbo..",
    "..obbceco..",
    "...occco...",
    "..oaaaaao..",
    ".oaaaaaaao.",
    ".oaacccaao.",
    ".ococccoco.",
    "..oacccao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook mela{
    "mela",
    {mela_rows, palette_of(0xFF1C1410, 0xFFC08A40, 0xFF8A5A24, 0xFFF8E0C0, 0xFFF8F0E0, 0xFF202028)},
    std::nullopt};

// The staff is the s in column 9, rows 2 to 5, with an o on each side. At column 8 that o is also
// the outline of the head, so the two share a cell and cannot be moved apart without widening the
// grid.
inline constexpr std::string_view kilara_rows[] = {
    "....ooo....",
    "...obbbo.o.",
    "..obbbbboso",
    "..obbcecoso",
    "..obbcccoso",
    "..obbacaoso",
    ".oaaaaaaao.",
    ".oaabaaaao.",
    ".ocoaaaoco.",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook kilara{
    "kilara",
    {kilara_rows, palette_of(0xFF1C1410, 0xFF4A6AA0, 0xFF2C4470, 0xFFF8E0C8, 0xFFD8E0F0, 0xFF202028)},
    std::nullopt};

// The wing at the left is s and swells and shrinks over rows 3 to 8 with 2, 3, 4, 4, 3 and 2
// cells. The ring above the head is e, as is the eye in row 4, so both change colour together.
inline constexpr std::string_view archangel_messenger_rows[] = {
    "........ooo...",
    ".......oeeeo..",
    ".oo.....ooo...",
    "osso...obbbo..",
    "ossso.obbceco.",
    "osssso.occco..",
    ".ossssoaaaaao.",
    "..osssaaaaaaao",
    "...ossaabaaaao",
    "....oocoaaaoco",
    "......obbbboo.",
    "......oaooao..",
    "......oaooao..",
    ".....obboobbo.",
    "......oo..oo..",
};
inline constexpr BuiltinLook archangel_messenger{
    "archangel_messenger",
    {archangel_messenger_rows, palette_of(0xFF1C1C24, 0xFFE8E8F0, 0xFFA8B0C8, 0xFFF8E8D0, 0xFFFFFFFF, 0xFFF0D040)},
    std::nullopt};

// The e cells in rows 1 and 2 are a crest, two and then three wide, over a helmet of s. The same s
// returns in row 6 at the collar.
inline constexpr std::string_view guild_master_rows[] = {
    "......oo...",
    ".....oeeo..",
    "....oeeeo..",
    "....ossso..",
    "...ossssso.",
    ".ooossbeo..",
    "obboasssao.",
    "obbaaaaaaao",
    "obbaabaaaao",
    "obbcoaaaoco",
    "obbbbbbboo.",
    "obbbaooao..",
    "obboaooao..",
    ".oobboobbo.",
    "...oo..oo..",
};
inline constexpr BuiltinLook guild_master{
    "guild_master",
    {guild_master_rows, palette_of(0xFF1C1410, 0xFFA03030, 0xFF6A1C1C, 0xFFF0D0A8, 0xFFE0D8C8, 0xFFF0D040)},
    std::nullopt};

// Uses the wing of archangel_messenger_rows with the same cell counts, but one row higher, in rows
// 2 to 7. The long gown needs more width at the hem, so the grid is 16 columns against 14.
inline constexpr std::string_view archangel_rows[] = {
    ".........ooo....",
    ".oo.....oeeeo...",
    "osso.....ooo....",
    "ossso...obbbo...",
    "osssso.obbceco..",
    ".osssso.occco...",
    "..osssooaaaaao..",
    "...ossoaaaaaaao.",
    "....oooaabaaaao.",
    "......ocoaaaoco.",
    ".......oabbbao..",
    "......oaaaaaaao.",
    "......oaaaaaaao.",
    ".....oaaaaaaaaao",
    "......ooooooooo.",
};
inline constexpr BuiltinLook archangel{
    "archangel",
    {archangel_rows, palette_of(0xFF1C1C24, 0xFFF0F0F8, 0xFFB8C0D8, 0xFFF8E8D0, 0xFFFFFFFF, 0xFFF0D040)},
    std::nullopt};

// The crown has three points: o in row 0 at columns 3, 5 and 7, with an e under each, and then a
// full band of five e. Together with the eye in row 3 that makes nine e cells in one colour.
inline constexpr std::string_view wenda_rows[] = {
    "...o.o.o...",
    "..oeoeoeo..",
    "..oeeeeeo..",
    "..occceo...",
    "...occco...",
    "..oaaaaao..",
    ".oaaaaaaao.",
    ".oaabaaaao.",
    ".ocoaaaoco.",
    "..oabbbao..",
    ".oaaaaaaao.",
    ".oaaaaaaao.",
    "oaaaaaaaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook wenda{
    "wenda",
    {wenda_rows, palette_of(0xFF1C1410, 0xFF60A0C0, 0xFF3A6A88, 0xFFF8E0C8, 0xFFF0F0F8, 0xFFF0C040)},
    std::nullopt};

// The beard is the b in rows 4 and 5. In row 5, "obboabbbao.", the b at columns 1 and 2 belongs to
// what hangs at the back and the b at 5 to 7 to the beard, so the two cannot be coloured apart.
inline constexpr std::string_view beltrane_rows[] = {
    ".....ooo...",
    "....obbbo..",
    "...obcccco.",
    "...obcceco.",
    ".ooobbbbbo.",
    "obboabbbao.",
    "obbaaaaaaao",
    "obbaabaaaao",
    "obbcoaaaoco",
    "obbbbbbboo.",
    "obbbaooao..",
    "obboaooao..",
    ".oobboobbo.",
    "...oo..oo..",
};
inline constexpr BuiltinLook beltrane{
    "beltrane",
    {beltrane_rows, palette_of(0xFF1C1410, 0xFF7A3A5A, 0xFF4A243A, 0xFFF0D0A8, 0xFFE0C0D0, 0xFF202028)},
    std::nullopt};

// The hood leaves no bare face: row 3 has b, b and e inside it, and c appears just twice, for the
// hands in row 6. The last six rows are those of tevi_rows.
inline constexpr std::string_view colvern_rows[] = {
    "....ooo....",
    "...oaaao...",
    "..oaaaaao..",
    "..oabbeao..",
    ".oaaaaaaao.",
    ".oaaabaaao.",
    ".ocaaaaaco.",
    "..oaabaao..",
    ".oaaabaaao.",
    ".oaaaabaaao",
    "oaaaaabaaao",
    ".ooooooooo.",
};
inline constexpr BuiltinLook colvern{
    "colvern",
    {colvern_rows, palette_of(0xFF100C10, 0xFF6A6A6A, 0xFF444444, 0xFFE0C8A8, 0xFFD0D0D0, 0xFF40A0F0)},
    std::nullopt};

}  // namespace ovrid_gui::arts::pictures
