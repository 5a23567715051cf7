/*
 * Builds monster records from server entries and the monster table, and puts them into the world's
 * monsters. put_monsters and put_summons both go through put_monster, which writes only when the
 * finished record differs from the held one. They differ in the owner: put_monsters carries over a
 * held one where it may, while put_summons takes it from the record.
 */
#include <string>

#include "ovrid_client/data/skills.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {

namespace {

// Falls through three sources: the table's name unless empty, then the summon's, then the number.
// Class 999 known to neither gives "#999".
std::string name_for(std::uint16_t monster_class, const data::MonsterInfo* known) {
  if (known != nullptr && !known->name.empty()) return known->name;
  if (const data::Summon* summon = data::Summon::by_monster(monster_class)) return std::string{summon->monster_name};
  return "#" + std::to_string(monster_class);
}

}  // namespace

bool World::put_monster(std::uint8_t map, ObjectId id, std::uint16_t monster_class, std::uint8_t x, std::uint8_t y,
                        const data::MonsterTable& table, std::optional<std::string> owner, bool from_summons) {
  const data::MonsterInfo* known = table.find(monster_class);
  Monster monster{.name = name_for(monster_class, known),
                  .owner = std::move(owner),
                  .level = known != nullptr ? std::optional{known->level} : std::nullopt,
                  .id = id,
                  .monster_class = monster_class,
                  .is_npc = data::is_npc_class(monster_class),
                  .from_summons = from_summons,
                  .map = map,
                  .x = x,
                  .y = y};
  const auto held = monsters.find(id);
  // The whole record is compared, owner and from_summons included, so a new owner alone counts as
  // a change.
  if (held != monsters.end() && held->second == monster) return false;
  monsters.insert_or_assign(id, std::move(monster));
  return true;
}

bool World::put_monsters(std::uint8_t map, std::span<const proto::msg::MonsterEntry> records,
                         const data::MonsterTable& table) {
  bool changed = false;
  for (const proto::msg::MonsterEntry& record : records) {
    // A name the server gave this monster survives a repeat of the same monster.
    std::optional<std::string> owner;
    // The owner is carried over only for the same id with the same class that did not come from a
    // summons record. Otherwise it stays empty, and put_monster replaces the held owner with none.
    if (const Monster* held = monster(record.id);
        held != nullptr && held->monster_class == record.monster_class && !held->from_summons) {
      owner = held->owner;
    }
    // With |= the call runs for each record even once changed is true; a short-circuiting || would
    // skip the rest.
    changed |= put_monster(map, record.id, record.monster_class, record.x, record.y, table, std::move(owner), false);
  }
  return changed;
}

bool World::put_summons(std::uint8_t map, std::span<const proto::msg::SummonEntry> records,
                        const data::MonsterTable& table) {
  bool changed = false;
  for (const proto::msg::SummonEntry& record : records) {
    changed |= put_monster(map, record.id, record.monster_class, record.x, record.y, table, record.owner, true);
  }
  return changed;
}

bool World::set_monster_owner(ObjectId id, const std::string& owner) {
  const auto held = monsters.find(id);
  // The find comes first because the indexing below would create a monster for an unknown id.
  if (held == monsters.end() || held->second.owner == owner) return false;
  monsters[id].owner = owner;
  return true;
}

}  // namespace ovrid_client::world
