/*
 * Paints the HUD bar as one row of ImGui widgets: name, ping dot, level, place, gauges, skill
 * choices and switches. Each frame is drawn from the snapshot and the switches in the view, and a
 * click leaves through the action parameter. Small helpers keep the row steady by centring low
 * cells and padding short ones. The colours, fill widths and tooltip texts of the dot and gauges
 * come from the HUD rules.
 */
#include "world/hud/hud_bar.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "panels/map_names.hpp"
#include "fonts/atlas.hpp"
#include "world/hud/hud_rules.hpp"
#include "world/skills/selectors.hpp"

namespace ovrid_gui::world::hud {
namespace {

// In ImGui's default packing the bytes run alpha, blue, green, red from the top, so 0xffd87848 is
// red 0x48, green 0x78, blue 0xd8.
constexpr ImU32 BAR_TEXT = 0xffece6e6;
constexpr ImU32 NAME_COLOUR = 0xffd87848;
constexpr ImU32 MAP_COLOUR = 0xffffdc9c;
const ImVec2 DOT_CELL{10, 10};
constexpr float DOT_RADIUS = 4;
const ImVec2 GAUGE_SIZE{64, 14};
constexpr float GAUGE_TEXT_SIZE = 11;
constexpr float SEPARATOR_SPACING = 6;
constexpr const char* PK_HINT = "开启后，点击其他玩家可以攻击（恶棍及以上无需开启）";

void separator() {
  ImGui::SameLine(0, SEPARATOR_SPACING);
  ImGui::SeparatorEx(ImGuiSeparatorFlags_Vertical);
  ImGui::SameLine(0, SEPARATOR_SPACING);
}

// A cell shorter than the row's widgets, lowered to the row's middle inside a group, so the row
// goes on from its top: a lowered cursor would push every later widget down with it.
void centred_cell(float height, const auto& body) {
  ImGui::BeginGroup();
  // With a frame height of 22, a cell of 10 moves down by 6. The lower bound of 0 keeps a cell
  // taller than the row from being pulled above it.
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max(0.0F, (ImGui::GetFrameHeight() - height) / 2));
  body();
  ImGui::EndGroup();
}

float text_width(const char* text) { return ImGui::CalcTextSize(text).x; }

// A cell of a minimum width, so the row does not shift as its text grows.
void fixed_cell(float min_width, const auto& body) {
  ImGui::BeginGroup();
  const float start = ImGui::GetCursorPosX();
  body();
  // Brings the cursor back to the right end of the body without a gap, so the difference from the
  // start is the width in use.
  ImGui::SameLine(0, 0);
  const float used = ImGui::GetCursorPosX() - start;
  // A body 40 wide in a cell of 60 gets 20 of empty space; a wider body is not cut, and the row
  // shifts after all.
  if (used < min_width) ImGui::Dummy({min_width - used, 0});
  ImGui::EndGroup();
}

void ping_dot(const std::optional<ovrid_client::client::LatencyMark::Reading>& reading) {
  const PingLook look = ping_look(reading);
  centred_cell(DOT_CELL.y, [&] {
    // The circle drawn below is no widget, so this button supplies its place in the row and the
    // area for the tooltip.
    ImGui::InvisibleButton("ping", DOT_CELL, ImGuiButtonFlags_None);
    const ImVec2 min = ImGui::GetItemRectMin();
    ImGui::GetWindowDrawList()->AddCircleFilled({min.x + DOT_CELL.x / 2, min.y + DOT_CELL.y / 2}, DOT_RADIUS,
                                                look.colour);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", look.text.c_str());
  });
}

void switch_button(const char* label, bool on, vocab::UserAction pressed, std::optional<vocab::UserAction>& action,
                   const char* hint = nullptr) {
  ImGui::SameLine();
  // The explicit size keeps the selectable to its label; with a width of 0 it would stretch over
  // the rest of the row.
  const ImVec2 size = ImGui::CalcTextSize(label);
  if (ImGui::Selectable(label, on, ImGuiSelectableFlags_None, size)) action = std::move(pressed);
  if (hint != nullptr && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", hint);
}

}  // namespace

void paint_gauge(std::string_view label, std::uint16_t value, std::uint16_t maximum, ImU32 fill, ImU32 background) {
  // The gauges share the inner button name, so the label must differ between gauges in the same
  // window to keep their IDs apart.
  ImGui::PushID(label.data(), label.data() + label.size());
  ImVec2 min, max;
  bool hovered = false;
  centred_cell(GAUGE_SIZE.y, [&] {
    ImGui::InvisibleButton("gauge", GAUGE_SIZE);
    // The rectangle and hover state are read inside the cell: once the group ends, the last item
    // is the group, whose area also covers the space above the lowered gauge.
    min = ImGui::GetItemRectMin();
    max = ImGui::GetItemRectMax();
    hovered = ImGui::IsItemHovered();
  });
  ImGui::PopID();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(min, max, background);
  const float filled = gauge_fill_width(value, maximum, GAUGE_SIZE.x);
  if (filled > 0) draw->AddRectFilled(min, {min.x + filled, max.y}, fill);
  const std::string number = std::to_string(value);
  ImFont* font = fonts::at(GAUGE_TEXT_SIZE);
  const ImVec2 text = font->CalcTextSizeA(GAUGE_TEXT_SIZE, FLT_MAX, 0, number.c_str());
  draw->AddText(font, GAUGE_TEXT_SIZE, {(min.x + max.x - text.x) / 2, (min.y + max.y - text.y) / 2}, 0xffffffff,
                number.c_str());
  if (hovered) ImGui::SetTooltip("%s", gauge_tooltip(label, value, maximum).c_str());
}

void hud_bar(const HudBarView& view, world::GuiState& gui, std::optional<vocab::UserAction>& action) {
  // Precondition: the snapshot holds an own character, as the optional is read without a test.
  const auto& own = *view.snapshot.own_character;
  ImGui::PushStyleColor(ImGuiCol_Text, BAR_TEXT);
  // Texts stand on the selectors' and buttons' baseline.
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(ImColor(NAME_COLOUR), "%s", own.name.c_str());
  ImGui::SameLine();
  ping_dot(view.ping);
  separator();
  fixed_cell(text_width("Lv 888"), [&] { ImGui::Text("Lv %u", unsigned{own.level}); });
  separator();
  // Sample texts set the width, with the item spacing added for the gap that SameLine leaves
  // between name and coordinates.
  const float place_width = text_width("奥尔丹废墟") + ImGui::GetStyle().ItemSpacing.x + text_width("(888,888)");
  fixed_cell(place_width, [&] {
    ImGui::TextColored(ImColor(MAP_COLOUR), "%s", panels::map_name(own.map).c_str());
    ImGui::SameLine();
    ImGui::Text("(%u,%u)", unsigned{own.x}, unsigned{own.y});
  });
  separator();
  paint_gauge("HP", own.hp, own.max_hp, 0xff3030c0, 0xff2c2c70);
  ImGui::SameLine();
  paint_gauge("MP", own.mp, own.max_mp, 0xffc05030, 0xff70382c);
  separator();
  const auto attacks = skills::attack_skills(gui, own);
  const auto self = skills::self_skills(gui, own);
  skills::attack_skill_combo(gui, own, attacks, self, view.snapshot.inventory, view.save);
  separator();
  // The action is replaced only when the combo returns a command, so an earlier one in the frame
  // otherwise stays.
  if (shows_merle(own.class_byte, view.snapshot.inventory)) {
    if (auto command = skills::merle_stance_combo(gui, view.snapshot.pet_info, view.snapshot.pet_mode)) {
      action = std::move(*command);
    }
  } else {
    // A pending choice of the merle's target ends with the merle.
    gui.hud.pet_targeting = false;
  }
  switch_button("自动攻击", view.switches.auto_hunt, vocab::action::ToggleAutoHunt{}, action);
  switch_button("PK", view.switches.pk, vocab::action::TogglePk{}, action, PK_HINT);
  switch_button("音乐", view.switches.music, vocab::action::ToggleMusic{}, action);
  switch_button("声音", view.switches.sound, vocab::action::ToggleSound{}, action);
  ImGui::PopStyleColor();
}

}  // namespace ovrid_gui::world::hud
