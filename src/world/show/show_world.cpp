#include "world/show/show_world.hpp"

#include <imgui.h>

#include "paint/draw_list_painter.hpp"
#include "terrain/terrain_texture.hpp"
#include "minimap/minimap_texture.hpp"
#include "world/map_tiles.hpp"
#include "world/show/read_input.hpp"
#include "world/show/stand_ins.hpp"
#include "world/show/window_bookkeeping.hpp"
#include "world/show/world_clicks.hpp"
#include "world/show/world_keys.hpp"
#include "world/view_geometry.hpp"

namespace ovrid_gui::world::show {
namespace {

constexpr std::uint32_t TOP_BAR_FILL = 0xFF181620;
constexpr float MINIMAP_SIDE_POINTS = 128.0f;
constexpr float MINIMAP_MARGIN = 8.0f;

bool inside(const paint::Rect& r, paint::Point p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

paint::Rect minimap_rect(const stand_in::ScreenLayout& layout) {
  const float left = layout.view.left + MINIMAP_MARGIN;
  const float top = layout.top_bar.bottom + MINIMAP_MARGIN;
  return {left, top, left + MINIMAP_SIDE_POINTS, top + MINIMAP_SIDE_POINTS};
}

// Something painted above the world lies under the pointer.
bool covered(const stand_in::ScreenLayout& layout, std::optional<paint::Rect> minimap, paint::Point pointer) {
  if (layout.inventory && inside(*layout.inventory, pointer)) return true;
  if (layout.social && inside(*layout.social, pointer)) return true;
  if (layout.move_list && inside(*layout.move_list, pointer)) return true;
  if (minimap && inside(*minimap, pointer)) return true;
  return !inside(layout.clip, pointer) || inside(layout.top_bar, pointer);
}

void show_cursor(Cursor cursor) {
  switch (cursor) {
    case Cursor::Arrow: return;
    case Cursor::Hand: ImGui::SetMouseCursor(ImGuiMouseCursor_Hand); return;
    // The toolkit has no crosshair; the hand still tells that a click chooses.
    case Cursor::Crosshair: ImGui::SetMouseCursor(ImGuiMouseCursor_Hand); return;
  }
}

}  // namespace

WorldFrameResult show_world(const WorldFrame& frame) {
  WorldFrameResult result;
  const ovrid_client::client::ClientState& snapshot = frame.snapshot;
  app::GuiState& gui = frame.gui;
  if (!snapshot.own_character) return result;
  const OwnCharacter& own = *snapshot.own_character;
  const app::Instant now = frame.now;
  const ovrid_client::terrain::SharedGrid& grid = frame.grid;

  stand_in::world_tick(gui, snapshot, now);
  if (!gui.effects.own_point) return result;

  // Trade follow-up and keys.
  bool cancel_trade = gui.sync_trade(snapshot, now);
  WorldInput input = read_keys();
  const WorldKeys keys = handle_world_keys(gui, input);
  result.settings_changed = keys.settings_changed;
  cancel_trade = keep_inventory_in_trade(gui) || cancel_trade;
  // The NPC range and move-list room checks and the held item's check come with the world tick.
  ActionChoice choice;
  choice.offer(list_request(gui, snapshot, keys.party_opened));

  // Layout and the ground.
  const stand_in::ScreenLayout layout = stand_in::panel_layout(gui, frame.region);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float ppp = ImGui::GetIO().DisplayFramebufferScale.x;
  paint::DrawListPainter painter{list, layout.clip, ppp};
  const paint::Point own_point{gui.effects.own_point->x, gui.effects.own_point->y};
  const ViewGeometry view = view_geometry(layout.view, own_point);
  std::optional<paint::TextureId> terrain_texture;
  if (grid && frame.textures != nullptr) {
    terrain_texture = gui.screen.terrain_texture.refresh(*frame.textures, own.map, grid);
  }
  paint_visible_tiles(painter, layout.view, view.camera, own.map, grid.get(), terrain_texture);

  // Figures, effects and what floats over them.
  stand_in::paint_mobs(painter, view, snapshot, gui, now);
  // Speech bubbles and damage numbers come with the overlays.

  std::optional<paint::Rect> minimap;
  if (grid && gui.view.minimap_shown && frame.textures != nullptr) {
    if (auto texture = minimap::build_texture(gui.screen.minimap_texture, *frame.textures, grid, own.map)) {
      minimap = minimap_rect(layout);
      painter.image(*texture, *minimap, {0, 0, 1, 1});
    }
  }
  if (names_key(gui, input.alt_held)) result.settings_changed = true;
  log_height_key(gui, input);
  // The HUD over the world (quick slots, banners, log rows, notices, quick bar, summon bars,
  // party rows, buff icons, event panel) comes with the HUD.

  // Side panels, under the top bar.
  {
    paint::DrawListPainter panels{list, {layout.screen.left, layout.top_bar.bottom, layout.screen.right,
                                         layout.screen.bottom}, ppp};
    stand_in::paint_side_panels(panels, layout, gui, snapshot, frame.item_attrs);
  }

  // Candidates before the world's clicks.
  const ClickWorld world{snapshot, own, grid.get(), gui.hunt_settings_watch.current(), now};
  if (keys.auto_hunt) choice.offer(app::action::ToggleAutoHunt{});
  choice.offer(arrow_walk(gui, world, keys));

  // The world view's area: the panels and the minimap above it keep their clicks.
  ImGui::SetCursorScreenPos({layout.clip.left, layout.clip.top});
  ImGui::InvisibleButton("world-view", {layout.clip.width(), layout.clip.height()},
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  ImGui::SetItemAllowOverlap();
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  read_view_pointer(input, covered(layout, minimap, {mouse.x, mouse.y}));
  gui.screen.view_hovered = input.hovered;

  window_sounds(gui);
  if (keys.pick_up && !snapshot.ground_items.empty()) {
    PickUpChoice pick_up = pick_up_nearest(gui, snapshot, own_tile(world));
    if (pick_up.refused) choice.drop();
    choice.offer(std::move(pick_up.action));
  }

  const bool ready = nova_ready(gui, world);
  choice.offer(nova_click(gui, world, input, ready));
  const PointerPicks picks = stand_in::pick(view, snapshot, gui, input.pointer, frame.switches.pk, grid.get());
  ClickResult click = on_world_click(gui, world, input, picks, ready);
  show_cursor(click.cursor);
  choice.offer(std::move(click.action));
  choice.offer(stand_in::show_prompts(gui));
  // Skill-slot keys go to the skill bar with the HUD.

  // Top bar.
  {
    paint::DrawListPainter bar{list, layout.top_bar, ppp};
    bar.fill_rect(layout.top_bar, paint::argb(TOP_BAR_FILL));
    stand_in::hud_bar(bar, layout.top_bar, own);
  }
  // The chat line comes with the HUD; its line is checked against moving while blocked.
  choice.offer(refuse_move_command(gui, snapshot, std::nullopt, &stand_in::is_move_command));

  choice.offer(trade_cancel(gui, cancel_trade, now));
  result.action = choice.take();
  return result;
}

}  // namespace ovrid_gui::world::show
