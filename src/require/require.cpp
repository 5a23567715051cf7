/*
 * Checks a character against an item's needs and words the refusal. A class code is split by 32
 * into a family index, and class_tier ranks the code within that family; the checks and the texts
 * both build on these two steps. requirement_text settles the class question first and looks at
 * the stats only once the class fits. It repeats the conditions of meets_requirements in its own
 * form, so a need added to one must be added to the other.
 */
#include "require/require.hpp"

#include <algorithm>

namespace ovrid_gui::require {

namespace {

constexpr std::uint8_t LAST_CLASS_CODE = 159;
constexpr std::uint8_t CODES_PER_FAMILY = 32;
constexpr std::string_view REFUSED = "无法装备：";

constexpr std::optional<ClassTier> none = std::nullopt;

// The code must be at most 159: 159 / 32 is 4, the last row, and 160 would read past the table.
const ClassFamily& family_of(std::uint8_t code) { return CLASS_TIERS[code / CODES_PER_FAMILY]; }

// Every family must have a class at tier 1, since the optional is dereferenced unchecked.
std::string tier_one_name(const ClassFamily& family) { return std::string(family.tiers[0]->name); }

// A tier without a class of its own gets a phrase built on the family's first class: "mg" at tier
// 2 gives "转职的魔剑士".
std::string class_name(const ClassFamily& family, std::uint8_t tier) {
  if (tier >= 1 && tier <= 3 && family.tiers[tier - 1]) return std::string(family.tiers[tier - 1]->name);
  return std::string(tier == 2 ? "转职" : "神转职") + "的" + tier_one_name(family);
}

template <class Strings>
std::string joined(const Strings& parts, std::string_view by) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += by;
    text += part;
  }
  return text;
}

// The comparison prevents wrap-around: needing 30 and having 50 gives 0, not 65516.
std::uint16_t missing(std::uint16_t needed, std::uint16_t have) { return needed > have ? needed - have : 0; }

}  // namespace

// Rows are found by position, as code / 32 or as the index into ClassTiers, so their order is
// fixed.
const std::array<ClassFamily, items::CLASS_FAMILIES> CLASS_TIERS{{
    {"dw", {ClassTier{0, "魔法师"}, ClassTier{16, "魔导师"}, ClassTier{30, "神导师"}}},
    {"dk", {ClassTier{32, "剑士"}, ClassTier{48, "骑士"}, ClassTier{62, "神骑士"}}},
    {"elf", {ClassTier{64, "弓箭手"}, ClassTier{80, "圣射手"}, ClassTier{78, "神射手"}}},
    {"mg", {ClassTier{96, "魔剑士"}, none, ClassTier{120, "剑圣"}}},
    {"dl", {ClassTier{128, "圣导师"}, none, none}},
}};

std::uint8_t class_tier(std::uint8_t code) {
  if (code <= LAST_CLASS_CODE) {
    const ClassFamily& family = family_of(code);
    for (std::uint8_t tier = 1; tier <= 3; ++tier) {
      if (family.tiers[tier - 1] && family.tiers[tier - 1]->code == code) return tier;
    }
  }
  // Code 112 stands in no row, but 112 % 32 is 16, so it ranks as tier 2.
  return code % CODES_PER_FAMILY != 0 ? 2 : 1;
}

bool class_fits(const ClassTiers& tiers, std::uint8_t code) {
  if (code > LAST_CLASS_CODE) return false;
  const std::uint8_t needed = tiers[code / CODES_PER_FAMILY];
  // Zero needs its own test, because every tier would pass a comparison with 0.
  return needed != 0 && class_tier(code) >= needed;
}

bool meets_requirements(const items::ItemRequirements& needs, const ovrid_client::client::OwnCharacter& own) {
  return class_fits(needs.class_tiers, own.class_byte) && own.level >= needs.level &&
         own.strength >= needs.strength && own.agility >= needs.agility && own.energy >= needs.energy &&
         own.command >= needs.command;
}

bool meets_item_requirements(const ovrid_client::client::ClientState& snapshot, std::uint8_t place_kind,
                             std::uint8_t slot, const items::ItemRecord& item,
                             const ovrid_client::client::OwnCharacter& own) {
  return meets_requirements(items::ItemTable::get_for(snapshot, item, place_kind, slot), own);
}

std::vector<std::string> class_names(const ClassTiers& tiers) {
  std::vector<std::string> names;
  if (std::ranges::all_of(tiers, [](std::uint8_t tier) { return tier == 1; })) return names;
  for (std::size_t f = 0; f < tiers.size(); ++f) {
    if (tiers[f] != 0) names.push_back(class_name(CLASS_TIERS[f], tiers[f]));
  }
  return names;
}

std::optional<std::string> requirement_text(const items::ItemRequirements& needs,
                                            const ovrid_client::client::OwnCharacter& own) {
  const std::uint8_t code = own.class_byte;
  // A code above 159 is treated like a family that may not use the item, which also avoids
  // indexing past the array.
  const std::uint8_t needed = code <= LAST_CLASS_CODE ? needs.class_tiers[code / CODES_PER_FAMILY] : 0;
  if (needed == 0) {
    if (std::ranges::all_of(needs.class_tiers, [](std::uint8_t tier) { return tier == 0; })) {
      return std::string(REFUSED) + "不能装备的物品";
    }
    return std::string(REFUSED) + "只有" + joined(class_names(needs.class_tiers), "和") + "才能使用";
  }
  if (class_tier(code) < needed) return std::string(REFUSED) + (needed == 2 ? "转职后才能使用" : "神转职后才能使用");

  struct Stat {
    std::string_view name;
    std::uint16_t missing;
  };
  // Lacking 5 levels and 40 strength gives "无法装备：等级还需 5，力量还需 40"; stats that suffice are left out.
  const std::array<Stat, 5> stats{{
      {"等级", missing(needs.level, own.level)},
      {"力量", missing(needs.strength, own.strength)},
      {"敏捷", missing(needs.agility, own.agility)},
      {"智力", missing(needs.energy, own.energy)},
      {"统率", missing(needs.command, own.command)},
  }};
  std::vector<std::string> pieces;
  for (const Stat& stat : stats) {
    if (stat.missing != 0) pieces.push_back(std::string(stat.name) + "还需 " + std::to_string(stat.missing));
  }
  if (pieces.empty()) return std::nullopt;
  return std::string(REFUSED) + joined(pieces, "，");
}

}  // namespace ovrid_gui::require
