/*
 * Shows the guild roster as a scrolling list inside the side panel. member_area opens a child
 * window over the list region, lets a clipper pick the rows in view and reserves the space of
 * each; paint_member_row then draws into the rectangle it is given and takes no part in the
 * layout.
 */
#include "guild/member_area.hpp"

#include <imgui.h>

#include "modals/widgets.hpp"
#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::guild {
namespace {

constexpr paint::Colour row_fill = paint::argb(0xFF201E26);
constexpr paint::Colour online_green = paint::argb(0xFF40C850);
constexpr paint::Colour offline_grey = paint::argb(0xFF808088);
constexpr paint::Colour own_name_colour = paint::argb(0xFF9CDCFF);
constexpr paint::Colour master_gold = paint::argb(0xFFF0C830);
constexpr paint::Font row_font{13};

}  // namespace

paint::Rect member_list_rect(const paint::Rect& panel) {
  return {panel.left + 8, panel.top + 130, panel.right - 8, panel.bottom - 40};
}

void paint_member_row(paint::Painter& painter, const paint::Rect& row, const GuildMember& member,
                      std::string_view own_name) {
  const float middle = (row.top + row.bottom) / 2;
  painter.fill_rect({row.left, row.top + 1, row.right, row.bottom - 1}, row_fill);
  const paint::Colour state = member.online ? online_green : offline_grey;
  painter.fill_circle({row.left + 8, middle}, 3.5f, state);
  // The own name is tested first, so it keeps its colour even when that member is offline.
  const paint::Colour name = member.name == own_name ? own_name_colour
                             : member.online         ? modals::LIGHT_GREY
                                                     : offline_grey;
  painter.text({row.left + 18, middle}, paint::LEFT_CENTRE, member.name, row_font, name);
  // The master's rank takes the place of the online text; the dot still tells the state.
  if (member.master) {
    painter.text({row.right - 6, middle}, paint::RIGHT_CENTRE, "盟主", row_font, master_gold);
  } else {
    painter.text({row.right - 6, middle}, paint::RIGHT_CENTRE, member.online ? "在线" : "离线", row_font, state);
  }
}

void member_area(const paint::Rect& panel, const std::optional<GuildRoster>& roster, std::string_view own_name) {
  if (!roster) return;
  const paint::Rect area = member_list_rect(panel);
  ImGui::SetCursorScreenPos({area.left, area.top});
  if (ImGui::BeginChild("guild-members", {area.width(), area.height()}, false, ImGuiWindowFlags_NoBackground)) {
    const auto& members = roster->members;
    ImGuiListClipper clipper;
    // The step must include the spacing ImGui adds after each row: with a spacing of 4, rows lie
    // 24 apart, and a step of 20 would make the clipper show the wrong ones.
    clipper.Begin(static_cast<int>(members.size()), MEMBER_ROW_HEIGHT + ImGui::GetStyle().ItemSpacing.y);
    // Taken inside the child, so that rows are clipped to the list region.
    paint::DrawListPainter painter(*ImGui::GetWindowDrawList());
    while (clipper.Step()) {
      for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
        // Read before the Dummy, which moves the cursor to the next row.
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const float width = ImGui::GetContentRegionAvail().x;
        ImGui::Dummy({width, MEMBER_ROW_HEIGHT});
        paint_member_row(painter, {at.x, at.y, at.x + width, at.y + MEMBER_ROW_HEIGHT},
                         members[static_cast<std::size_t>(i)], own_name);
      }
    }
  }
  // ImGui wants EndChild even when BeginChild returned false.
  ImGui::EndChild();
}

}  // namespace ovrid_gui::guild
