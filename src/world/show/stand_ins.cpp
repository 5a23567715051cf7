#include "world/show/stand_ins.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/npc_windows.hpp"
#include "arts/look_queries.hpp"
#include "casts/nova/marks.hpp"
#include "casts/nova/paint_casts.hpp"
#include "mobs/blows/entity_pictures.hpp"
#include "paint/shadowed_text.hpp"
#include "world/panels/panel_painters.hpp"
#include "world/marks.hpp"
#include "world/motion.hpp"
#include "world/panels/item_look.hpp"
#include "world/panels/item_windows/item_slot_layout.hpp"
#include "world/panels/slot_grid.hpp"

namespace ovrid_gui::world::show::stand_in {
namespace {

namespace blows = mobs::blows;
using ovrid_client::world::GroundItem;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;

constexpr float CELL = 2.0f;
constexpr float INVENTORY_HEIGHT = 530.0f;

TilePoint point_of(std::uint8_t x, std::uint8_t y) { return {static_cast<float>(x), static_cast<float>(y)}; }

paint::Point drawn(const app::GuiState& gui, ObjectId id, std::uint8_t x, std::uint8_t y) {
  const Motion* motion = find_motion(gui.effects.motions, id);
  const TilePoint p = motion ? motion->point : point_of(x, y);
  return {p.x, p.y};
}

// The picture stands on the feet point, centred.
void paint_standing(paint::Painter& painter, paint::Point feet, arts::PictureRows rows, const arts::Palette& palette) {
  const paint::Size size = arts::picture_size(rows, CELL);
  paint_foot_shadow(painter, feet, size.width);
  arts::paint_picture_whole(painter, {feet.x - size.width / 2, feet.y - size.height}, rows, palette, CELL, false);
}

void paint_label(paint::Painter& painter, paint::Point feet, float height, std::string_view text,
                 std::uint32_t colour) {
  paint::paint_small_shadowed_text(painter, {feet.x, feet.y - height - 2}, text, paint::argb(colour));
}

bool on_tile(std::uint8_t x, std::uint8_t y, const app::KeyWalkTarget& tile) { return x == tile.x && y == tile.y; }

}  // namespace

void world_tick(app::GuiState& gui, const ClientState& snapshot, app::Instant now) {
  if (!snapshot.own_character) return;
  const auto own = ovrid_client::client::object_point_at(*snapshot.own_character, now);
  gui.effects.own_point = TilePoint{own.x, own.y};
  world::Motions motions;
  for (const Monster& m : snapshot.monsters) motions[m.id] = {point_of(m.x, m.y), {}, m.x, m.y};
  for (const Player& p : snapshot.players) motions[p.id] = {point_of(p.x, p.y), {}, p.x, p.y};
  gui.effects.motions = std::move(motions);
}

ScreenLayout panel_layout(const app::GuiState& gui, const paint::Rect& screen) {
  ScreenLayout layout;
  layout.screen = screen;
  layout.top_bar = {screen.left, screen.top, screen.right, screen.top + TOP_BAR};
  layout.bottom_bar = {screen.left, screen.bottom - BOTTOM_BAR, screen.right, screen.bottom};
  float right = screen.right;
  const float panel_top = screen.top + TOP_BAR;
  if (gui.panels.inventory_open) {
    layout.inventory = paint::Rect{right - PANEL_WIDTH, panel_top, right,
                                   std::min(screen.bottom, panel_top + INVENTORY_HEIGHT)};
    right -= PANEL_WIDTH;
  }
  const app::PanelFlags& p = gui.panels;
  if (p.character_open || p.party_open || p.guild_open || p.friends_open) {
    layout.social = paint::Rect{right - PANEL_WIDTH, panel_top, right, std::min(screen.bottom, panel_top + 360.0f)};
    right -= PANEL_WIDTH;
  }
  if (gui.screen.move_list_open) layout.move_list = paint::Rect{screen.left, panel_top, screen.left + PANEL_WIDTH, screen.bottom};
  const float left = screen.left + (gui.screen.move_list_open ? PANEL_WIDTH : 0.0f);
  layout.view = {left, panel_top, std::max(left, right), screen.bottom};
  layout.overlay = {layout.view.left, layout.view.top, layout.view.right, layout.view.bottom - BOTTOM_BAR};
  layout.clip = {layout.view.left, layout.view.top, screen.right, screen.bottom};
  return layout;
}

void paint_mobs(paint::Painter& painter, const ViewGeometry& view, const ClientState& snapshot,
                const app::GuiState& gui, app::Instant now) {
  if (gui.view.walk_marker.shown) {
    paint_crosshair(painter, view.tile_centre({gui.view.walk_marker.x, gui.view.walk_marker.y}));
  }
  const casts::nova::EntityPositions positions{
      gui.effects.motions, snapshot.own_character ? std::optional{snapshot.own_character->id} : std::nullopt,
      gui.effects.own_point};
  casts::nova::paint_tile_marks(gui.effects.tile_marks, painter, now, view);
  for (const GroundItem& item : snapshot.ground_items) {
    const bool money = item.kind() == 0;
    const paint::Point feet = view.feet({static_cast<float>(item.x), static_cast<float>(item.y)});
    paint_standing(painter, feet, money ? arts::PictureRows{blows::MONEY_PICTURE} : arts::PictureRows{blows::ITEM_PICTURE},
                   money ? blows::MONEY_PALETTE : blows::ITEM_PALETTE);
  }
  // Back to front: a figure further down the screen stands in front.
  struct Figure {
    paint::Point at;
    arts::PictureRows rows;
    arts::Palette palette;
    std::string_view label;
    std::uint32_t colour;
  };
  std::vector<Figure> figures;
  for (const Monster& m : snapshot.monsters) {
    const std::optional<arts::Look> look = arts::class_look(m.monster_class);
    const arts::PictureRows fallback = m.is_npc ? arts::PictureRows{blows::FALLBACK_PICTURES.npc}
                                                : arts::PictureRows{blows::FALLBACK_PICTURES.monster};
    const arts::Palette& fallback_palette = m.is_npc ? blows::NPC_PALETTE : blows::MONSTER_PALETTE;
    figures.push_back({drawn(gui, m.id, m.x, m.y), look ? look->rows : fallback,
                       m.from_summons ? blows::SUMMON_PALETTE : (look ? look->palette : fallback_palette), m.name,
                       m.is_npc ? 0xFF80E080u : 0xFFF0F0F0u});
  }
  for (const Player& p : snapshot.players) {
    const std::size_t index = blows::class_index(p.class_byte);
    figures.push_back({drawn(gui, p.id, p.x, p.y), blows::CLASS_FIGURES[index], blows::CLASS_PALETTES[index], p.name,
                       0xFFF0F0F0u});
  }
  if (snapshot.own_character && gui.effects.own_point) {
    const std::size_t index = blows::class_index(snapshot.own_character->class_byte);
    figures.push_back({{gui.effects.own_point->x, gui.effects.own_point->y}, blows::CLASS_FIGURES[index],
                       blows::CLASS_PALETTES[index], gui.view.names_shown ? snapshot.own_character->name : "",
                       0xFFF8E080u});
  }
  std::ranges::stable_sort(figures, [](const Figure& a, const Figure& b) { return a.at.x < b.at.x; });
  casts::nova::paint_casts(gui.effects.casts, painter, now, false, view, positions);
  for (const Figure& f : figures) {
    const paint::Point feet = view.feet(f.at);
    paint_standing(painter, feet, f.rows, f.palette);
    if (!f.label.empty() && gui.view.names_shown) {
      paint_label(painter, feet, arts::picture_size(f.rows, CELL).height, f.label, f.colour);
    }
  }
  casts::nova::paint_casts(gui.effects.casts, painter, now, true, view, positions);
  casts::nova::paint_merle_strikes(gui.effects.merle_strikes, painter, now, view, positions);
}

PointerPicks pick(const ViewGeometry& view, const ClientState& snapshot, const app::GuiState& gui,
                  std::optional<paint::Point> pointer, bool pk, const TerrainGrid* grid) {
  (void)gui;
  PointerPicks picks;
  if (!pointer) return picks;
  const Tile tile = view.tile_at(*pointer);
  if (tile.x < 0 || tile.x > 255 || tile.y < 0 || tile.y > 255) return picks;
  const app::KeyWalkTarget at{static_cast<std::uint8_t>(tile.x), static_cast<std::uint8_t>(tile.y)};
  picks.tile = at;
  const bool safe = grid != nullptr && grid->attribute(at.x, at.y) == 1;
  for (const Monster& m : snapshot.monsters) {
    if (!on_tile(m.x, m.y, at)) continue;
    if (m.is_npc) {
      if (auto kind = app::npc_kind_of_class(m.monster_class)) {
        picks.service_npc = ServiceNpcPick{m.id, *kind};
      } else {
        picks.dialog_npc = m.id;
      }
    } else if (m.from_summons || m.owner) {
      picks.summon = m.id;
    } else if (!safe) {
      picks.attack_target = TargetPick{m.id, TargetKind::Monster};
      picks.monster_target = m.id;
    }
  }
  for (const Player& p : snapshot.players) {
    if (!on_tile(p.x, p.y, at)) continue;
    picks.player = p.id;
    if (pk && !safe && !picks.attack_target) picks.attack_target = TargetPick{p.id, TargetKind::Player};
  }
  for (const GroundItem& item : snapshot.ground_items) {
    if (on_tile(item.x, item.y, at)) picks.ground_item = item.id;
  }
  return picks;
}

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const ClientState& snapshot, const ovrid_client::data::ItemAttrs& attrs) {
  if (layout.inventory) {
    const paint::Rect& r = *layout.inventory;
    panels::paint_panel_frame(painter, r, "背包", std::nullopt);
    const auto& bag = panels::INVENTORY_BAG;
    const paint::Rect grid =
        panels::paint_item_grid(painter, r.left + bag.origin.x, r.top + bag.origin.y, bag.columns, bag.rows);
    if (snapshot.own_character) panels::paint_zen_field(painter, grid, snapshot.own_character->zen);
    panels::ItemWindowLayout windows;
    windows.inventory = paint::Point{r.left, r.top};
    for (const panels::PlacedItem& item : panels::layout_item_slots(windows, snapshot, gui, attrs).inventory) {
      panels::paint_item(painter, item, attrs, panels::item_art_look(item.item));
    }
  }
  if (layout.social) {
    const app::PanelFlags& p = gui.panels;
    const char* title = p.character_open ? "角色" : p.party_open ? "队伍" : p.guild_open ? "战盟" : "好友";
    panels::paint_panel_frame(painter, *layout.social, title, std::nullopt);
  }
  if (layout.move_list) panels::paint_panel_frame(painter, *layout.move_list, "移动", std::nullopt);
}

std::optional<app::UserAction> show_prompts(app::GuiState& gui) {
  if (!gui.screen.exit_menu) return std::nullopt;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos({viewport->Pos.x + viewport->Size.x / 2, viewport->Pos.y + viewport->Size.y / 2},
                          ImGuiCond_Always, {0.5f, 0.5f});
  std::optional<app::UserAction> chosen;
  bool done = false;
  if (ImGui::Begin("##exit-menu", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    const ImVec2 size{220, 36};
    if (ImGui::Button("退出游戏", size)) { chosen = app::action::Exit{}; done = true; }
    if (ImGui::Button("回到登录界面", size)) { chosen = app::action::EndSession{}; done = true; }
    if (ImGui::Button("回到角色选择", size)) { chosen = app::action::LeaveToCharacterList{}; done = true; }
    if (ImGui::Button("取消", size)) done = true;
  }
  ImGui::End();
  if (done) {
    gui.screen.exit_menu = false;
    gui.enqueue_sound("iButtonClick.wav");
  }
  return chosen;
}

void hud_bar(paint::Painter& painter, const paint::Rect& bar, const OwnCharacter& own) {
  const std::string text = own.name + "  等级 " + std::to_string(own.level) + "  生命 " + std::to_string(own.hp) + "/" +
                           std::to_string(own.max_hp);
  painter.text({bar.left + 8, (bar.top + bar.bottom) / 2}, paint::LEFT_CENTRE, text, paint::Font{13.0f},
               paint::argb(0xFFE8E0C8));
}

bool is_move_command(std::string_view) { return false; }

}  // namespace ovrid_gui::world::show::stand_in
