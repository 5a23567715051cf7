/*
 * Runs the mouse input of the bars for one ImGui frame and returns at most one action. Invisible
 * buttons are laid over the rectangles of the given layout, and their clicks go to the rule
 * functions, which change the GUI state or yield an action. Quick slots, party rows, summon rows,
 * tooltips and the player menu run in that order, and a later action replaces an earlier one. Of
 * all these only the menu is painted here, on the foreground list so that it covers the bars.
 */
#include "world/bars/show_bars.hpp"

#include <imgui.h>

#include <algorithm>

#include "fonts/atlas.hpp"

namespace ovrid_gui::world::bars {
namespace {

// In ImGui's default packing the bytes read alpha, blue, green, red: 0xff507a8a is opaque with red
// 8a, green 7a and blue 50.
constexpr ImU32 MENU_FILL = 0xff1c1416;
constexpr ImU32 MENU_BORDER = 0xff507a8a;
constexpr ImU32 TITLE_FILL = 0xff322a2c;
constexpr ImU32 TITLE_TEXT = 0xfff0f0f0;
constexpr ImU32 OPTION_TEXT = 0xffece6e6;
constexpr ImU32 OPTION_GREY = 0xff787070;
constexpr ImU32 OPTION_HOVER = 0xff52464a;
constexpr float TITLE_SIZE = 12;
constexpr float OPTION_SIZE = 13;
constexpr float OPTION_INSET = 10;

// Indexed by the PlayerOption value, so the two must keep the same order: WHISPER is 2 and finds
// the third label.
constexpr std::array<const char*, 5> OPTION_LABELS{"交易", "组队", "私聊", "加为好友", "入盟"};

// A click area over a rect of the bars; which buttons clicked it this frame.
struct Clicks {
  bool primary = false;
  bool secondary = false;
  bool hovered = false;
};
Clicks click_area(const char* id, int index, const Rect& rect) {
  // The name and index together keep the ImGui ids apart, since every area uses the same button
  // label. Each push needs its pop below.
  ImGui::PushID(id);
  ImGui::PushID(index);
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  // ImGui asserts on an invisible button of zero size, hence the minimum of one pixel each way.
  ImGui::InvisibleButton("area", {std::max(rect.width(), 1.0F), std::max(rect.height(), 1.0F)},
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight);
  // These queries refer to the last item submitted, so nothing may come between them and the
  // button. A click counts on the press, not on the release.
  const Clicks clicks{ImGui::IsItemClicked(ImGuiMouseButton_Left), ImGui::IsItemClicked(ImGuiMouseButton_Right),
                      ImGui::IsItemHovered()};
  ImGui::PopID();
  ImGui::PopID();
  return clicks;
}

void centred_text(ImDrawList* draw, float size, const Rect& row, ImU32 colour, const std::string& text) {
  ImFont* font = fonts::at(size);
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  // Half the measured extent is taken off the centre: text 20 wide in a row centred at x 100
  // starts at 90.
  draw->AddText(font, size, {row.centre().x - extent.x / 2, row.centre().y - extent.y / 2}, colour, text.c_str());
}

void paint_player_menu(ImDrawList* draw, const world::PlayerMenu& menu, std::span<const Rect> rows,
                       std::span<const std::uint8_t> disabled, std::optional<Point> pointer) {
  // The rows must not be empty, and they must be stacked from top to bottom, because the frame
  // spans from the first row to the last.
  const Rect whole{rows.front().left, rows.front().top, rows.back().right, rows.back().bottom};
  draw->AddRectFilled({whole.left, whole.top}, {whole.right, whole.bottom}, MENU_FILL);
  draw->AddRect({whole.left, whole.top}, {whole.right, whole.bottom}, MENU_BORDER);
  draw->AddRectFilled({rows[0].left, rows[0].top}, {rows[0].right, rows[0].bottom}, TITLE_FILL);
  centred_text(draw, TITLE_SIZE, rows[0], TITLE_TEXT, menu.name);
  ImFont* font = fonts::at(OPTION_SIZE);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const std::uint8_t option = menu.options[k - 1];
    const bool grey = std::ranges::find(disabled, option) != disabled.end();
    if (!grey && pointer && rows[k].contains(*pointer)) {
      draw->AddRectFilled({rows[k].left, rows[k].top}, {rows[k].right, rows[k].bottom}, OPTION_HOVER);
    }
    // An option number beyond the labels gets an empty text instead of a read past the array.
    const char* label = option < OPTION_LABELS.size() ? OPTION_LABELS[option] : "";
    const float height = font->CalcTextSizeA(OPTION_SIZE, FLT_MAX, 0, label).y;
    draw->AddText(font, OPTION_SIZE, {rows[k].left + OPTION_INSET, rows[k].centre().y - height / 2},
                  grey ? OPTION_GREY : OPTION_TEXT, label);
  }
}

std::optional<Point> pointer_position() {
  // ImGui marks a missing mouse with an invalid position, which must not be taken for a point on
  // the screen.
  if (!ImGui::IsMousePosValid()) return std::nullopt;
  const ImVec2 p = ImGui::GetMousePos();
  return Point{p.x, p.y};
}

void show_quick_slots(world::GuiState& gui, const BarLayout& layout) {
  for (std::size_t k = 0; k < layout.quick_slots.size(); ++k) {
    // The loop index is both the ImGui id and the slot number, so the layout must not hold more
    // rectangles than there are quick slots.
    const Clicks clicks = click_area("qwe", static_cast<int>(k), layout.quick_slots[k]);
    if (clicks.primary) quick_slot_primary(gui, k);
    if (clicks.secondary) quick_slot_secondary(gui, k);
  }
}

std::optional<vocab::UserAction> show_party_bar(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                              const BarLayout& layout) {
  std::optional<vocab::UserAction> action;
  const auto& own = *snapshot.own_character;
  // Rectangles and members are paired by index, and the shorter list sets the limit.
  const std::size_t rows = std::min(layout.party_rows.size(), layout.party.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const BarPartyRow& row = layout.party[i];
    const Clicks clicks = click_area("party-bar", static_cast<int>(i), layout.party_rows[i]);
    if (clicks.hovered && party_row_castable(gui, own.class_byte, row)) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (clicks.secondary) {
      // A refused cast leaves the action alone; it has already written its reason to the log.
      if (auto cast = party_cast(gui, own.class_byte, own.id, row)) action = std::move(cast);
    }
  }
  return action;
}

std::optional<vocab::UserAction> show_summon_bar(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                               const BarLayout& layout) {
  std::optional<vocab::UserAction> action;
  // The choice and the class are the same for all the rows, so one lookup before the loop is
  // enough.
  const bool castable = assist_chosen(gui, snapshot.own_character->class_byte);
  const std::size_t rows = std::min(layout.summon_rows.size(), layout.summons.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const SummonBarEntry& summon = layout.summons[i];
    const Clicks clicks = click_area("summon-bar", static_cast<int>(i), layout.summon_rows[i]);
    if (clicks.hovered) {
      if (const auto life = summon_life_tooltip(summon)) ImGui::SetTooltip("%s", life->c_str());
      if (castable) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    if (clicks.secondary) {
      if (auto cast = summon_cast(gui, snapshot, summon)) action = std::move(cast);
    }
  }
  return action;
}

bool hovered_over(const Rect& rect, std::optional<Point> pointer) {
  // While an ImGui item is active, such as a button being held down, no buff tooltip appears.
  return pointer && rect.contains(*pointer) && !ImGui::IsAnyItemActive();
}

// Hover only: the icons take no clicks from the world.
void show_buff_tooltips(const world::GuiState& gui, const BarLayout& layout) {
  const auto pointer = pointer_position();
  for (std::size_t i = 0; i < layout.own_buff_icons.size(); ++i) {
    if (!hovered_over(layout.own_buff_icons[i], pointer)) continue;
    // Icon i belongs to own buff i. Should the layout hold more icons than the list has buffs, the
    // lookup returns nothing and no tooltip shows.
    if (const auto text = buff_tooltip(gui.effects.own_buffs, i)) ImGui::SetTooltip("%s", text->c_str());
  }
  // The icons of all summons share one list, so each carries its summon's id and its index in that
  // summon's buffs.
  for (const SummonBuffIcon& icon : layout.summon_buff_icons) {
    if (!hovered_over(icon.rect, pointer)) continue;
    if (const auto text = summon_buff_tooltip(gui.effects.summon_buffs, icon.summon, icon.index)) {
      ImGui::SetTooltip("%s", text->c_str());
    }
  }
}

std::optional<vocab::UserAction> run_player_menu(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                               const Rect& area) {
  if (!gui.hud.player_menu || gui.hud.player_menu->options.empty()) {
    gui.hud.player_menu.reset();
    return std::nullopt;
  }
  // A copy, because the menu in the GUI state is reset below while its name, player and options
  // are still needed for the action.
  const world::PlayerMenu menu = *gui.hud.player_menu;
  const auto rows = player_menu_rects(area, menu);
  const auto disabled = disabled_options(snapshot);
  const auto pointer = pointer_position();
  const bool pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
                       ImGui::IsMouseClicked(ImGuiMouseButton_Middle);
  const bool over_menu = pointer && std::ranges::any_of(rows, [&](const Rect& r) { return r.contains(*pointer); });
  // A press of any of the three buttons outside the rows closes the menu before it is painted or
  // given a click area.
  if (pressed && !over_menu) {
    gui.hud.player_menu.reset();
    return std::nullopt;
  }
  const Rect whole{rows.front().left, rows.front().top, rows.back().right, rows.back().bottom};
  // One area covers the whole menu, title included; which row was meant is worked out from the
  // pointer afterwards.
  const Clicks clicks = click_area("player-menu", 0, whole);
  std::uint8_t chosen = NO_OPTION;
  if (pointer && whole.contains(*pointer)) {
    const std::uint8_t hit = player_menu_hit(menu, rows, *pointer);
    // A greyed option leaves the choice at NO_OPTION and does not get the pointing hand.
    if (hit != NO_OPTION && std::ranges::find(disabled, hit) == disabled.end()) {
      ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
      chosen = hit;
    }
  }
  paint_player_menu(ImGui::GetForegroundDrawList(), menu, rows, disabled, pointer);
  if (!clicks.primary) return std::nullopt;
  // A left click on the menu closes it even on the title or a greyed row; a right click there
  // leaves it open.
  gui.hud.player_menu.reset();
  return act_on_option(gui, menu, chosen);
}

}  // namespace

std::optional<vocab::UserAction> show_bars(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                         const BarLayout& layout) {
  // The party and summon bars dereference the own character, so this test must come before them.
  if (!snapshot.own_character) return std::nullopt;
  std::optional<vocab::UserAction> action;
  show_quick_slots(gui, layout);
  if (auto cast = show_party_bar(snapshot, gui, layout)) action = std::move(cast);
  if (auto cast = show_summon_bar(snapshot, gui, layout)) action = std::move(cast);
  show_buff_tooltips(gui, layout);
  if (auto chosen = run_player_menu(snapshot, gui, layout.area)) action = std::move(chosen);
  return action;
}

}  // namespace ovrid_gui::world::bars
