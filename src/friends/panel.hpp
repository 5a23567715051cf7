#pragma once
// The friends and mail side panel: its two tabs, header, empty-state text and three buttons.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "friends/dialog.hpp"
#include "paint/painter.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::friends {

inline constexpr std::uint8_t FRIENDS_TAB = 0;
inline constexpr std::uint8_t MAIL_TAB = 1;

// The panel's own fields of the interface state, under the state's names.
struct FriendsPanel {
  std::optional<std::string> marked_friend;
  std::optional<std::uint16_t> marked_letter;
  std::uint8_t letters_tab = FRIENDS_TAB;
  std::optional<FriendsDialog> letter_view;         // the open window
  std::optional<std::string> pending_friend_add;     // the name of the last add request
  std::optional<std::string> pending_friend_delete;  // the name of the last delete request
  bool letters_requested = false;                    // since the world was last entered
};

[[nodiscard]] std::array<paint::Rect, 2> tab_rects(const paint::Rect& panel);
[[nodiscard]] std::array<paint::Rect, 3> button_rects(const paint::Rect& panel);
[[nodiscard]] std::array<std::string_view, 3> button_labels(std::uint8_t tab);
// Tab 0 "删除" needs a marked friend in the list; tab 1 "阅读" and "删除" a marked letter in the inbox.
[[nodiscard]] bool button_enabled(const FriendsPanel& panel, const MailView& mail, std::size_t button);
[[nodiscard]] std::string header_text(std::uint8_t tab, const MailView& mail);
// None when the tab has something to show.
[[nodiscard]] std::optional<std::string_view> empty_text(std::uint8_t tab, const MailView& mail);
// The region of the scroll list.
[[nodiscard]] paint::Rect list_rect(const paint::Rect& panel);

void paint_panel(paint::Painter& painter, const paint::Rect& panel, const FriendsPanel& state, const MailView& mail,
                 panels::Pointer pointer);

// The lines of a text broken to fit `width`, at character boundaries.
[[nodiscard]] std::vector<std::string_view> wrap_lines(const paint::Painter& painter, std::string_view text,
                                                       paint::Font font, float width);

}  // namespace ovrid_gui::friends
