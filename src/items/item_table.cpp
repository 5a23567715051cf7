/*
 * Works out what an item asks of its wearer from its table entry and its own bytes, and holds the
 * built-in table. The first use of that table decodes the embedded data; a failure leaves an empty
 * table and a stored error. get_for looks up the pet level, get picks the built-in table,
 * requirements finds the entry and requirements_of does the sums. These run in signed 64 bits and
 * are clamped to 0 to 65535 at the end, so steps in between may leave that range.
 */
#include "items/item_table.hpp"

#include <algorithm>
#include <mutex>

#include "items/built_in_data.hpp"
#include "items/item_bytes.hpp"
#include "items/item_data_key.hpp"
#include "ovrid_client/data/skills.hpp"

namespace ovrid_gui::items {

namespace {

// Items whose excellent bits are no excellent options (wings, capes and the like).
constexpr std::array<ItemCode, 14> EXCELLENT_PLAIN_CODES{{
    {0, 19}, {2, 13}, {4, 18}, {5, 10}, {12, 3}, {12, 4}, {12, 5}, {12, 6},
    {12, 40}, {12, 41}, {12, 42}, {12, 43}, {12, 44}, {13, 30},
}};
// Items of the excellent bonus that are not asked for 20 more levels.
constexpr std::array<ItemCode, 5> NO_LEVEL_BONUS_CODES{{{0, 22}, {0, 23}, {2, 14}, {4, 21}, {5, 12}}};
// Indexed by harmony level, 0 to 13; apply_harmony uses the last value for levels 14 and 15, which
// the four-bit field can also hold.
constexpr std::array<std::uint16_t, 14> HARMONY_REQUIREMENT_CUT{6, 8, 10, 12, 14, 16, 20, 23, 26, 29, 32, 35, 37, 40};

constexpr ItemCode BOLTS{4, 7};
constexpr ItemCode ARROWS{4, 15};
constexpr ItemCode TRANSFORMATION_RING{13, 10};
constexpr ItemCode MERLE_CLAW{13, 5};
constexpr ItemCode COMMAND_ITEM{14, 127};
constexpr ItemCode SUMMON_ORB{12, 11};
constexpr std::uint8_t FIRST_SUMMON_SKILL = 30;
constexpr std::uint8_t LAST_SUMMON_ORB_LEVEL = 6;

constexpr std::int64_t EXCELLENT_BONUS = 25;
constexpr std::int64_t EXCELLENT_LEVEL_BONUS = 20;
// The base of 20 is added after this cap, and 65515 + 20 is exactly STAT_MAX.
constexpr std::int64_t MAX_ENERGY_BEFORE_BASE = 65515;
constexpr std::int64_t STAT_MAX = 65535;

template <std::size_t N>
bool listed(const std::array<ItemCode, N>& codes, ItemCode code) {
  return std::ranges::find(codes, code) != codes.end();
}

std::uint16_t clamp_stat(std::int64_t value) { return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, STAT_MAX)); }

// Levels asked per item level, by group and index.
std::int64_t level_step(ItemCode code) {
  switch (code.group) {
    case 12:
      if (code.index >= 3 && code.index <= 6) return 5;
      return code.index <= 2 ? 4 : 0;
    case 13: return code.index == 0 ? 0 : 4;
    case 14:
    case 15: return 4;
    default: return 0;
  }
}

bool gets_level_bonus(ItemCode code) {
  if (listed(NO_LEVEL_BONUS_CODES, code)) return false;
  // These pieces go without the 20 extra levels only; EXCELLENT_BONUS still raises their strength,
  // agility and energy.
  return !(code.group >= 7 && code.group <= 11 && code.index >= 29 && code.index <= 33);
}

std::int64_t required_level(const ItemEntry& entry, ItemCode code, std::int64_t level, bool bonus) {
  // Ignores the table entry, so it must come before the test for 0: 20 up to item level 2, 50 from
  // level 3, and 20 more with the bonus.
  if (code == TRANSFORMATION_RING) return (level >= 3 ? 50 : 20) + (bonus ? EXCELLENT_LEVEL_BONUS : 0);
  // An entry without a level requirement stays at 0, whatever the item's level or bonus.
  if (entry.required_level == 0) return 0;
  // Returned as listed. Further down, the group 13 step would add 4 per item level, and the horn's
  // excellent bits, which can set the bonus in requirements_of, would add 20.
  if (code == THOLAX_HORN) return entry.required_level;
  // An entry of level 100 for (12,3) at item level 2 gives 100 + 5 * 2 = 110.
  std::int64_t required = entry.required_level + level_step(code) * level;
  if (bonus && gets_level_bonus(code)) required += EXCELLENT_LEVEL_BONUS;
  return required;
}

// A harmony option of the strength or agility kind lowers that requirement once the item's level
// has reached the harmony level.
void apply_harmony(const ItemRecord& item, std::int64_t& strength, std::int64_t& agility) {
  const std::uint8_t kind = harmony_kind(item);
  const std::uint8_t level = harmony_level(item);
  if (kind == 0 || item.level < level) return;
  // Harmony level 5 cuts 16, so a strength of 104 becomes 88 on an item of level 5 or more.
  const std::int64_t cut = HARMONY_REQUIREMENT_CUT[std::min<std::size_t>(level, HARMONY_REQUIREMENT_CUT.size() - 1)];
  // The same kind number means different things by group: 3 cuts strength in groups 0 to 4 but
  // agility in group 5. Kind 0 has already returned, so these zeros match nothing.
  std::uint8_t strength_kind = 0;
  std::uint8_t agility_kind = 0;
  if (item.group <= 4) {
    strength_kind = 3;
    agility_kind = 4;
  } else if (item.group == 5) {
    strength_kind = 2;
    agility_kind = 3;
  } else {
    return;
  }
  if (kind == strength_kind) strength = std::max<std::int64_t>(strength - cut, 0);
  if (kind == agility_kind) agility = std::max<std::int64_t>(agility - cut, 0);
}

std::uint16_t summon_orb_energy(std::uint8_t level) {
  // Keeps the sum below within skills 30 to 36; higher levels ask for no energy.
  if (level > LAST_SUMMON_ORB_LEVEL) return 0;
  const auto* summon = ovrid_client::data::Summon::by_skill(static_cast<std::uint8_t>(FIRST_SUMMON_SKILL + level));
  return summon == nullptr ? 0 : summon->second_value;
}

}  // namespace

ItemRequirements requirements_of(const ItemEntry& entry, const ItemRecord& item, bool pet_known,
                                 std::uint8_t pet_level) {
  const ItemCode code = item.code();
  const std::int64_t level = item.level;

  // Uses its own list instead of is_excellent, which leaves out only the horn.
  const bool excellent = excellent_options(item) != 0 && !listed(EXCELLENT_PLAIN_CODES, code);
  const bool bonus = excellent || is_set_item(item);
  // The bonus acts as 25 more drop levels, and each item level as 3 more.
  const std::int64_t effective = entry.drop_level + (bonus ? EXCELLENT_BONUS : 0) + 3 * level;

  // Strength 80, drop level 20 and item level 5 give 80 * 35 * 3 / 100 + 20 = 104; with the bonus,
  // 35 becomes 60 and the result 164. The division drops the fraction, and an entry of 0 skips the
  // base of 20 too.
  std::int64_t strength = entry.strength == 0 ? 0 : entry.strength * effective * 3 / 100 + 20;
  std::int64_t agility = entry.agility == 0 ? 0 : entry.agility * effective * 3 / 100 + 20;
  std::int64_t energy =
      entry.energy == 0 ? 0 : std::min(entry.energy * effective * 4 / 100, MAX_ENERGY_BEFORE_BASE) + 20;
  // Added even when the entry asks for no strength: option level 7 alone makes 35. It comes before
  // apply_harmony, so the cut and its floor of 0 apply to the sum.
  if (item.group < 12 && code != BOLTS && code != ARROWS) strength += 5 * option_level(item);
  apply_harmony(item, strength, agility);

  ItemRequirements needs;
  needs.level = clamp_stat(required_level(entry, code, level, bonus));
  needs.strength = clamp_stat(strength);
  needs.agility = clamp_stat(agility);
  needs.energy = clamp_stat(energy);
  needs.command = entry.command;
  if (code == COMMAND_ITEM && entry.command != 0) {
    needs.command = clamp_stat(std::int64_t{entry.command} * 15 + 185);
  } else if (code == MERLE_CLAW) {
    // Pet level 10 asks for 335. Even level 255 gives only 4010, so the cast loses nothing; an
    // unknown pet counts as 200, the same as level 1.
    needs.command = pet_known ? static_cast<std::uint16_t>(pet_level * 15 + 185) : 200;
  }
  // Replaces the energy worked out from the entry, since the orb's cost depends on the summon its
  // level picks.
  if (code == SUMMON_ORB) needs.energy = summon_orb_energy(item.level);
  needs.class_tiers = entry.class_tiers;
  return needs;
}

std::expected<ItemTable, ItemDataError> ItemTable::decode(std::span<const std::uint8_t> stored) {
  auto entries = decode_item_data(stored, ITEM_DATA_KEY);
  if (!entries) return std::unexpected(entries.error());
  return ItemTable(std::move(*entries));
}

namespace {

// After the first call the table is set whether decoding worked or not; the error is set only when
// it failed.
struct BuiltIn {
  std::once_flag once;
  std::optional<ItemTable> table;
  std::optional<ItemDataError> error;
};

BuiltIn& built_in_state() {
  static BuiltIn state;
  // Runs once, for whichever caller comes first; other threads wait here until the table is ready
  // and then read it without a lock.
  std::call_once(state.once, [] {
    auto table = ItemTable::decode(embedded::item_data());
    if (table) {
      state.table.emplace(std::move(*table));
    } else {
      state.error = table.error();
      // An empty table lets built_in() dereference without a check; every lookup in it then finds
      // nothing.
      state.table.emplace(ItemEntries{});
    }
  });
  return state;
}

}  // namespace

const ItemTable& ItemTable::built_in() { return *built_in_state().table; }

std::optional<ItemDataError> ItemTable::built_in_error() { return built_in_state().error; }

const ItemEntry* ItemTable::find(ItemCode code) const {
  const auto found = entries_.find(code);
  return found == entries_.end() ? nullptr : &found->second;
}

ItemRequirements ItemTable::requirements(const ItemRecord& item, bool pet_known, std::uint8_t pet_level) const {
  // Stands in for a code without an entry, so the item's own bytes still count, such as the
  // strength added by its option level. Being static, it is built once.
  static const ItemEntry unknown{};
  const ItemEntry* entry = find(item.code());
  return requirements_of(entry == nullptr ? unknown : *entry, item, pet_known, pet_level);
}

ItemRequirements ItemTable::get(const ItemRecord& item, bool pet_known, std::uint8_t pet_level) {
  return built_in().requirements(item, pet_known, pet_level);
}

ItemRequirements ItemTable::get_for(const ovrid_client::client::ClientState& snapshot, const ItemRecord& item,
                                    std::uint8_t place_kind, std::uint8_t slot) {
  // Items in these places are treated as having no known pet, without a lookup.
  if (place_kind >= 2 && place_kind <= 6) return get(item, false, 0);
  // Pet records are keyed by place and slot, with 0 for the inventory and 1 for the remaining
  // places.
  const std::uint8_t place = place_kind == PLACE_INVENTORY ? 0 : 1;
  const auto pet = snapshot.pet_info.find({place, slot});
  if (pet == snapshot.pet_info.end()) return get(item, false, 0);
  // A record that holds no level yet passes as an unknown pet, not as one of level 0.
  return get(item, pet->second.info.has_value(), pet->second.info.value_or(0));
}

std::uint8_t ItemTable::skill_of(ItemCode code) {
  const ItemEntry* entry = built_in().find(code);
  return entry == nullptr ? 0 : entry->skill;
}

ovrid_client::world::WeaponSpeeds ItemTable::weapon_speeds() {
  ovrid_client::world::WeaponSpeeds speeds;
  for (const auto& [code, entry] : built_in().entries()) {
    // Entries with speed 0 are left out, so a code missing from the result has no speed listed.
    if (entry.weapon_speed != 0) speeds.emplace(code, entry.weapon_speed);
  }
  return speeds;
}

}  // namespace ovrid_gui::items
