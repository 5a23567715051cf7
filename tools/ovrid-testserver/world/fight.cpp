// Walking, fighting, skills and summons, pick-ups, teleports, gates, the pet and stat points.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

#include "items_messages.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/data/skills.hpp"
#include "ovrid_client/region/direction.hpp"
#include "reply_messages.hpp"
#include "world/events.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;

constexpr std::uint16_t HIT_DAMAGE = 60;
constexpr std::uint16_t KILL_EXPERIENCE = 50;
// Checked before a kill's drop is appended, so with 64 items lying there the one at the front, the
// oldest, is removed first.
constexpr std::size_t MOST_ON_THE_GROUND = 64;
constexpr std::uint8_t REACH = 2;  // tiles, as the pick-up's walk leaves the character beside the item
// A potion drops.
const ItemSpec DROP{.group = 14, .index = 1, .durability = 1};
constexpr std::uint8_t PET_GROUP = 13;
constexpr std::uint8_t LAST_PET_INDEX = 5;
constexpr std::uint8_t WAREHOUSE_PLACE = 1;
// Each point of vitality gives 2 of life, each of energy 2 of mana.
constexpr std::uint16_t PER_POINT = 2;
// The values are compared with the stat number of an AddPoint request, so their order from 0 to 4
// must stay.
enum Stat : std::uint8_t { STRENGTH, AGILITY, VITALITY, ENERGY, COMMAND };
// The gate-move answer's number for a move into another map.
constexpr std::uint8_t GATE_MOVE = 1;
constexpr std::uint8_t ANYWHERE_X = 130, ANYWHERE_Y = 130;

// Shared by plain attacks, aimed skills, multi-hits and area skills. An unknown or already dead
// target yields no frames. A figure with 120 hp shows damage and stands at 60 after the first hit;
// the second brings it to 0 and runs the death steps below.
Frames hit(World& world, ObjectId target) {
  Figure* figure = world.figure(target);
  if (figure == nullptr || figure->hp <= 0) return {};
  figure->hp -= HIT_DAMAGE;
  Frames frames{view::damage(target, HIT_DAMAGE)};
  if (figure->hp > 0) return frames;
  // A copy, because the figure is erased from world.figures further down, while the drop and
  // after_kill still need its data.
  const Figure dead = *figure;
  // The id taken from next_item is what a later PickUp names, so each drop uses up a new one.
  const GroundItem drop{world.next_item++, dead.x, dead.y, DROP, {}};
  // The ground keeps the latest drops.
  if (world.ground.size() >= MOST_ON_THE_GROUND) world.ground.erase(world.ground.begin());
  world.ground.push_back(drop);
  world.hero->figures.experience += KILL_EXPERIENCE;
  const std::array<ObjectId, 1> gone{target};
  frames.push_back(view::object_died(target));
  frames.push_back(view::exp_gained(target, KILL_EXPERIENCE));
  frames.push_back(view::objects_gone(gone));
  for (auto& frame : ground_item(drop, true)) frames.push_back(std::move(frame));
  // Must come before after_kill, which ends an event when world.figures is empty; with the dead
  // figure still listed, the last kill would not end it.
  std::erase_if(world.figures, [&](const Figure& f) { return f.id == target; });
  // Comes last, as a finished event adds its rewards and sends the character back to town, and
  // those frames have to follow the death and the drop.
  for (auto& frame : after_kill(world, dead)) frames.push_back(std::move(frame));
  return frames;
}

// A summoned creature stands beside its caster.
Frames summoned(const World& world, const ovrid_client::data::Summon& summon) {
  // The summon is only shown: world is const here, so no figure is added to it, and every summon
  // carries the same id.
  const std::array<view::SummonSpec, 1> spec{{{.id = EVENT_MONSTER + 0x10,
                                               .new_summon = true,
                                               .monster_class = summon.monster_class,
                                               .x = world.x,
                                               .y = static_cast<std::uint8_t>(world.y + 1),
                                               .owner = world.hero->spec.name}}};
  return {view::summons_in_view(spec)};
}

// The centre of the first gate of `map` that leads to `from`, where a walker from there arrives.
std::pair<std::uint8_t, std::uint8_t> arrival(std::uint8_t map, std::uint8_t from) {
  // The pair is looked up in reverse: someone walking from map 0 to map 2 arrives at the gate on
  // map 2 that leads to map 0. Its centre is rounded down, so x0 = 120 and x1 = 125 give 122.
  for (const auto& gate : ovrid_client::data::GATES) {
    if (gate.map == map && gate.target_map == from) {
      return {static_cast<std::uint8_t>((gate.x0 + gate.x1) / 2), static_cast<std::uint8_t>((gate.y0 + gate.y1) / 2)};
    }
  }
  // Reached when the target map has no gate leading back.
  return {ANYWHERE_X, ANYWHERE_Y};
}

// Returns a pointer into the figures so that the caller can raise the stat in place; a number
// outside the enum gives null.
std::uint16_t* stat_of(Figures& f, std::uint8_t stat) {
  switch (stat) {
    case STRENGTH: return &f.strength;
    case AGILITY: return &f.agility;
    case VITALITY: return &f.vitality;
    case ENERGY: return &f.energy;
    case COMMAND: return &f.command;
    default: return nullptr;
  }
}

}  // namespace

Frames on(World& world, const in::Walk& request) {
  // The walk starts at the tile the request names, not at the position the world holds.
  ovrid_client::region::Tile at{request.x, request.y};
  for (const std::uint8_t direction : request.steps) {
    // A direction without a next tile is skipped, and the remaining steps go on from the same
    // tile.
    if (auto next = ovrid_client::region::step_from(at, direction)) at = *next;
  }
  world.x = at.x;
  world.y = at.y;
  // The client walks on its own; a server tells only the others.
  return {};
}

// A turn is shown to the others around; nobody else is here to see it.
Frames on(World&, const in::Face&) { return {}; }

Frames on(World& world, const in::Attack& request) { return hit(world, request.target); }

Frames on(World& world, const in::SkillOnTarget& request) {
  Frames frames{view::skill_used(request.skill, OWN_ID, request.target)};
  // A summoning skill returns before hit, so its target takes no damage.
  if (const auto* summon = ovrid_client::data::Summon::by_skill(request.skill)) {
    for (auto& frame : summoned(world, *summon)) frames.push_back(std::move(frame));
    return frames;
  }
  for (auto& frame : hit(world, request.target)) frames.push_back(std::move(frame));
  return frames;
}

Frames on(World& world, const in::MultiHit& request) {
  Frames frames;
  for (const ObjectId target : request.targets) {
    // Targets are passed by id and looked up anew for each hit, since a kill erases from
    // world.figures and would invalidate pointers kept across the loop.
    for (auto& frame : hit(world, target)) frames.push_back(std::move(frame));
  }
  return frames;
}

// The area is shown and an aimed skill hits its target; the client names the other monsters it
// hits in a multi-hit that follows.
Frames on(World& world, const in::AreaSkill& request) {
  Frames frames{view::area_skill_used(request.skill, OWN_ID, request.x, request.y, request.direction)};
  if (!request.target) return frames;
  for (auto& frame : hit(world, *request.target)) frames.push_back(std::move(frame));
  return frames;
}

Frames on(World& world, const in::PickUp& request) {
  const auto found = std::ranges::find(world.ground, request.item, &GroundItem::id);
  // Distance is the larger of the two axis differences: 2 across and 1 down counts as 2 and is in
  // reach, 3 across is not. The end check has to stay first, as the rest dereferences found.
  if (found == world.ground.end() || std::max(std::abs(found->x - world.x), std::abs(found->y - world.y)) > REACH) {
    return {script::reply::picked_nothing()};
  }
  Frames frames;
  if (found->money) {
    // The answer carries the new total, not the amount picked up.
    world.hero->zen += *found->money;
    frames.push_back(script::reply::picked_money(world.hero->zen));
  } else {
    const auto slot = world.hero->inventory.stow(found->item);
    // With no room in the bag the method returns before the erase, so the item stays on the
    // ground.
    if (!slot) return {script::reply::picked_nothing()};
    frames.push_back(script::picked_up({*slot, found->item}));
  }
  const std::array<ObjectId, 1> gone{request.item};
  frames.push_back(script::ground_items_gone(gone));
  // Last use of found: erasing invalidates the iterator, and the item was read from it above.
  world.ground.erase(found);
  return frames;
}

Frames on(World& world, const in::Teleport& request) {
  world.x = request.x;
  world.y = request.y;
  // The first argument is 0 instead of GATE_MOVE because the map stays the same.
  return {view::relocated(0, world.map, world.x, world.y)};
}

Frames on(World& world, const in::GateMove& request) {
  const auto gate = std::ranges::find(ovrid_client::data::GATES, request.gate, &ovrid_client::data::Gate::number);
  if (gate == ovrid_client::data::GATES.end()) return {};
  // Kept before world.map is overwritten, as arrival needs the map being left to find the gate
  // leading back to it.
  const std::uint8_t from = world.map;
  std::tie(world.x, world.y) = arrival(gate->target_map, from);
  Frames frames = clear_place(world);
  world.map = gate->target_map;
  frames.push_back(view::relocated(GATE_MOVE, world.map, world.x, world.y));
  // Only the entry map is filled through enter_town; on any other map nothing is added after
  // clear_place.
  if (world.map == world.entry_map) {
    for (auto& frame : enter_town(world)) frames.push_back(std::move(frame));
  }
  return frames;
}

Frames on(World&, const in::PetCommand& request) { return {view::pet_mode(request.command, request.target.value_or(0))}; }

Frames on(World& world, const in::PetInfoRequest& request) {
  // key_1 chooses the place and key_2 the slot: 1 means the warehouse, any other value the
  // inventory.
  const ItemSpec* pet = request.key_1 == WAREHOUSE_PLACE ? world.account->warehouse.at(request.key_2)
                                                         : world.hero->inventory.at(request.key_2);
  const bool is_pet = pet != nullptr && pet->group == PET_GROUP && pet->index <= LAST_PET_INDEX;
  // An empty slot or an item that is no pet still gets an answer, with level 0 and no durability.
  if (!is_pet) return {view::pet_info(request.key_1, request.key_2, 0, std::nullopt)};
  return {view::pet_info(request.key_1, request.key_2, PET_LEVEL, pet->durability)};
}

Frames on(World& world, const in::AddPoint& request) {
  Figures& f = world.hero->figures;
  std::uint16_t* stat = stat_of(f, request.stat);
  // Tested before anything changes, so an unknown stat costs no free point.
  if (stat == nullptr || f.free_points == 0) return {};
  --f.free_points;
  ++*stat;
  // Vitality and energy answer with the maximum they raise.
  std::uint16_t value = *stat;
  // The chained assignment stores the new maximum and also sends it: max_hp 100 becomes 102, and
  // the answer carries 102 rather than the vitality. Current hp is left as it is.
  if (request.stat == VITALITY) value = f.max_hp = static_cast<std::uint16_t>(f.max_hp + PER_POINT);
  if (request.stat == ENERGY) value = f.max_mp = static_cast<std::uint16_t>(f.max_mp + PER_POINT);
  return {view::point_added(request.stat, value)};
}

}  // namespace ovrid_testserver
