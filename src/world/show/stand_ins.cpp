/*
 * Paints titled frames for the open side panels, then lays slot grids and items over them, so the
 * frames have to come first or they would cover the contents.
 */
#include "world/show/stand_ins.hpp"

#include "hand/containers.hpp"
#include "world/panels/panel_items.hpp"
#include "world/panels/panel_painters.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const panels::ItemWindowLayout& windows, const panels::ItemWindowSlots& slots,
                       const ovrid_client::data::ItemAttrs& attrs) {
  for (const auto& [panel, title] : {std::pair{&layout.character, "角色"}, std::pair{&layout.guild, "战盟"},
                                     std::pair{&layout.friends, "好友"},
                                     std::pair{&layout.npc_window, gui.trade.trade_started ? "交易" : "NPC"},
                                     std::pair{&layout.move_list, "移动"}}) {
    if (panel->open) panels::paint_panel_frame(painter, panel->rect, title, std::nullopt);
  }
  using hand::ContainerKind;
  const auto grid_with = [&](const std::optional<paint::Point>& corner, ContainerKind kind,
                             const std::vector<panels::PlacedItem>& items) {
    // No corner means no grid and no items for this window, whatever its slot list holds.
    if (!corner) return;
    // The kind gives the grid's size and its offset inside the window; the items get no offset
    // here, so their places must already be in the list.
    const panels::SlotGrid& grid = hand::grid_of(kind);
    (void)panels::paint_item_grid(painter, corner->x + grid.origin.x, corner->y + grid.origin.y, grid.columns,
                                  grid.rows);
    panels::paint_items(painter, items, attrs);
  };
  grid_with(windows.shop, ContainerKind::Shop, slots.shop);
  grid_with(windows.warehouse, ContainerKind::Warehouse, slots.warehouse);
  // Both box windows draw from the same slot list; the corner that is set decides where it shows.
  grid_with(windows.npc_box, ContainerKind::MixBox, slots.box);
  grid_with(windows.trainer_box, ContainerKind::TrainerBox, slots.box);
  // Both offers hang on the one trade corner and differ by the grid of their kind.
  grid_with(windows.trade, ContainerKind::PartnerTrade, slots.partner_offer);
  grid_with(windows.trade, ContainerKind::OwnTrade, slots.own_offer);
}

}  // namespace ovrid_gui::world::show::stand_in
