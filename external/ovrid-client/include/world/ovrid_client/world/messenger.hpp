#pragma once
// Friends and letters as the world keeps them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/shared_list.hpp"

namespace ovrid_client::world {

using Friend = proto::msg::Friend;

// The server byte of a friend who is offline.
inline constexpr std::uint8_t OFFLINE_SERVER = 0xFF;

struct Letter {
  std::string sender{};
  std::array<std::string, 2> header_texts{};  // kept as the server sent them
  std::string title{};
  std::uint16_t number = 0;
  bool read = false;
  friend bool operator==(const Letter&, const Letter&) = default;
};

// The letter count is a byte on the wire, so it stops here; the list keeps as many letters.
inline constexpr std::uint8_t LETTER_COUNT_CAP = 255;
// The friend list's count is a byte on the wire too.
inline constexpr std::size_t FRIEND_LIST_CAP = 255;

// Same length and bytes, with ASCII letters compared case-blind; other bytes must be identical.
[[nodiscard]] bool friend_names_match(std::string_view a, std::string_view b);

using FriendList = SharedList<std::vector<Friend>>;
using LetterList = SharedList<std::vector<Letter>>;  // newest first

struct Messenger {
  std::optional<FriendList> friends{};  // absent until the friend list arrives
  std::optional<LetterList> letters{};  // absent until a letter is stored
  std::optional<std::string> friend_request{};   // who last asked to become our friend
  std::uint8_t letter_count = 0;

  // Replaces a held letter of the same number in place, else puts the new one first, dropping the
  // oldest when the list is full. Answers the new letter count.
  [[nodiscard]] std::uint8_t put_letter(const Letter& letter);
  [[nodiscard]] bool remove_letter(std::uint16_t number);
  void mark_read(std::uint16_t number);

  // `friend` itself is a keyword.
  [[nodiscard]] std::optional<Friend> find_friend(std::string_view name) const;
  // Replaces a friend of the same name; a new friend beyond a full list is refused (false).
  [[nodiscard]] bool put_friend(const Friend& entry);
  [[nodiscard]] bool remove_friend(std::string_view name);
  // Changed unless the friend stays offline or stays online on the same server.
  [[nodiscard]] bool set_friend_status(std::string_view name, std::uint8_t server);

  friend bool operator==(const Messenger&, const Messenger&) = default;

 private:
  void recount_letters();
};

}  // namespace ovrid_client::world
