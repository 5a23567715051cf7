#pragma once
// The scroll list of the current tab: friends or letters, one clickable row each.

#include <cstdint>
#include <string>
#include <variant>

#include "friends/panel.hpp"

namespace ovrid_gui::friends {

inline constexpr float FRIEND_ROW_HEIGHT = 20;
inline constexpr float LETTER_ROW_HEIGHT = 34;

struct FriendClick {
  std::string name;
  bool double_click = false;
  friend bool operator==(const FriendClick&, const FriendClick&) = default;
};
struct LetterClick {
  std::uint16_t letter = 0;
  bool double_click = false;
  friend bool operator==(const LetterClick&, const LetterClick&) = default;
};
using ListClick = std::variant<std::monostate, FriendClick, LetterClick>;

// Shows the list in the panel's list region; the row clicked in this frame, if any.
[[nodiscard]] ListClick list_area(const paint::Rect& panel, const FriendsPanel& state, const MailView& mail);

void paint_friend_row(paint::Painter& painter, const paint::Rect& row, const ovrid_client::world::Friend& entry,
                      bool lit);
void paint_letter_row(paint::Painter& painter, const paint::Rect& row, const ovrid_client::world::Letter& letter,
                      bool lit);

}  // namespace ovrid_gui::friends
