#pragma once
// The friends panel's windows, their answers and the texts they check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::friends {

// Zen a letter costs.
inline constexpr std::uint32_t LETTER_POSTAGE = 1000;
// The level both players need to become friends.
inline constexpr std::uint16_t FRIEND_MIN_LEVEL = 6;

struct AddFriend {
  std::string name;
  bool focus_request = true;
  friend bool operator==(const AddFriend&, const AddFriend&) = default;
};
struct DeleteFriend {
  std::string name;
  friend bool operator==(const DeleteFriend&, const DeleteFriend&) = default;
};
struct WriteLetter {
  std::string recipient;
  std::string subject;
  std::string body;
  bool focus_request = true;
  bool sending = false;  // the letter is on its way
  friend bool operator==(const WriteLetter&, const WriteLetter&) = default;
};
struct ReadLetter {
  std::optional<std::string> body;  // absent until the server sent it
  std::uint16_t letter = 0;
  friend bool operator==(const ReadLetter&, const ReadLetter&) = default;
};
using FriendsDialog = std::variant<AddFriend, DeleteFriend, WriteLetter, ReadLetter>;

namespace answer {
struct AddFriend {
  std::string name;
  friend bool operator==(const AddFriend&, const AddFriend&) = default;
};
struct DeleteFriend {
  std::string name;
  friend bool operator==(const DeleteFriend&, const DeleteFriend&) = default;
};
struct Send {
  std::string recipient;
  std::string subject;
  std::string body;
  friend bool operator==(const Send&, const Send&) = default;
};
struct Reply {
  std::string recipient;
  std::string subject;
  friend bool operator==(const Reply&, const Reply&) = default;
};
struct DeleteLetter {
  std::uint16_t letter = 0;
  friend bool operator==(const DeleteLetter&, const DeleteLetter&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
}  // namespace answer

// The open window's answer in one frame; monostate while it has none.
using FriendsAnswer = std::variant<std::monostate, answer::AddFriend, answer::DeleteFriend, answer::Send,
                                   answer::Reply, answer::DeleteLetter, answer::Close>;

// What the panel and its windows read of the snapshot.
struct MailView {
  const std::optional<ovrid_client::world::FriendList>* friends = nullptr;
  const std::optional<ovrid_client::world::LetterList>* letters = nullptr;
  std::uint8_t letter_count = 0;
  std::uint8_t inbox_size = 0;

  [[nodiscard]] static MailView of(const ovrid_client::client::ClientState& snapshot);
  [[nodiscard]] const ovrid_client::world::Letter* letter(std::uint16_t id) const;
  [[nodiscard]] bool has_friend(std::string_view name) const;
};

// The subject of an answer: "Re: " in front unless it begins with "Re:", then shortened by whole
// characters from the end until it fits a letter's title.
[[nodiscard]] std::string reply_subject(std::string_view subject);

// The date and time of a letter as the server sent them.
[[nodiscard]] std::string_view letter_date(const ovrid_client::world::Letter& letter);
[[nodiscard]] std::string_view letter_time(const ovrid_client::world::Letter& letter);
// Sender, two blanks, date, one blank, time.
[[nodiscard]] std::string letter_line(const ovrid_client::world::Letter& letter);

// "发送" may be clicked.
[[nodiscard]] bool can_send(const WriteLetter& letter, std::uint32_t own_zen);
// "添加" may be clicked.
[[nodiscard]] bool can_add(const AddFriend& add);

}  // namespace ovrid_gui::friends
