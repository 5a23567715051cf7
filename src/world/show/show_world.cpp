#include "world/show/show_world.hpp"

#include <imgui.h>

#include "world/show/paint_figures.hpp"
#include "chat/line_rules.hpp"
#include "guild/name_plate.hpp"
#include "world/chat_line/chat_input.hpp"
#include "minimap/minimap_texture.hpp"
#include "paint/draw_list_painter.hpp"
#include "terrain/terrain_texture.hpp"
#include "view/map_tiles.hpp"
#include "world/overlays/damage_numbers.hpp"
#include "world/overlays/event_panel.hpp"
#include "world/overlays/speech_bubbles.hpp"
#include "world/overlays/status_rows.hpp"
#include "world/overlays/strip_overlays.hpp"
#include "world/item_windows/item_overlay_step.hpp"
#include "world/item_windows/item_slot_layout.hpp"
#include "world/prompts/show_prompts.hpp"
#include "world/show/hud_steps.hpp"
#include "world/show/item_window_places.hpp"
#include "world/show/picks.hpp"
#include "world/show/read_input.hpp"
#include "world/show/window_bookkeeping.hpp"
#include "world/side/side_frame.hpp"
#include "world/show/world_clicks.hpp"
#include "world/show/world_keys.hpp"
#include "world/tick/checks.hpp"
#include "world/tick/tick.hpp"
#include "view/view_geometry.hpp"
#include "world/trade_follow_up.hpp"

namespace ovrid_gui::world::show {

using view::paint_visible_tiles;

namespace {

constexpr std::uint32_t BAR_FILL = 0xFF181620;

// Something painted above the world lies under the pointer.
bool covered(const ScreenLayout& layout, std::optional<paint::Rect> minimap, paint::Point pointer) {
  for (const PanelRect* panel : {&layout.character, &layout.party, &layout.guild, &layout.friends, &layout.inventory,
                                 &layout.npc_window, &layout.move_list}) {
    if (panel->open && panel->rect.contains(pointer)) return true;
  }
  if (minimap && minimap->contains(pointer)) return true;
  return !layout.clip.contains(pointer) || layout.top_bar.contains(pointer) || layout.bottom_bar.contains(pointer);
}

void paint_guild_plate(paint::Painter& painter, paint::Point at, const ovrid_client::data::GuildInfo& guild) {
  guild::paint_name_plate(painter, at.x, at.y, guild);
}

// The toolkit has no crosshair: the program paints its own, so the system pointer is left alone.
void show_cursor(Cursor cursor) {
  if (cursor == Cursor::Hand) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
}

std::optional<paint::Point> pointer_position() {
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&mouse)) return std::nullopt;
  return paint::Point{mouse.x, mouse.y};
}

// The HUD over the world: banner, log rows, notices, quick slots, status rows and the event panel.
overlays::StatusRows paint_hud(paint::Painter& painter, const ScreenLayout& layout, world::GuiState& gui,
                               const ClientState& snapshot, std::span<const SummonBarEntry> summons,
                               std::optional<paint::Rect> minimap, const QuickBar& quick,
                               const ovrid_client::data::ItemAttrs& attrs, world::Instant now) {
  const paint::Rect strip = overlays::banner_strip(layout.overlay, quick.slots[0].left);
  const bool banner = !gui.effects.overlays.banners.empty();
  overlays::paint_banner(gui.effects.overlays, painter, now, strip);
  paint::Rect log_rect = layout.overlay;
  if (banner) log_rect.bottom = strip.top;
  overlays::paint_log(painter, gui.log, log_rect, gui.world_view.log_lines, now);
  overlays::paint_notices(painter, gui.effects.overlays.notices, now,
                          {(layout.overlay.left + layout.overlay.right) / 2,
                           (banner ? strip.top : layout.overlay.bottom) - 8});
  paint_quick_bar(painter, quick, attrs);
  const overlays::StatusRows rows = overlays::paint_status_rows(
      painter, layout.overlay, snapshot, summons, gui.effects.own_buffs, gui.effects.summon_buffs, pointer_position(), now);
  std::vector<paint::Rect> occupied = rows.party;
  occupied.insert(occupied.end(), rows.own_buffs.begin(), rows.own_buffs.end());
  if (minimap) occupied.push_back(*minimap);
  overlays::paint_event_panel(painter, layout.overlay, occupied, snapshot, gui.effects.events, now);
  return rows;
}

}  // namespace

WorldFrameResult show_world(const WorldFrame& frame) {
  WorldFrameResult result;
  const ClientState& snapshot = frame.snapshot;
  world::GuiState& gui = frame.gui;
  if (!snapshot.own_character) return result;
  const OwnCharacter& own = *snapshot.own_character;
  const world::Instant now = frame.now;
  const ovrid_client::terrain::SharedGrid& grid = frame.grid;

  const std::vector<SummonBarEntry> summons = overlays::summon_entries(snapshot);
  world_tick(gui, snapshot, own, grid, summons, now);
  if (!gui.effects.own_point) return result;

  // Trade follow-up and keys, then the checks of what went out of reach.
  bool cancel_trade = world::sync_trade(gui, snapshot, now);
  WorldInput input = read_keys();
  const WorldKeys keys = handle_world_keys(gui, input);
  result.settings_changed = keys.settings_changed;
  cancel_trade = keep_inventory_in_trade(gui) || cancel_trade;
  check_npc_range(gui, snapshot, own);
  ActionChoice choice;
  choice.offer(list_request(gui, snapshot, keys.party_opened));
  check_move_list_room(gui, frame.region);
  check_held_item(gui, snapshot);

  // Layout and the ground.
  const ScreenLayout layout = panel_layout(window_flags(gui).packed(), frame.region);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const float ppp = ImGui::GetIO().DisplayFramebufferScale.x;
  paint::DrawListPainter painter{list, layout.clip, ppp};
  const paint::Point own_point{gui.effects.own_point->x, gui.effects.own_point->y};
  const view::ViewGeometry view = view::view_geometry(layout.view, own_point);
  std::optional<paint::TextureId> terrain_texture;
  if (grid && frame.textures != nullptr) {
    terrain_texture = gui.screen.terrain_texture.refresh(*frame.textures, own.map, grid);
  }
  paint_visible_tiles(painter, layout.view, view.camera, own.map, grid.get(), terrain_texture);

  // Figures and effects, hovered where last frame's pointer rested on the world and nothing is held.
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const std::optional<paint::Point> hover =
      gui.screen.view_hovered && !gui.hands.hand ? std::optional{paint::Point{mouse.x, mouse.y}} : std::nullopt;
  world::show::paint_mobs(painter, gui, snapshot, layout.view, &frame.item_attrs, hover, now,
                  static_cast<float>(ImGui::GetTime()), {.name_plate = &paint_guild_plate});
  overlays::paint_speech_bubbles(painter, gui.effects.overlays.speech_lines, now,
                                 {snapshot, gui.effects.own_point, gui.effects.motions, gui.view.names_shown, view});
  overlays::paint_damage_numbers(painter, gui.effects.overlays.damage_numbers, now, view);

  std::optional<paint::Rect> minimap;
  if (grid && gui.view.minimap_shown && frame.textures != nullptr) {
    const auto texture = minimap::build_texture(gui.screen.minimap_texture, *frame.textures, grid, own.map);
    // At the view's corner: an open move list would cover the screen's.
    const paint::Point origin{layout.view.left, layout.view.top};
    overlays::paint_minimap(painter, origin, layout.view, view.camera, texture);
    minimap = overlays::minimap_geometry(origin, layout.view, view.camera, ppp).square;
  }
  if (names_key(gui, input.alt_held)) result.settings_changed = true;
  log_height_key(gui, input);
  const QuickBar quick = quick_bar(layout.overlay, gui.hud.qwe_slots, snapshot.inventory);
  const overlays::StatusRows rows = paint_hud(painter, layout, gui, snapshot, summons, minimap, quick, frame.item_attrs, now);

  // Side panels, under the top bar.
  const ItemWindowPlaces item_places = item_window_places(layout, gui, snapshot);
  const world::item_windows::ItemWindowSlots slots = world::item_windows::layout_item_slots(item_places.windows, snapshot, gui, frame.item_attrs);
  const panels::Pointer panel_pointer = paint::Point{mouse.x, mouse.y};
  mix::MixState mix;
  {
    paint::DrawListPainter painter_below_bar{list, layout.below_top_bar, ppp};
    mix = side::paint_side(painter_below_bar, {layout, snapshot, gui, slots, frame.item_attrs, panel_pointer, now});
  }

  // Candidates before the world's clicks.
  const ClickWorld world{snapshot, own, grid.get(), gui.hunt_settings_watch.current(), now};
  choice.offer(quick_slot_use(quick, keys.quick_slot));
  if (keys.auto_hunt) choice.offer(vocab::action::ToggleAutoHunt{});
  choice.offer(arrow_walk(gui, world, keys));

  // The world view's area: the panels and the minimap above it keep their clicks.
  ImGui::SetCursorScreenPos({layout.clip.left, layout.clip.top});
  ImGui::InvisibleButton("world-view", {layout.clip.width(), layout.clip.height()},
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  ImGui::SetItemAllowOverlap();
  // The item windows take the clicks that land on them, unless a window of the toolkit lies above.
  const bool area_hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  const std::vector<paint::Rect> bars = bar_cover(quick, rows, summons.size(), layout.overlay, gui, layout.view);
  read_view_pointer(input, covered(layout, minimap, {mouse.x, mouse.y}) || over_any(bars, {mouse.x, mouse.y}));
  gui.screen.view_hovered = input.hovered;
  // The panels' buttons and the move list lie over the world view's area.
  side::PanelClicks panel_clicks = side::show_side_clicks(layout, snapshot, mix, gui);
  choice.offer(std::move(panel_clicks.action));
  cancel_trade = panel_clicks.trade_cancel || cancel_trade;

  window_sounds(gui);
  if (keys.pick_up && !snapshot.ground_items.empty()) {
    PickUpChoice pick_up = pick_up_nearest(gui, snapshot, own_tile(world));
    if (pick_up.refused) choice.drop();
    choice.offer(std::move(pick_up.action));
  }
  choice.offer(show_bars(snapshot, gui, quick, rows, summons, layout.overlay, layout.view));

  const bool ready = nova_ready(gui, world);
  choice.offer(nova_click(gui, world, input, ready));
  const figures::pick::PickView pick_view{view, snapshot, gui.effects.motions, gui.effects.fades};
  const PointerPicks picks = pointer_picks(pick_view, grid.get(), frame.switches.pk, input.pointer);
  ClickResult click = on_world_click(gui, world, input, picks, ready);
  show_cursor(click.cursor);
  if (click.cursor == Cursor::Crosshair) result.pointer = vocab::PointerShape::Crosshair;
  choice.offer(std::move(click.action));
  skill_key(gui, own, keys.skill_slot, frame.save);

  // The top bar; the chat line fills its own strip while it is open, the world shows through it else.
  {
    paint::DrawListPainter bars{list, frame.region, ppp};
    bars.fill_rect(layout.top_bar, paint::argb(BAR_FILL));
  }
  {
    const Switches& on = frame.switches;
    choice.offer(show_top_bar(layout.top_bar, layout.view,
                              {snapshot, frame.ping, {on.auto_hunt, on.pk, on.music, on.sound}, frame.save}, gui,
                              {frame.update_notice, frame.update_notice_width}));
  }
  // The held item or the tooltip of the item under the pointer, over every window, then the item clicks.
  {
    hand::DropLayout drop = item_places.drop;
    drop.quick_bar = quick.area();
    drop.quick_slots = quick.slots;
    world::item_windows::ItemWindowInput item_input;
    if (area_hovered) {
      drop.pointer = paint::Point{mouse.x, mouse.y};
      item_input = item_window_input(item_places, *drop.pointer, ImGui::IsMouseClicked(ImGuiMouseButton_Left),
                                     ImGui::IsMouseClicked(ImGuiMouseButton_Right));
    }
    paint::DrawListPainter top{list, frame.region, ppp};
    const std::vector<hand::PlacedItem> quick_items = quick.placed();
    world::item_windows::ItemOverlayFrame items = world::item_windows::show_item_overlay(top, drop, snapshot, gui, slots, quick_items, item_input,
                                                               frame.region, frame.item_attrs);
    choice.offer(std::move(items.action));
    if (items.grabbing) result.pointer = vocab::PointerShape::Grabbing;
  }
  // The floating windows after the frame's other windows: a modal begun before them loses its clicks to them.
  // They take their keys before the chat line, so the Enter that closes one does not open the line.
  input::FrameInput no_keys;
  choice.offer(prompts::show_prompts({gui, snapshot, frame.item_attrs, frame.keys ? *frame.keys : no_keys}));
  // The chat line, the frame's last widget; its line is checked against moving while blocked.
  std::optional<vocab::UserAction> said;
  if (frame.keys != nullptr) said = chat_line::show_chat_input(layout.bottom_bar, gui, *frame.keys);
  if (!said) said = std::move(panel_clicks.move_command);
  choice.offer(refuse_move_command(gui, snapshot, std::move(said), &chat::is_move_command));
  // A trade cancel wins over every other action.
  choice.offer(trade_cancel(gui, cancel_trade, now));
  result.action = choice.take();
  return result;
}

}  // namespace ovrid_gui::world::show
