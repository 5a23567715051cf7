// Mixing: the goblin's box, the trainer's revival and the harmony houses. Every second mix of a
// character fails and the machine resends its box without the jewels the mix used up; a mix
// with nothing to make of the box is refused.

#include <algorithm>

#include "items_messages.hpp"
#include "world/boxes.hpp"
#include "world/handlers.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
using Open = Windows::Open;

constexpr std::uint8_t MADE = 1;
constexpr std::uint8_t PET_MADE = 100;
constexpr std::uint8_t NOTHING_TO_MAKE = 2;
constexpr std::uint8_t CHAOS_LIST = 3, TRAINER_LIST = 5;
// The goblin's mix numbers.
constexpr std::uint8_t CHAOS_WEAPON = 1, TICKET = 2, PLUS_10 = 3, PLUS_11 = 4, SECOND_WINGS = 7, CLOAK = 8,
                       FIRST_WINGS = 11, PLUS_12 = 22, PLUS_13 = 23;
// The harmony houses' mixes are numbered from 33 by their kind.
constexpr std::uint8_t HARMONY_MIX = 33;
constexpr std::uint8_t REFINERY = 0, STRENGTHENING = 1;
constexpr std::uint8_t HIGH_STRENGTHENING_LEVEL = 7;
constexpr std::uint8_t JEWEL_GROUP = 14, CHAOS_GROUP = 12, CHAOS_INDEX = 15, LAST_GEAR_GROUP = 11;

bool is_jewel(const ItemSpec& item) {
  return item.group == JEWEL_GROUP || (item.group == CHAOS_GROUP && item.index == CHAOS_INDEX);
}

// The box's first item that is no jewel.
const SlotItem* main_item(const std::vector<SlotItem>& box) {
  const auto found = std::ranges::find_if(box, [](const SlotItem& e) { return !is_jewel(e.item); });
  return found == box.end() ? nullptr : &*found;
}

ItemSpec made_of(std::uint8_t group, std::uint8_t index, std::uint8_t level = 0) {
  return {.group = group, .index = index, .level = level, .durability = kind_of({.group = group, .index = index}).durability};
}

std::optional<ItemSpec> goblin_makes(std::uint8_t mix, const std::vector<SlotItem>& box) {
  const SlotItem* main = main_item(box);
  switch (mix) {
    case PLUS_10:
    case PLUS_11:
    case PLUS_12:
    case PLUS_13: {
      if (main == nullptr) return std::nullopt;
      ItemSpec raised = main->item;
      ++raised.level;
      return raised;
    }
    case CHAOS_WEAPON: return made_of(2, 6);
    case FIRST_WINGS: return made_of(12, 1);
    case SECOND_WINGS: return made_of(12, 4);
    case CLOAK: return made_of(13, 18, 1);
    case TICKET: return made_of(14, 19, 1);
    default: return std::nullopt;
  }
}

std::optional<ItemSpec> harmony_makes(std::uint8_t kind, const std::vector<SlotItem>& box) {
  if (box.size() != 1) return std::nullopt;
  const ItemSpec& item = box.front().item;
  if (kind == REFINERY) return made_of(14, 42);
  if (item.group > LAST_GEAR_GROUP) return std::nullopt;
  if (kind == STRENGTHENING) return made_of(14, item.level >= HIGH_STRENGTHENING_LEVEL ? 44 : 43);
  ItemSpec restored = item;
  restored.harmony = 0;
  return restored;
}

// Black horn of a twilight steed (0) or a merle claw (1).
std::optional<ItemSpec> trainer_makes(std::uint8_t mix, const std::vector<SlotItem>& box) {
  if (box.empty()) return std::nullopt;
  return mix == 0 ? made_of(13, 4) : made_of(13, 5);
}

// The mix's answer: the made item alone in the box, or the box resent without its jewels.
Frames settle(World& world, Grid& box, std::optional<ItemSpec> made, std::uint8_t made_code, std::uint8_t list_kind,
              bool never_fails) {
  if (!made || box.empty()) return {script::mix_result(NOTHING_TO_MAKE, std::nullopt)};
  const bool fails = !never_fails && ++world.hero->mixes % 2 == 0;
  if (fails) {
    for (const SlotItem& entry : box.list()) {
      if (is_jewel(entry.item)) (void)box.take(entry.slot);
    }
    const auto left = box.list();
    return {script::npc_item_list(list_kind, left)};
  }
  // The restoring house gives the item back in its own slot; the others at the box's first.
  const std::uint8_t slot = box.items().size() == 1 && never_fails ? box.items().begin()->first : std::uint8_t{0};
  box.clear();
  (void)box.put(slot, *made);
  return {script::mix_result(made_code, *made)};
}

}  // namespace

Frames on(World& world, const in::Mix& request) {
  const Windows& w = world.windows;
  Grid& box = world.hero->mix_box;
  switch (w.open) {
    case Open::ChaosMachine: return settle(world, box, goblin_makes(request.kind, box.list()), MADE, CHAOS_LIST, false);
    case Open::Harmony: {
      if (request.kind != HARMONY_MIX + w.harmony_kind) return {script::mix_result(NOTHING_TO_MAKE, std::nullopt)};
      const bool restoring = w.harmony_kind > STRENGTHENING;
      return settle(world, box, harmony_makes(w.harmony_kind, box.list()), MADE, CHAOS_LIST, restoring);
    }
    case Open::Trainer: {
      Grid& trainer = world.hero->trainer_box;
      return settle(world, trainer, trainer_makes(request.kind, trainer.list()), PET_MADE, TRAINER_LIST, false);
    }
    default: return {script::mix_result(NOTHING_TO_MAKE, std::nullopt)};
  }
}

Frames on(World& world, const in::CloseChaosMachine&) {
  world.windows.open = Open::None;
  return box_back_to_bag(world, world.hero->mix_box);
}

}  // namespace ovrid_testserver
