/*
 * Maps class bytes, held items and skill numbers to sound names kept in constant arrays, so the
 * names and spans handed out stay valid for the whole run. A cry is picked here with the caller's
 * random source, while a swing returns its full list.
 */
#include "sound/character_sounds.hpp"

#include <array>

namespace ovrid_gui::sound {
namespace {

// Compared with the top three bits of the class byte, not with the whole byte.
constexpr std::uint8_t female_class = 2;
constexpr std::uint8_t dark_class = 4;

constexpr std::array<std::string_view, 2> female_screams{"pFemaleScream1.wav", "pFemaleScream2.wav"};
constexpr std::array<std::string_view, 3> male_screams{"pMaleScream1.wav", "pMaleScream2.wav", "pMaleScream3.wav"};

constexpr std::array<std::string_view, 1> bow{"eBow.wav"};
constexpr std::array<std::string_view, 1> crossbow{"eCrossbow.wav"};
constexpr std::array<std::string_view, 1> light_sword{"eSwingLightSword.wav"};
constexpr std::array<std::string_view, 2> weapon_swings{"eSwingWeapon1.wav", "eSwingWeapon2.wav"};

constexpr std::uint8_t bow_group = 4;

// Indexes 7 and 15 of the group count neither as bow nor as crossbow, so swing_sound treats them
// like any other item.
bool is_bow(std::optional<ItemCode> item) {
  if (!item || item->group != bow_group) return false;
  const std::uint8_t index = item->index;
  return index <= 6 || index == 17 || index == 20 || index == 21 || index == 22;
}

// Open at the top: 23 and all higher indexes count as crossbows. An index added to is_bow from
// that range would have to be taken out here.
bool is_crossbow(std::optional<ItemCode> item) {
  if (!item || item->group != bow_group) return false;
  const std::uint8_t index = item->index;
  return (index >= 8 && index <= 14) || index == 16 || index == 18 || index == 19 || index >= 23;
}

struct SkillSound {
  std::uint8_t skill;
  std::string_view name;
};
// The skills with a sound, by number; the others are silent.
constexpr std::array<SkillSound, 45> skill_sounds{{
    {1, "pHeartBeat.wav"},
    {2, "eMeteorite.wav"},
    {3, "eThunder.wav"},
    {4, "eMeteorite.wav"},
    {5, "sFlame.wav"},
    {6, "sMagic.wav"},
    {7, "sIce.wav"},
    {8, "sTornado.wav"},
    {9, "sEvil.wav"},
    {10, "sHellFire.wav"},
    {11, "sMagic.wav"},
    {12, "sAquaFlash.wav"},
    {13, "eExplosion.wav"},
    {14, "eExplosion.wav"},
    {16, "eSoulBarrier.wav"},
    {17, "sMagic.wav"},
    {19, "sKnightSkill1.wav"},
    {20, "sKnightSkill2.wav"},
    {21, "sKnightSkill3.wav"},
    {22, "sKnightSkill4.wav"},
    {23, "sKnightSkill4.wav"},
    {26, "sKnightDefense.wav"},
    {27, "sKnightDefense.wav"},
    {28, "sKnightDefense.wav"},
    {30, "sKnightDefense.wav"},
    {31, "sKnightDefense.wav"},
    {32, "sKnightDefense.wav"},
    {33, "sKnightDefense.wav"},
    {34, "sKnightDefense.wav"},
    {35, "sKnightDefense.wav"},
    {36, "sKnightDefense.wav"},
    {40, "eHellFire2_2.wav"},
    {41, "sKnightSkill4.wav"},
    {42, "eRageBlow_1.wav"},
    {43, "sKnightSkill2.wav"},
    {48, "eSwellLife.wav"},
    {51, "eIceArrow.wav"},
    {52, "eBow.wav"},
    {56, "sKnightSkill4.wav"},
    {58, "eHellFire2_1.wav"},
    {60, "sDarkSpear.wav"},
    {61, "eFirebust.wav"},
    {63, "eSummon.wav"},
    {64, "sDarkCritical.wav"},
    {65, "sDarkElecSpike.wav"},
}};
// Strictly ascending order rules out duplicates, of which skill_sound would only ever find the
// first. It also makes the first and last entries enough to check the range.
static_assert([] {
  for (std::size_t i = 1; i < skill_sounds.size(); ++i) {
    if (skill_sounds[i - 1].skill >= skill_sounds[i].skill) return false;
  }
  return skill_sounds.front().skill >= 1 && skill_sounds.back().skill <= 65;
}(), "ascending skill numbers 1 to 65, each once");

}  // namespace

// Riding is decided first, so a rider's class plays no part. The class sits in the top three bits:
// 0x40 >> 5 is 2, the female screams, and 0x80 >> 5 is 4. For class 4, draws 0 to 3 give the dark
// cry and draw 4 falls through to the male screams, as do all other classes.
std::optional<std::string_view> pain_sound(std::uint8_t class_byte, bool riding, RandomSource& random) {
  if (riding) return random.below(6) == 0 ? std::optional<std::string_view>("pWpain2.wav") : std::nullopt;
  const auto class_code = static_cast<std::uint8_t>(class_byte >> 5);
  if (class_code == female_class) return pick_random(female_screams, random);
  if (class_code == dark_class && random.below(5) < 4) return "pDarkPain.wav";
  return pick_random(male_screams, random);
}

// The order matters: a bow counts only in the left hand and a crossbow only in the right, and both
// win over whatever the other hand holds. A bow in the right hand alone gets the common weapon
// swings; two empty hands give an empty span.
std::span<const std::string_view> swing_sound(std::optional<ItemCode> right, std::optional<ItemCode> left) {
  if (is_bow(left)) return bow;
  if (is_crossbow(right)) return crossbow;
  if (right) {
    const bool light = *right == ItemCode{0, 10} || *right == ItemCode{3, 0};
    return light ? std::span<const std::string_view>(light_sword) : std::span<const std::string_view>(weapon_swings);
  }
  if (left) return weapon_swings;
  return {};
}

// A number missing from the table, such as 15 or 18, runs through the loop and gives none.
std::optional<std::string_view> skill_sound(std::uint8_t skill) {
  for (const SkillSound& entry : skill_sounds) {
    if (entry.skill == skill) return entry.name;
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::sound
