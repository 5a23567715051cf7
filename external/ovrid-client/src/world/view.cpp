/*
 * Applies arrivals, moves and removals to the objects in view and answers lookups on them.
 * put_ground_items and set_position look before they write, and return whether anything differed.
 * The list getters turn the id-keyed maps into vectors through list_of, which rebuilds only after
 * a map's stamp has changed. monster_name draws on both the monsters in view and recent_dead,
 * which remove_object fills.
 */
#include <algorithm>
#include <ranges>

#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {

namespace {

// The stamp noted at the last build decides whether the cached list still holds. The reference
// returned is to the cache itself, so a later call after a change replaces what it shows. Records
// come out in ascending id order, as the map keeps them.
template <class Record, class Cache>
const SharedList<std::vector<Record>>& list_of(const SharedList<std::map<ObjectId, Record>>& records, Cache& cache) {
  if (cache.built_from == records.stamp()) return cache.list;
  std::vector<Record> list;
  list.reserve(records.size());
  for (const auto& [id, record] : records) list.push_back(record);
  cache.list = std::move(list);
  cache.built_from = records.stamp();
  return cache.list;
}

}  // namespace

bool World::put_ground_items(std::uint8_t map, std::span<const proto::msg::GroundItemEntry> records) {
  bool changed = false;
  for (const proto::msg::GroundItemEntry& record : records) {
    GroundItem entry{.content = record.content, .id = record.id, .map = map, .x = record.x, .y = record.y};
    const auto held = ground_items.find(record.id);
    if (held != ground_items.end() && held->second == entry) continue;
    ground_items.insert_or_assign(record.id, std::move(entry));
    changed = true;
  }
  return changed;
}

bool World::drop_life_bar(ObjectId id) {
  const auto held = std::ranges::find(life_bars, id, &LifeBarEntry::id);
  if (held == life_bars.end()) return false;
  life_bars.erase(held);
  return true;
}

bool World::remove_object(ObjectId id) {
  // Done before the player and monster lookups, so the bar goes whichever return is taken. Its
  // result matters only when neither a player nor a monster had the id.
  const bool bar_gone = drop_life_bar(id);
  if (players.erase(id) > 0) return true;
  const auto held = monsters.find(id);
  if (held == monsters.end()) return bar_gone;
  // At the cap the oldest death makes room for the new one. The name must be stored before the
  // erase below, because held refers to the monster being removed.
  if (recent_dead.size() >= RECENT_DEAD_CAP) recent_dead.pop_front();
  recent_dead.push_back({id, held->second.name});
  monsters.erase(id);
  return true;
}

bool World::remove_objects(std::span<const ObjectId> ids) {
  bool removed = false;
  for (const ObjectId id : ids) {
    // Forgotten along with the object, but not counted as a removal in the result. Unlike
    // remove_object, this loop adds nothing to recent_dead.
    guild_of.erase(id);
    const bool player_gone = players.erase(id) > 0;
    const bool monster_gone = monsters.erase(id) > 0;
    const bool bar_gone = drop_life_bar(id);
    removed = removed || player_gone || monster_gone || bar_gone;
  }
  return removed;
}

void World::clear_view() {
  players.clear();
  guild_of.clear();
  monsters.clear();
  ground_items.clear();
}

bool World::set_position(ObjectId id, std::uint8_t x, std::uint8_t y) {
  // Written only on a change, so that an unchanged list stays shared.
  const auto move = [id, x, y](auto& records) {
    if (!records.contains(id)) return false;
    const auto& held = records.at(id);
    if (held.x == x && held.y == y) return false;
    auto& record = records[id];
    record.x = x;
    record.y = y;
    return true;
  };
  // An id found among the players is not looked up among the monsters. An id in neither map gives
  // false.
  if (players.contains(id)) return move(players);
  return move(monsters);
}

const Monster* World::monster(ObjectId id) const {
  const auto held = monsters.find(id);
  return held == monsters.end() ? nullptr : &held->second;
}

std::optional<std::string> World::monster_name(ObjectId id) const {
  if (const Monster* in_view = monster(id)) return in_view->name;
  // Searched newest first, so if an id died twice under different names, the later name is
  // returned.
  for (const RecentDeath& death : recent_dead | std::views::reverse) {
    if (death.id == id) return death.name;
  }
  return std::nullopt;
}

const SharedList<std::vector<Player>>& World::player_list() const { return list_of(players, player_cache_); }

const SharedList<std::vector<Monster>>& World::monster_list() const { return list_of(monsters, monster_cache_); }

const SharedList<std::vector<GroundItem>>& World::ground_item_list() const {
  return list_of(ground_items, ground_item_cache_);
}

void World::replace_inventory(std::span<const proto::msg::ItemRecord> items) {
  Inventory fresh;
  // When a slot is repeated, the last record wins. Slots missing from items end up empty, since
  // the fresh map replaces the old one whole.
  for (const proto::msg::ItemRecord& item : items) fresh.insert_or_assign(item.slot, item);
  inventory = std::move(fresh);
}

std::optional<proto::msg::ItemRecord> World::take_inventory_item(std::uint8_t slot) {
  // Tested first so that edit() is not called for an empty slot.
  if (!inventory.contains(slot)) return std::nullopt;
  auto held = inventory.edit().extract(slot);
  if (held.empty()) return std::nullopt;
  return std::move(held.mapped());
}

}  // namespace ovrid_client::world
