// One frame of the item windows while an item is held over the warehouse: the frame's item lists
// (a full bag and a full warehouse, the held item hidden), the drop test under the pointer (an
// occupancy grid of 8 × 15 built afresh) and the click rules with no click. And the same frame
// with nothing held, which builds the tooltip of the item under the pointer instead.

#include <benchmark/benchmark.h>

#include "client_harness.hpp"
#include "footsteps/grids.hpp"
#include "world/item_windows/item_clicks.hpp"
#include "world/item_windows/item_overlay.hpp"

namespace {

using namespace ovrid_gui;
using hand::ContainerKind;
using ovrid_client::proto::msg::ItemRecord;

constexpr paint::Point INVENTORY{520, 0};
constexpr paint::Point WAREHOUSE{40, 0};

ItemRecord item(std::uint8_t slot, std::uint8_t group, std::uint8_t index) {
  const std::array<std::uint8_t, 7> raw{index, 3 << 3, 20, 0x21, 0, static_cast<std::uint8_t>(group << 4), 0x23};
  return ovrid_client::proto::msg::decode_item(slot, raw);
}

struct Frame {
  ovrid_client::data::ItemAttrs attrs;
  ovrid_client::client::ClientState snapshot;
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
  world::item_windows::ItemWindowLayout layout;
  hand::DropLayout drop;
  world::item_windows::ItemWindowInput input;

  Frame() {
    attrs.by_code[{0, 3}] = {"弯刀", {1, 3}};
    attrs.by_code[{14, 1}] = {"治疗药水", {1, 1}};
    snapshot.own_character.emplace();
    snapshot.own_character->level = 200;
    for (std::uint8_t slot = 12; slot < 76; ++slot) snapshot.inventory[slot] = item(slot, 14, 1);
    snapshot.warehouse.emplace();
    for (std::uint8_t slot = 0; slot < 120; ++slot) {
      // Swords down every other column, so that the held one has a free column to land in.
      if (slot % 2 == 0 && (slot / 8) % 3 == 0) snapshot.warehouse->items.push_back(item(slot, 0, 3));
      else if (slot % 2 == 1) snapshot.warehouse->items.push_back(item(slot, 14, 1));
    }
    layout.inventory = INVENTORY;
    layout.warehouse = WAREHOUSE;
    drop.inventory = {true, {INVENTORY.x, INVENTORY.y, INVENTORY.x + 240, INVENTORY.y + 500}};
    drop.warehouse = {true, {WAREHOUSE.x, WAREHOUSE.y, WAREHOUSE.x + 240, WAREHOUSE.y + 500}};
    drop.pointer = input.pointer = paint::Point{WAREHOUSE.x + 8 + 14, WAREHOUSE.y + 38 + 28 * 4};
  }

  void run(benchmark::State& state) {
    for (auto _ : state) {
      const auto slots = world::item_windows::layout_item_slots(layout, snapshot, gui, attrs);
      const auto overlay = world::item_windows::item_overlay(drop, snapshot, gui, slots, {}, attrs);
      auto action = world::item_windows::handle_item_clicks(input, snapshot, gui, slots,
                                                      overlay.drop.value_or(hand::DropTarget{}), attrs);
      benchmark::DoNotOptimize(overlay);
      benchmark::DoNotOptimize(action);
    }
  }
};

void BM_FrameWithAHeldItem(benchmark::State& state) {
  Frame frame;
  frame.gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 12, frame.snapshot.inventory[12], {1, 1}};
  frame.run(state);
}
BENCHMARK(BM_FrameWithAHeldItem);

void BM_FrameWithATooltip(benchmark::State& state) {
  Frame frame;
  frame.drop.pointer = frame.input.pointer = paint::Point{WAREHOUSE.x + 8 + 14, WAREHOUSE.y + 38 + 14};
  frame.run(state);
}
BENCHMARK(BM_FrameWithATooltip);

}  // namespace
