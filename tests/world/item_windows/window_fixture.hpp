#pragma once
// An interface state and a snapshot for the item window tests, with windows placed where the
// tests can point at their cells.

#include "world/gui_fixture.hpp"
#include "hand/item_fixture.hpp"
#include "world/item_windows/item_clicks.hpp"

namespace ovrid_gui::test {

using hand::ContainerKind;
using hand::test::item_of;
using hand::test::ItemSpec;
using hand::test::make_item;
using ovrid_client::client::ClientState;
using paint::Point;
using paint::Rect;
using world::item_windows::ItemWindowLayout;
using world::item_windows::ItemWindowSlots;

inline constexpr Point INVENTORY_PANEL{500, 0};
inline constexpr Point SIDE_PANEL{100, 0};
inline constexpr Rect INVENTORY_RECT{500, 0, 740, 500};
inline constexpr Rect SIDE_RECT{100, 0, 340, 500};

// The pointer over the cell of a container's grid in a panel.
inline Point cell_point(Point panel, ContainerKind kind, int column, int row) {
  const auto& grid = hand::grid_of(kind);
  return {panel.x + grid.origin.x + 28.0f * column + 14, panel.y + grid.origin.y + 28.0f * row + 14};
}
inline Point bag_point(std::uint8_t slot) {
  return cell_point(INVENTORY_PANEL, ContainerKind::Inventory, (slot - 12) % 8, (slot - 12) / 8);
}

inline ClientState with_character(std::uint8_t class_byte = 32) {
  ClientState snapshot;
  snapshot.own_character.emplace();
  auto& own = *snapshot.own_character;
  own.name = "Aria";
  own.class_byte = class_byte;
  own.level = 400;
  own.strength = own.agility = own.vitality = own.energy = own.command = 2000;
  return snapshot;
}

inline void open_shop(world::GuiState& gui, ovrid_client::client::ItemList goods) {
  gui.npc_window = npc::OpenNpcWindow{vocab::NpcWindow{vocab::NpcWindow::Shop{std::move(goods)}}, 900};
}
inline void open_harmony(world::GuiState& gui, std::uint8_t kind) {
  gui.npc_window = npc::OpenNpcWindow{vocab::NpcWindow{vocab::NpcWindow::Harmony{{kind, {}}}}, 901};
}

class WithWindows : public WithGui {
 protected:
  ovrid_client::data::ItemAttrs attrs = hand::test::test_attrs();
};

}  // namespace ovrid_gui::test
