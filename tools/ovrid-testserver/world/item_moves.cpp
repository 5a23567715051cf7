// Moving items between the bag, the warehouse, the trade and the mixing boxes; using potions,
// scrolls and jewels; the warehouse's zen.

#include <algorithm>

#include "items_messages.hpp"
#include "world/boxes.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;
using script::ServerFrame;

// A refused move names a box no move has.
constexpr std::uint8_t REFUSED = 0xFF;
// This group holds more than potions: jewels and the town portal scroll share it, so the code
// below always tests the index as well.
constexpr std::uint8_t POTIONS = 14;
constexpr std::uint8_t LAST_HEALING = 3, LAST_MANA = 6;  // healing potions 0 to 3, mana 4 to 6
constexpr std::uint8_t TOWN_PORTAL = 10;
// Healing and mana potions restore the same amount.
constexpr std::uint16_t POTION_HEALS = 40;
constexpr std::uint8_t BLESS = 13, SOUL = 14, LIFE = 16;
constexpr std::uint8_t BLESS_UP_TO = 6, SOUL_UP_TO = 9;
constexpr std::uint8_t MOST_OPTION = 3;
constexpr std::uint8_t LAST_GEAR_GROUP = 11;
// The option sits in the lowest two bits of the options byte, which gives it the range 0 to 3.
constexpr std::uint8_t OPTION_BITS = 0x03;
constexpr std::uint32_t MOST_ZEN_MOVED = 99'999'999;
// The receiving side has to stay below this, so it holds 2'119'999'999 at most.
constexpr std::uint32_t ZEN_CAP = 2'120'000'000;

// The accepted answer repeats the target box and slot of the request; a refused one carries
// REFUSED in both places.
ServerFrame moved(const in::ItemMove& request) {
  ServerFrame answer = script::item_move_result(request.target_kind, request.target_slot);
  answer.name = "item moved from " + std::to_string(request.source_kind) + "/" + std::to_string(request.source_slot) +
                " to " + std::to_string(request.target_kind) + "/" + std::to_string(request.target_slot);
  return answer;
}

// Level, options and durability are left out of the comparison.
bool same_kind(const ItemSpec& a, const ItemSpec& b) { return a.group == b.group && a.index == b.index; }

// A potion drunk, one of its stack.
Frames drink(World& world, std::uint8_t slot, const ItemSpec& potion) {
  Figures& f = world.hero->figures;
  Frames frames;
  if (potion.index <= LAST_HEALING) {
    // The sum is cut to the maximum: 90 of 100 hp plus 40 gives 130 and ends at 100.
    f.hp = std::min<std::uint16_t>(f.max_hp, static_cast<std::uint16_t>(f.hp + POTION_HEALS));
    frames.push_back(view::hp_changed(f.hp));
  } else {
    f.mp = std::min<std::uint16_t>(f.max_mp, static_cast<std::uint16_t>(f.mp + POTION_HEALS));
    frames.push_back(view::mp_changed(f.mp));
  }
  // Durability is the stack's count. A stack of 3 goes back into its slot as 2, while the last
  // potion leaves the slot empty.
  if (potion.durability > 1) {
    ItemSpec rest = potion;
    --rest.durability;
    world.hero->inventory.replace(slot, rest);
    frames.push_back(script::durability_changed(slot, rest.durability));
  } else {
    (void)world.hero->inventory.take(slot);
    frames.push_back(script::item_removed(slot));
  }
  return frames;
}

// What a jewel makes of the item, or none when it does nothing to it.
std::optional<ItemSpec> jewelled(const ItemSpec& jewel, ItemSpec item) {
  // Wings and pets are in groups above 11, so no jewel works on them.
  if (jewel.group != POTIONS || item.group > LAST_GEAR_GROUP) return std::nullopt;
  // Bless takes levels 0 to 5 up by one and soul levels 0 to 8. A bless on a level 6 item fails
  // the other two index tests too and ends in none.
  if (jewel.index == BLESS && item.level < BLESS_UP_TO) {
    ++item.level;
  } else if (jewel.index == SOUL && item.level < SOUL_UP_TO) {
    ++item.level;
  } else if (jewel.index == LIFE && (item.options & OPTION_BITS) < MOST_OPTION) {
    // Adding one to the whole byte is enough, because the two option bits are below 3 here and
    // can't carry into the bits above: 0b0110 becomes 0b0111.
    ++item.options;
  } else {
    return std::nullopt;
  }
  return item;
}

}  // namespace

// The item moved is the one the server holds; the client's copy serves only to check that both
// mean the same kind.
Frames on(World& world, const in::ItemMove& request) {
  auto from = holder_of(world, request.source_kind);
  auto to = holder_of(world, request.target_kind);
  const ItemSpec* item = from ? from->at(request.source_slot) : nullptr;
  const ItemSpec sent = ItemSpec::of(request.item);
  // A missing source box leaves the item null as well, so this test covers it, and the box may be
  // used freely after it.
  if (!to || item == nullptr || !same_kind(*item, sent)) return {script::item_move_result(REFUSED, REFUSED)};
  // Inside one box the item's own cells don't count as taken, so a 2 x 3 item can shift by a
  // single cell. Between boxes the source slot number means nothing to the target and is not
  // passed.
  const bool within = from->same(*to);
  if (!to->fits(request.target_slot, *item, within ? std::optional{request.source_slot} : std::nullopt)) {
    return {script::item_move_result(REFUSED, REFUSED)};
  }
  // The item leaves its old slot before it is put down, since Grid::put tests the place without
  // leaving anything out and would collide with the old cells. The fit was tested above, while a
  // refusal could still leave the item where it was.
  auto held = from->take(request.source_slot);
  (void)to->put(request.target_slot, *held);
  return {moved(request)};
}

// With a target the used item acts as a jewel, without one as a potion or a scroll. A refusal is a
// removal of the slot REFUSED.
Frames on(World& world, const in::UseItem& request) {
  const ItemSpec* item = world.hero->inventory.at(request.slot);
  if (item == nullptr) return {script::item_removed(REFUSED)};
  // A copy, because the pointer leads into the inventory, which the calls below change.
  const ItemSpec used = *item;
  if (request.target != 0) {
    const ItemSpec* target = world.hero->inventory.at(request.target);
    const auto made = target ? jewelled(used, *target) : std::nullopt;
    if (!made) return {script::item_removed(REFUSED)};
    world.hero->inventory.replace(request.target, *made);
    (void)world.hero->inventory.take(request.slot);
    // The changed item first: the use is answered by the jewel's removal.
    return {script::item_changed({request.target, *made}), script::item_removed(request.slot)};
  }
  if (used.group != POTIONS) return {script::item_removed(REFUSED)};
  // Indexes 0 to 6 are drunk; of the rest of the group only the town portal works without a
  // target.
  if (used.index <= LAST_MANA) return drink(world, request.slot, used);
  if (used.index != TOWN_PORTAL) return {script::item_removed(REFUSED)};
  (void)world.hero->inventory.take(request.slot);
  Frames frames{script::item_removed(request.slot)};
  // The old objects are listed from the world's state, so this has to come before enter_town fills
  // it anew.
  for (auto& frame : clear_place(world)) frames.push_back(std::move(frame));
  world.x = world.entry_x;
  world.y = world.entry_y;
  // The map comes from the entry, as world.map keeps the old one until enter_town sets it.
  frames.push_back(view::respawned(world.entry_map, world.x, world.y));
  for (auto& frame : enter_town(world)) frames.push_back(std::move(frame));
  return frames;
}

// Refused amounts leave both as they were; the answer tells both either way.
Frames on(World& world, const in::WarehouseZen& request) {
  std::uint32_t& carried = world.hero->zen;
  std::uint32_t& stored = world.account->warehouse_zen;
  // The direction only picks which balance gives and which receives, so one check and one update
  // serve deposits and withdrawals.
  std::uint32_t& source = request.deposit ? carried : stored;
  std::uint32_t& target = request.deposit ? stored : carried;
  // The test against the source keeps the subtraction from going below zero. With 2'119'999'000 in
  // the target, 999 more is allowed and 1'000 is refused.
  const bool allowed = world.windows.open == Windows::Open::Warehouse && request.amount > 0 &&
                       request.amount <= MOST_ZEN_MOVED && request.amount <= source &&
                       static_cast<std::uint64_t>(target) + request.amount < ZEN_CAP;
  if (allowed) {
    source -= request.amount;
    target += request.amount;
  }
  return zen_update(world);
}

// The warehouse keeps its items for the account.
Frames on(World& world, const in::CloseWarehouse&) {
  // From here zen requests are refused, since they need the warehouse window open.
  world.windows.open = Windows::Open::None;
  return {};
}

}  // namespace ovrid_testserver
