#pragma once
// The pictures that figures are drawn with besides the monster looks: the class figures and their
// palettes, wings and cape, the pictures lying on the ground, the quest weapon, the soul wisp, the
// fallback figures and the merle. Drawn at 2 points per cell unless the caller says otherwise.

#include <array>
#include <cstdint>
#include <string_view>

#include "arts/look/picture.hpp"

namespace ovrid_gui::arts {

using Picture10 = std::array<std::string_view, 10>;
using Picture8 = std::array<std::string_view, 8>;

// By class index: the class byte shifted right by 5, at most 4.
inline constexpr std::array<Picture10, 5> CLASS_FIGURES{{
    {"....oo....", "...obbo...", ".obbbbbbo.", "..oseseo..", "...osso...", "..oaaaao..", "oaoaaaaoao", "osoaccaoso",
     "..oaaaao..", ".oaaaaaao."},
    {"...occo...", "..oaaaao..", "..oseseo..", "..oassao..", "...oaao...", ".oaaaaaao.", "oaoaaaaoao", "osoabbaoso",
     "..oaooao..", "..ob..bo.."},
    {"..ob..bo..", "..ob..bo..", ".ocbccbco.", "socsesecos", ".occsscco.", ".ocaaaaco.", "oaoaaaaoao", "osoabbaoso",
     ".oaaaaaao.", "..os..so.."},
    {"...oooo...", "..obbbbo..", "..occcco..", "..oseseo..", "...osso...", "..obaabo..", "oaoabbaoao", "osobaaboso",
     "..oaooao..", "..ob..bo.."},
    {"..c.cc.c..", "..occcco..", "..oseseo..", "..osssso..", "...osso...", ".obaaaabo.", "oaobaaboao", "osoaccaoso",
     "..oaooao..", "..ob..bo.."},
}};

[[nodiscard]] constexpr std::size_t class_index(std::uint8_t class_byte) {
  return class_byte >> 5 < 4 ? class_byte >> 5 : 4;
}

// Entries 0 to 4 by class index; 5 to 9 the same with a red outline, for outlaws.
inline constexpr std::array<Palette, 10> CLASS_PALETTES{{
    palette_of(0xFF1C1410, 0xFF3C64D0, 0xFF1E2C6C, 0xFFE8C848, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFA8B0BC, 0xFF50586A, 0xFFD03838, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFE870A0, 0xFFB02860, 0xFFF0D468, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFD07A30, 0xFF4A2C18, 0xFFEEE4CC, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF7A44B8, 0xFF34204E, 0xFFF0C030, 0xFFF0C090, 0xFF202028),
    palette_of(0xFFE02828, 0xFF3C64D0, 0xFF1E2C6C, 0xFFE8C848, 0xFFF0C090, 0xFF202028),
    palette_of(0xFFE02828, 0xFFA8B0BC, 0xFF50586A, 0xFFD03838, 0xFFF0C090, 0xFF202028),
    palette_of(0xFFE02828, 0xFFE870A0, 0xFFB02860, 0xFFF0D468, 0xFFF0C090, 0xFF202028),
    palette_of(0xFFE02828, 0xFFD07A30, 0xFF4A2C18, 0xFFEEE4CC, 0xFFF0C090, 0xFF202028),
    palette_of(0xFFE02828, 0xFF7A44B8, 0xFF34204E, 0xFFF0C030, 0xFFF0C090, 0xFF202028),
}};
inline constexpr std::size_t OUTLAW_PALETTES = 5;

// Left out of a class figure while a staff pose is raised.
inline constexpr std::array<Cell, 2> WEAPON_HAND_CELLS{{{8, 7}, {9, 7}}};

// The overlays drawn behind a figure.
struct WingPictures {
  std::array<std::string_view, 5> small;
  std::array<std::string_view, 6> wide;
  std::array<std::string_view, 8> great;
  std::array<std::string_view, 6> cape;
};
inline constexpr WingPictures WING_PICTURES{
    {"oo..........oo", "oaoo......ooao", "oaaao....oaaao", ".obbo....obbo.", "..oo......oo.."},
    {"oo..............oo", "oaoo..........ooao", "oaaaoo......ooaaao", ".obaaao....oaaabo.", "..obbo......obbo..",
     "...oo........oo..."},
    {"o..................o", "oaoo............ooao", "oaaaoo........ooaaao", "obaaaao......oaaaabo",
     ".obbaaao....oaaabbo.", "..obbbao....oabbbo..", "...oobbo....obboo...", ".....oo......oo....."},
    {"..oaaaaaao..", ".oaaaaaaaao.", ".oabaaaabao.", "oaabaaaabaao", "oabaaaaaabao", "oooooooooooo"},
};
inline constexpr std::array<Palette, 3> SMALL_WING_PALETTES{{
    palette_of(0xFF1C1410, 0xFFC8F0B0, 0xFF78C068, 0xFF78C068, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFF4F4FF, 0xFFB8C8E8, 0xFFB8C8E8, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF483048, 0xFF8A2A2A, 0xFF8A2A2A, 0xFFF0C090, 0xFF202028),
}};
inline constexpr std::array<Palette, 4> WIDE_WING_PALETTES{{
    palette_of(0xFF1C1410, 0xFFE8F8D0, 0xFF9ED870, 0xFF9ED870, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF9C88E8, 0xFF5040A8, 0xFF5040A8, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFD86030, 0xFF7A2818, 0xFF7A2818, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF403848, 0xFF7A3AA8, 0xFF7A3AA8, 0xFFF0C090, 0xFF202028),
}};
inline constexpr std::array<Palette, 4> GREAT_WING_PALETTES{{
    palette_of(0xFF1C1410, 0xFFE8C860, 0xFF3878C8, 0xFF3878C8, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF88E0F0, 0xFF3858B8, 0xFF3858B8, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFFF8D0F0, 0xFF60C0A0, 0xFF60C0A0, 0xFFF0C090, 0xFF202028),
    palette_of(0xFF1C1410, 0xFF282028, 0xFFC83028, 0xFFC83028, 0xFFF0C090, 0xFF202028),
}};
inline constexpr Palette CAPE_PALETTE =
    palette_of(0xFF1C1410, 0xFFB02838, 0xFF601420, 0xFF601420, 0xFFF0C090, 0xFF202028);

// The wisp of a dead own character; the tile-mark blob has the same rows.
inline constexpr Picture8 SOUL_PICTURE{".a.....a..", "....oo....", "..ooaao.a.", ".oaabaaoo.",
                                       "oaaaaaabao", ".oabaaaao.", "a.ooaaoo..", "....oo...a"};
inline constexpr Palette SOUL_PALETTE =
    palette_of(0xFF0C1848, 0xFF2850B8, 0xFF5088E8, 0xFF5088E8, 0xFFF0C090, 0xFF202028);
inline constexpr Palette TILE_MARK_PALETTE =
    palette_of(0xFF380810, 0xFF821022, 0xFFB03044, 0xFFB03044, 0xFFF0C090, 0xFF202028);

// Lying on the ground.
inline constexpr Picture8 MONEY_PICTURE{"........", "..oooo..", ".oaaaao.", "oaabbaao",
                                        "oabaabao", "oaabbaao", ".oaaaao.", "..oooo.."};
inline constexpr Picture8 ITEM_PICTURE{"........", "........", ".oooooo.", "oaaaaaao",
                                       "obbbbbbo", "oaabbaao", "oaaaaaao", "oooooooo"};
// The quest weapon on the ground by its level, and over its holder by its kind: level 0 (kind 1),
// the other levels (any other kind), level 2 (kind 3).
inline constexpr std::array<Picture8, 3> QUEST_WEAPON_PICTURES{{
    {"..oeeo..", "..oeeo..", "...ao...", "...ao...", "...ao...", "...ao...", "...bo...", "...oo..."},
    {"...oo...", "...ao...", "...ao...", "...ao...", "...ao...", ".eeeeee.", "...bo...", "...oo..."},
    {"........", "oo....oo", ".oo..oo.", "..oaao..", "eeeaaeee", "...ao...", "...bo...", "...oo..."},
}};
inline constexpr Palette MONEY_PALETTE =
    palette_of(0xFF1C1410, 0xFFF0C830, 0xFFA07810, 0xFFA07810, 0xFFF0C090, 0xFF202028);
inline constexpr Palette ITEM_PALETTE =
    palette_of(0xFF1C1410, 0xFF8B5A2B, 0xFFD8B040, 0xFFD8B040, 0xFFF0C090, 0xFF202028);
inline constexpr Palette QUEST_WEAPON_PALETTE =
    palette_of(0xFF1C1410, 0xFFF0D050, 0xFF8A5A20, 0xFF8A5A20, 0xFFF0C090, 0xFF80E8FF);

// Figures for monsters, pets and NPCs without a look, and for the castle gate and statues.
struct FallbackPictures {
  Picture8 monster;
  Picture8 pet;
  Picture8 npc;
  Picture10 gate;
  Picture10 statue;
};
inline constexpr FallbackPictures FALLBACK_PICTURES{
    {".o....o.", ".ao..oa.", ".oaaaao.", "oaeaaeao", "oaaaaaao", "oaabbaao", ".oaaaao.", "o.o..o.o"},
    {"....o...", "..oaao..", ".oaaaao.", "oaeaaeao", "oaeaaeao", "obaaaabo", ".oaaaao.", "..oooo.."},
    {"..obbo..", ".obbbbo.", ".osssso.", ".oseseo.", ".oaaaao.", "oaaaaaao", "oaaaaaao", ".oooooo."},
    {"oooooooooo", "oaabaabaao", "oaabaabaao", "oeeeeeeeeo", "oaabaabaao", "oaabaabaao", "oaabaabaao",
     "oeeeeeeeeo", "oaabaabaao", "oooooooooo"},
    {"...oo...", "..oaao..", ".oabaao.", ".oaabao.", "oaaaabao", "oabaaaao", "oaabaaao", ".oaaaao.", ".oeeeeo.",
     "oeeeeeeo"},
};
inline constexpr Palette MONSTER_PALETTE =
    palette_of(0xFF1C1410, 0xFFA04068, 0xFF582038, 0xFF582038, 0xFFF0C090, 0xFFF0E040);
// Summoned monsters wear it with their own look too.
inline constexpr Palette SUMMON_PALETTE =
    palette_of(0xFF1C1410, 0xFF8858D0, 0xFF3C2468, 0xFF3C2468, 0xFFD8C8F4, 0xFFF0E040);
inline constexpr Palette PET_PALETTE =
    palette_of(0xFF1C2C5C, 0xFF70B8F8, 0xFFF898B8, 0xFFF898B8, 0xFFF0C090, 0xFF1C2C5C);
inline constexpr Palette NPC_PALETTE =
    palette_of(0xFF1C1410, 0xFF40A060, 0xFF6040A0, 0xFF6040A0, 0xFFF0C090, 0xFF202028);
inline constexpr Palette GATE_PALETTE =
    palette_of(0xFF1C1410, 0xFF7A4A26, 0xFF523018, 0xFF523018, 0xFFF0C090, 0xFF787884);
inline constexpr Palette STATUE_PALETTE =
    palette_of(0xFF1C1410, 0xFF90E0F8, 0xFFF0FFFF, 0xFFF0FFFF, 0xFFF0C090, 0xFF605C68);

inline constexpr Picture8 MERLE_PICTURE{"o......o", "ao....oa", "aao..oaa", ".aaoboae",
                                        "..obbbo.", "...oao..", "....o...", "........"};
inline constexpr Palette MERLE_PALETTE =
    palette_of(0xFF0C0A14, 0xFF302C48, 0xFF605888, 0xFF605888, 0xFFF0C090, 0xFFF0C030);

}  // namespace ovrid_gui::arts
