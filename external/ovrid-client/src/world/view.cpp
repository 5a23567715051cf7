#include <algorithm>
#include <ranges>

#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {

namespace {

template <class Record>
std::vector<Record> values_of(const std::map<ObjectId, Record>& records) {
  std::vector<Record> list;
  list.reserve(records.size());
  for (const auto& [id, record] : records) list.push_back(record);
  return list;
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

bool World::remove_object(ObjectId id) {
  if (players.erase(id) > 0) return true;
  const auto held = monsters.find(id);
  if (held == monsters.end()) return false;
  if (recent_dead.size() >= RECENT_DEAD_CAP) recent_dead.pop_front();
  recent_dead.push_back({id, std::move(held->second.name)});
  monsters.erase(held);
  return true;
}

bool World::remove_objects(std::span<const ObjectId> ids) {
  bool removed = false;
  for (const ObjectId id : ids) {
    guild_of.erase(id);
    const bool player_gone = players.erase(id) > 0;
    const bool monster_gone = monsters.erase(id) > 0;
    removed = removed || player_gone || monster_gone;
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
  const auto move = [x, y](auto& record) {
    const bool changed = record.x != x || record.y != y;
    record.x = x;
    record.y = y;
    return changed;
  };
  if (const auto held = players.find(id); held != players.end()) return move(held->second);
  if (const auto held = monsters.find(id); held != monsters.end()) return move(held->second);
  return false;
}

const Monster* World::monster(ObjectId id) const {
  const auto held = monsters.find(id);
  return held == monsters.end() ? nullptr : &held->second;
}

std::optional<std::string> World::monster_name(ObjectId id) const {
  if (const Monster* in_view = monster(id)) return in_view->name;
  for (const RecentDeath& death : recent_dead | std::views::reverse) {
    if (death.id == id) return death.name;
  }
  return std::nullopt;
}

std::vector<Player> World::player_list() const { return values_of(players); }

std::vector<Monster> World::monster_list() const { return values_of(monsters); }

std::vector<GroundItem> World::ground_item_list() const { return values_of(ground_items); }

void World::replace_inventory(std::span<const proto::msg::ItemRecord> items) {
  Inventory fresh;
  for (const proto::msg::ItemRecord& item : items) fresh.insert_or_assign(item.slot, item);
  inventory = std::move(fresh);
}

std::optional<proto::msg::ItemRecord> World::take_inventory_item(std::uint8_t slot) {
  auto held = inventory.extract(slot);
  if (held.empty()) return std::nullopt;
  return std::move(held.mapped());
}

}  // namespace ovrid_client::world
