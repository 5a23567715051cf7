/*
 * Works out where the parts of the friends and mail panel lie, what they say and which buttons are
 * live, then paints them. The geometry comes solely from the panel rectangle, so code that tests
 * clicks can call the same functions and get the painted places. paint_panel draws frame, tabs,
 * header, empty text and buttons in that order, reading FriendsPanel and MailView without changing
 * either. It leaves the list rows to others; list_rect gives the space kept for them.
 */
#include "friends/panel.hpp"

#include <algorithm>

#include "modals/widgets.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::friends {
namespace {


constexpr paint::Colour tab_lit = paint::argb(0xFF4A4652);
constexpr paint::Colour tab_dark = paint::argb(0xFF2C2A32);
constexpr paint::Colour border = paint::argb(0xFF8A7A50);
constexpr paint::Colour other_tab_text = paint::argb(0xFFD0C090);
constexpr paint::Colour header_colour = paint::argb(0xFFD0D0D8);
constexpr paint::Colour disabled_text = paint::argb(0xFF605C56);
constexpr paint::Font small{13};

}  // namespace

// The two tabs share the width left after an 8 pixel margin on each side and touch in the middle.
// A panel 296 wide gives tabs of (296 - 16) / 2 = 140.
std::array<paint::Rect, 2> tab_rects(const paint::Rect& panel) {
  const float width = (panel.width() - 16) / 2;
  const float left = panel.left + 8;
  return {{{left, panel.top + 38, left + width, panel.top + 62},
           {left + width, panel.top + 38, left + 2 * width, panel.top + 62}}};
}

std::array<paint::Rect, 3> button_rects(const paint::Rect& panel) {
  // The 56 is the left inset of 40, two gaps of 4 and a right margin of 8. A panel 296 wide gives
  // buttons of 80 starting at 40, 124 and 208, the last ending at 288. Change the inset or the gap
  // and this sum must follow.
  const float width = (panel.width() - 56) / 3;
  std::array<paint::Rect, 3> rects;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const float left = panel.left + 40 + static_cast<float>(i) * (width + 4);
    rects[i] = {left, panel.bottom - 32, left + width, panel.bottom - 8};
  }
  return rects;
}

// The order here is the button index that button_enabled and on_panel_button switch on, so the
// three must change together.
std::array<std::string_view, 3> button_labels(std::uint8_t tab) {
  if (tab == MAIL_TAB) return {"写信", "阅读", "删除"};
  return {"添加", "删除", "写信"};
}

bool button_enabled(const FriendsPanel& panel, const MailView& mail, std::size_t button) {
  if (panel.letters_tab == MAIL_TAB) {
    if (button == 0) return true;
    // A mark can outlive its letter, so the id is looked up in the inbox again instead of trusting
    // that it is set.
    return panel.marked_letter && mail.letter(*panel.marked_letter) != nullptr;
  }
  if (button == 1) return panel.marked_friend && mail.has_friend(*panel.marked_friend);
  // Writing needs no marked friend: on_panel_button then opens a letter with an empty recipient.
  return true;
}

std::string header_text(std::uint8_t tab, const MailView& mail) {
  if (tab == MAIL_TAB) {
    return "收件箱 " + std::to_string(mail.letter_count) + "/" + std::to_string(mail.inbox_size) + "  寄信 " +
           std::to_string(LETTER_POSTAGE) + "金";
  }
  // A null pointer and an empty optional both mean that the list has not arrived, which differs
  // from a list that arrived with no friends in it.
  if (mail.friends == nullptr || !*mail.friends) return "正在读取好友列表…";
  const auto& list = **mail.friends;
  const auto online = std::ranges::count_if(list, [](const auto& f) { return f.online; });
  return "好友 " + std::to_string(list.size()) + "（在线 " + std::to_string(online) + "）";
}

std::optional<std::string_view> empty_text(std::uint8_t tab, const MailView& mail) {
  if (tab == MAIL_TAB) {
    if (mail.letters == nullptr || !*mail.letters) return "正在读取邮件…";
    if ((*mail.letters)->empty()) return "收件箱是空的";
    return std::nullopt;
  }
  if (mail.friends != nullptr && *mail.friends && (*mail.friends)->empty()) {
    return "还没有好友：点击「添加」，或左键点击玩家选择「加为好友」";
  }
  // While the friends list is still loading this also gives nothing, because header_text already
  // says so on that tab.
  return std::nullopt;
}

paint::Rect list_rect(const paint::Rect& panel) {
  // The top lies 2 below the rule drawn at 84, and the bottom 8 above the buttons, which start 32
  // from the panel's lower edge.
  return {panel.left + 8, panel.top + 86, panel.right - 8, panel.bottom - 40};
}

// Breaks greedily, measuring the current line again with each further character. The views point
// into `text`, which must outlive them; an empty text gives no lines.
std::vector<std::string_view> wrap_lines(const paint::Painter& painter, std::string_view text, paint::Font font,
                                         float width) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t end = 0;  // of the part of the line that fits
  while (end < text.size()) {
    // At least one byte is taken so that the loop advances even on a reported length of 0, and the
    // next line clamps a sequence cut off by the end of the text.
    const std::size_t step = std::max<std::size_t>(1, text::utf8_sequence_length(text.substr(end)));
    const std::size_t next = std::min(text.size(), end + step);
    // With characters 13 wide and a width of 30, the third would make 39, so the line closes after
    // two and the third starts the next. The `end > start` test lets a single character wider than
    // the limit stand alone instead of pushing empty lines.
    if (end > start && painter.text_size(text.substr(start, next - start), font).width > width) {
      lines.push_back(text.substr(start, end - start));
      start = end;
    }
    end = next;
  }
  if (end > start) lines.push_back(text.substr(start, end - start));
  return lines;
}

void paint_panel(paint::Painter& painter, const paint::Rect& panel, const FriendsPanel& state, const MailView& mail,
                 panels::Pointer pointer) {
  panels::paint_panel_frame(painter, panel, "我的好友", pointer);
  const auto tabs = tab_rects(panel);
  constexpr std::array<std::string_view, 2> tab_labels{"好友列表", "邮件"};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The tab number doubles as the index into the rectangles and labels, so their order must
    // match FRIENDS_TAB and MAIL_TAB.
    const bool current = state.letters_tab == i;
    painter.fill_rect(tabs[i], current || panels::hovered(tabs[i], pointer) ? tab_lit : tab_dark);
    painter.stroke_rect(tabs[i], {1, border});
    painter.text({(tabs[i].left + tabs[i].right) / 2, (tabs[i].top + tabs[i].bottom) / 2}, paint::CENTRE,
                 tab_labels[i], small, current ? modals::LIGHT_GREY : other_tab_text);
  }
  painter.text({panel.left + 8, panel.top + 64}, paint::LEFT_TOP, header_text(state.letters_tab, mail), small,
               header_colour);
  painter.line({panel.left + 8, panel.top + 84}, {panel.right - 8, panel.top + 84}, {1, border});
  if (const auto empty = empty_text(state.letters_tab, mail)) {
    float y = panel.top + 94;
    for (std::string_view line : wrap_lines(painter, *empty, small, panel.width() - 24)) {
      painter.text({panel.left + 12, y}, paint::LEFT_TOP, line, small, modals::GREY);
      y += painter.text_size(line, small).height;
    }
  }
  const auto buttons = button_rects(panel);
  const auto labels = button_labels(state.letters_tab);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (button_enabled(state, mail, i)) {
      panels::paint_button(painter, buttons[i], labels[i], 13, pointer);
      continue;
    }
    // A disabled button is drawn by hand without the pointer, so it does not react to hovering.
    painter.fill_rect(buttons[i], tab_dark);
    painter.stroke_rect(buttons[i], {1, border});
    painter.text({(buttons[i].left + buttons[i].right) / 2, (buttons[i].top + buttons[i].bottom) / 2}, paint::CENTRE,
                 labels[i], small, disabled_text);
  }
}

}  // namespace ovrid_gui::friends
