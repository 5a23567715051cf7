/*
 * Draws the current tab's list in a scrolling child window and reports the row clicked in this
 * frame. The list function picks the entries and hands two callbacks to the shared row loop: one
 * paints a row, the other turns a click into a result. Each visible row is first sensed as an
 * invisible button and then painted, so hovering lights it in the same frame.
 */
#include "friends/list_area.hpp"

#include <imgui.h>

#include "modals/item_probe.hpp"
#include "modals/widgets.hpp"
#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::friends {
namespace {

constexpr paint::Colour row_lit = paint::argb(0xFF3A344A);
constexpr paint::Colour row_dark = paint::argb(0xFF201E26);
constexpr paint::Colour online_green = paint::argb(0xFF40C850);
constexpr paint::Colour offline_grey = paint::argb(0xFF808088);
constexpr paint::Colour unread_dot = paint::argb(0xFFF0C830);
constexpr paint::Colour read_subject = paint::argb(0xFFD0D0D8);

// A row that senses clicks across the list's width; its rectangle and what the pointer did.
struct Row {
  paint::Rect rect;
  bool hovered = false;
  bool clicked = false;
  bool double_clicked = false;
};

Row row(int index, float height) {
  // The buttons share one label, so the index is what gives each its own ImGui ID.
  ImGui::PushID(index);
  // Must be read before the button, which moves the cursor on to the next row.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  Row r;
  r.clicked = ImGui::InvisibleButton("row", {width, height});
  r.hovered = ImGui::IsItemHovered();
  // ImGui reports a double click on the second press but a button click on release, so a double
  // click normally reaches the caller as a plain click, a double one and another plain one, in
  // separate frames.
  r.double_clicked = r.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  // Has to follow the button while that is still ImGui's last item.
  if (modals::probing()) modals::probe_last_item("row " + std::to_string(index));
  ImGui::PopID();
  r.rect = {at.x, at.y, at.x + width, at.y + height};
  return r;
}

// Runs through the visible entries only; rows scrolled out of view are neither painted nor sensed.
// The result stays empty when no row was clicked.
template <class Entry, class Paint, class Click>
ListClick rows(const std::vector<Entry>& entries, float height, Paint&& paint_row, Click&& click_of) {
  ListClick click;
  ImGuiListClipper clipper;
  // The step must include the spacing ImGui adds after each item: a 20-high row with a spacing of
  // 4 takes 24. Otherwise the clipper's range would drift away from the rows.
  clipper.Begin(static_cast<int>(entries.size()), height + ImGui::GetStyle().ItemSpacing.y);
  paint::DrawListPainter painter(*ImGui::GetWindowDrawList());
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const Entry& entry = entries[static_cast<std::size_t>(i)];
      const Row r = row(i, height);
      paint_row(painter, r, entry);
      // Tested first, so a double click wins if both are reported in one frame.
      if (r.double_clicked) {
        click = click_of(entry, true);
      } else if (r.clicked) {
        click = click_of(entry, false);
      }
    }
  }
  return click;
}

}  // namespace

void paint_friend_row(paint::Painter& painter, const paint::Rect& row, const ovrid_client::world::Friend& entry,
                      bool lit) {
  const float middle = (row.top + row.bottom) / 2;
  // Leaves one unit free above and below, so neighbouring rows show a gap: a 20-high row is filled
  // for 18.
  painter.fill_rect({row.left, row.top + 1, row.right, row.bottom - 1}, lit ? row_lit : row_dark);
  const paint::Colour state = entry.online ? online_green : offline_grey;
  painter.fill_circle({row.left + 8, middle}, 3.5f, state);
  painter.text({row.left + 18, middle}, paint::LEFT_CENTRE, entry.name, {13},
               entry.online ? modals::LIGHT_GREY : offline_grey);
  // The stored server number is shown one higher, so 0 appears as 1.
  const std::string where = entry.online ? std::to_string(entry.server + 1) + " 服务器" : "离线";
  painter.text({row.right - 6, middle}, paint::RIGHT_CENTRE, where, {13}, state);
}

void paint_letter_row(paint::Painter& painter, const paint::Rect& row, const ovrid_client::world::Letter& letter,
                      bool lit) {
  painter.fill_rect({row.left, row.top + 1, row.right, row.bottom - 1}, lit ? row_lit : row_dark);
  // Only the dot depends on the read mark; the title keeps its indent, so read and unread titles
  // line up.
  if (!letter.read) painter.fill_circle({row.left + 8, row.top + 10}, 3.5f, unread_dot);
  painter.text({row.left + 18, row.top + 3}, paint::LEFT_TOP, letter.title, {13},
               letter.read ? read_subject : modals::LIGHT_GREY);
  painter.text({row.left + 18, row.top + 19}, paint::LEFT_TOP, letter_line(letter), {11}, modals::GREY);
}

ListClick list_area(const paint::Rect& panel, const FriendsPanel& state, const MailView& mail) {
  const paint::Rect area = list_rect(panel);
  ListClick click;
  ImGui::SetCursorScreenPos({area.left, area.top});
  if (ImGui::BeginChild("friends-list", {area.width(), area.height()}, false, ImGuiWindowFlags_NoBackground)) {
    if (state.letters_tab == MAIL_TAB) {
      // Both the pointer and the list behind it may be absent; the area then stays blank.
      if (mail.letters != nullptr && *mail.letters) {
        click = rows((*mail.letters)->get(), LETTER_ROW_HEIGHT,
                     [&](paint::Painter& painter, const Row& r, const ovrid_client::world::Letter& letter) {
                       paint_letter_row(painter, r.rect, letter, r.hovered || state.marked_letter == letter.number);
                     },
                     [](const ovrid_client::world::Letter& letter, bool twice) -> ListClick {
                       // Carries the letter's number instead of a pointer, so the click does not
                       // depend on the list staying in place.
                       return LetterClick{letter.number, twice};
                     });
      }
    } else if (mail.friends != nullptr && *mail.friends) {
      click = rows((*mail.friends)->get(), FRIEND_ROW_HEIGHT,
                   [&](paint::Painter& painter, const Row& r, const ovrid_client::world::Friend& entry) {
                     // Friends are marked by name, where letters are marked by number.
                     paint_friend_row(painter, r.rect, entry, r.hovered || state.marked_friend == entry.name);
                   },
                   [](const ovrid_client::world::Friend& entry, bool twice) -> ListClick {
                     return FriendClick{entry.name, twice};
                   });
    }
  }
  // ImGui requires this call even when BeginChild returned false.
  ImGui::EndChild();
  return click;
}

}  // namespace ovrid_gui::friends
