/*
 * Resolves the box kind of an item move to the container it means, and looks after items left
 * behind in a mixing box. holder_of checks the open window or the running trade and hands out a
 * Holder, which passes each call on to the inventory or grid it points at. with_box_left adds a
 * box's leftovers to a window's opening answer, and box_back_to_bag moves them into the bag.
 */
#include "world/boxes.hpp"

#include "items_messages.hpp"
#include "world/place.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
using Open = Windows::Open;

constexpr std::uint8_t INVENTORY = 0, TRADE = 1, WAREHOUSE = 2, CHAOS_BOX = 3, TRAINER_BOX = 5, HARMONY_BOX = 6;
constexpr std::uint8_t HARMONY_KINDS = 3;

}  // namespace

// Each constructor sets exactly one of the two pointers, so a null inventory_ means grid_ is set.
// The other forwarding methods rely on the same rule.
const ItemSpec* Holder::at(std::uint8_t slot) const { return inventory_ ? inventory_->at(slot) : grid_->at(slot); }

bool Holder::fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving) const {
  return inventory_ ? inventory_->fits(slot, item, moving) : grid_->fits(slot, item, moving);
}

bool Holder::put(std::uint8_t slot, const ItemSpec& item) {
  return inventory_ ? inventory_->put(slot, item) : grid_->put(slot, item);
}

std::optional<ItemSpec> Holder::take(std::uint8_t slot) { return inventory_ ? inventory_->take(slot) : grid_->take(slot); }

std::optional<Holder> holder_of(World& world, std::uint8_t box_kind) {
  const Open open = world.windows.open;
  switch (box_kind) {
    case INVENTORY: return Holder{world.hero->inventory};
    case TRADE:
      if (world.trade) return Holder{world.trade->ours};
      return std::nullopt;
    case WAREHOUSE:
      if (open == Open::Warehouse) return Holder{world.account->warehouse};
      return std::nullopt;
    case CHAOS_BOX:
      if (open == Open::ChaosMachine) return Holder{world.hero->mix_box};
      return std::nullopt;
    case TRAINER_BOX:
      if (open == Open::Trainer) return Holder{world.hero->trainer_box};
      return std::nullopt;
    default:
      // Kinds 6 to 8 stand for harmony kinds 0 to 2, and the kind must match the open window: box
      // kind 7 needs harmony_kind 1. The box itself is the same mix_box the chaos machine uses.
      if (box_kind >= HARMONY_BOX && box_kind < HARMONY_BOX + HARMONY_KINDS && open == Open::Harmony &&
          world.windows.harmony_kind == box_kind - HARMONY_BOX) {
        return Holder{world.hero->mix_box};
      }
      return std::nullopt;
  }
}

Frames with_box_left(World& world, Frames opened) {
  const bool trainer = world.windows.open == Open::Trainer;
  const Grid& box = trainer ? world.hero->trainer_box : world.hero->mix_box;
  if (box.empty()) return opened;
  const auto left = box.list();
  // Any window other than the trainer's, harmony included, has its leftovers listed as CHAOS_BOX.
  opened.push_back(script::npc_item_list(trainer ? TRAINER_BOX : CHAOS_BOX, left));
  return opened;
}

Frames box_back_to_bag(World& world, Grid& box) {
  bool moved = false;
  for (const SlotItem& entry : box.list()) {
    // Stow comes before take, so an item that finds no room in the bag is never removed from the
    // box.
    if (!world.hero->inventory.stow(entry.item)) continue;
    (void)box.take(entry.slot);
    moved = true;
  }
  // One inventory update covers all moved items; if nothing moved, no frame is sent.
  return moved ? inventory_update(world) : Frames{};
}

}  // namespace ovrid_testserver
