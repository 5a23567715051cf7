#pragma once
// What clicks on the panel and the windows' answers change, and the request each one makes.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "friends/dialog.hpp"
#include "friends/list_area.hpp"
#include "friends/panel.hpp"

namespace ovrid_gui::friends {

namespace request {
struct AddFriend {
  std::string name;
  friend bool operator==(const AddFriend&, const AddFriend&) = default;
};
struct DeleteFriend {
  std::string name;
  friend bool operator==(const DeleteFriend&, const DeleteFriend&) = default;
};
struct ReadLetter {
  std::uint16_t letter = 0;
  friend bool operator==(const ReadLetter&, const ReadLetter&) = default;
};
struct DeleteLetter {
  std::uint16_t letter = 0;
  friend bool operator==(const DeleteLetter&, const DeleteLetter&) = default;
};
struct SendLetter {
  std::string recipient;
  std::string subject;
  std::string body;
  friend bool operator==(const SendLetter&, const SendLetter&) = default;
};
}  // namespace request

using MailRequest = std::variant<std::monostate, request::AddFriend, request::DeleteFriend, request::ReadLetter,
                                 request::DeleteLetter, request::SendLetter>;

// A row clicked in the list: it is marked; a double click also opens the letter to write or read.
[[nodiscard]] MailRequest on_list_click(FriendsPanel& panel, const ListClick& click);
// One of the panel's three buttons of the current tab (0 to 2), when enabled.
[[nodiscard]] MailRequest on_panel_button(FriendsPanel& panel, std::size_t button);
// The open window's answer.
[[nodiscard]] MailRequest apply_answer(FriendsPanel& panel, const FriendsAnswer& answer);
// The panel closed: its windows go, except a letter being written.
void on_panel_closed(FriendsPanel& panel);

}  // namespace ovrid_gui::friends
