/*
 * Judges what the trainer's and the gem NPCs' boxes hold and prices a revive, a gem restore and
 * the merle's repair. Revive items are matched by counting codes, so their order in the box plays
 * no part. The combination number from that check feeds the revive price, while the gem price
 * comes from the harmony table the caller passes in. The one piece of state kept here is the
 * built-in harmony table, parsed on first use.
 */
#include "mix/boxes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "items/built_in_data.hpp"
#include "items/item_values.hpp"
#include "items/weapons.hpp"

namespace ovrid_gui::mix {

namespace {

using items::ItemCode;

constexpr ItemCode CHAOS{12, 15};
constexpr ItemCode BLESS{14, 13};
constexpr ItemCode SOUL{14, 14};
constexpr ItemCode CREATION{14, 22};
constexpr ItemCode HORSE_SOUL{13, 31};
constexpr ItemCode GEMSTONE{14, 41};
constexpr std::uint8_t LAST_HARMONY_GROUP = 11;
constexpr std::uint8_t HARMONY_OPTION_BYTE = 16;
constexpr std::uint8_t MERLE_SLOT = 1;

std::size_t count_of(std::span<const ItemRecord> items, ItemCode code) {
  return static_cast<std::size_t>(std::ranges::count_if(items, [&](const ItemRecord& i) { return i.code() == code; }));
}

std::size_t count_of(std::span<const ItemRecord> items, ItemCode code, std::uint8_t level) {
  return static_cast<std::size_t>(
      std::ranges::count_if(items, [&](const ItemRecord& i) { return i.code() == code && i.level == level; }));
}

// Kinds 1 and 2 split the groups up to 11 by the harmony byte: below 16 an item can suit only kind
// 1, and then from level 4 on; from 16 up it suits only kind 2. An unknown kind accepts nothing.
bool gem_kind_accepts(std::uint8_t kind, const ItemRecord& item) {
  const bool harmony_group = item.group <= LAST_HARMONY_GROUP;
  const bool has_option = item.harmony() >= HARMONY_OPTION_BYTE;
  switch (kind) {
    case 0: return item.code() == GEMSTONE;
    case 1: return harmony_group && !has_option && item.level >= 4;
    case 2: return harmony_group && has_option;
    default: return false;
  }
}

}  // namespace

const ovrid_client::data::HarmonyTable& harmony_tables_init() {
  static std::once_flag once;
  static ovrid_client::data::HarmonyTable tables;
  // Threads that ask at the same time wait for one parse; the returned reference stays good
  // because the table is static.
  std::call_once(once, [] { tables = ovrid_client::data::parse_harmony_tables(embedded::as_text(embedded::harmony_text())); });
  return tables;
}

std::uint8_t revive_combination(std::span<const ItemRecord> items) {
  if (count_of(items, CHAOS) != 1 || count_of(items, CREATION) != 1) return NO_REVIVE;
  const std::size_t bless = count_of(items, BLESS);
  const std::size_t soul = count_of(items, SOUL);
  const std::size_t young = count_of(items, HORSE_SOUL, 0);
  const std::size_t grown = count_of(items, HORSE_SOUL, 1);
  // The counts are exact: one level 0 HORSE_SOUL with five BLESS and five SOUL gives 0, but a
  // sixth BLESS gives NO_REVIVE.
  if (young == 1 && bless == 5 && soul == 5) return 0;
  if (grown == 1 && young == 0 && bless == 2 && soul == 2) return 1;
  return NO_REVIVE;
}

std::optional<std::uint32_t> revive_cost(std::uint8_t combination) {
  if (combination == 0) return 5'000'000;
  if (combination == 1) return 1'000'000;
  return std::nullopt;
}

GemBox gem_box(std::uint8_t kind, std::span<const ItemRecord> items, const ovrid_client::data::HarmonyTable& harmony) {
  if (items.size() != 1 || !gem_kind_accepts(kind, items.front())) return {};
  return {true, kind == 2 ? ovrid_client::data::harmony_option_cost(harmony, items.front()) : 0};
}

std::optional<MerleRestore> merle_restore_cost(const ovrid_client::client::ClientState& snapshot) {
  const auto* claw = ovrid_client::world::item_in(snapshot.inventory, MERLE_SLOT);
  if (claw == nullptr || claw->code() != items::MERLE_CLAW) return std::nullopt;
  MerleRestore restore;
  restore.life = claw->durability;
  const auto pet = snapshot.pet_info.find({0, MERLE_SLOT});
  if (pet != snapshot.pet_info.end() && pet->second.info) {
    restore.level_known = true;
    restore.level = *pet->second.info;
  }
  const double damage = 1.0 - restore.life / 255.0;
  // Only life 255 leaves no damage, and the cost then stays 0.
  if (damage <= 0.0) return restore;
  // An unknown level is priced as level 1. Its base is about 94,868, so life 51 (damage 0.8) costs
  // about 75,895 before rounding.
  const double level = restore.level_known ? restore.level : 1;
  const double base = 3.0 * std::pow(std::min(level * 1'000'000.0, 400'000'000.0), 0.75);
  double cost = damage * base + 1.0;
  // A claw with no life left costs 40 percent more than its damage alone would.
  if (restore.life == 0) cost *= 1.4;
  cost = std::clamp(cost, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
  restore.cost = static_cast<std::uint32_t>(items::round_zen(static_cast<std::int64_t>(cost)));
  return restore;
}

}  // namespace ovrid_gui::mix
