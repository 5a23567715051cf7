#pragma once
// Texts that several error families share, and the joins of a text with its payload.

#include <string>
#include <string_view>

namespace ovrid_client::client::texts {

inline constexpr std::string_view not_in_world = "not in the world";
inline constexpr std::string_view client_stopped = "client stopped";
inline constexpr std::string_view no_answer = "no answer";
inline constexpr std::string_view refused = "refused";
inline constexpr std::string_view dead = "dead";
inline constexpr std::string_view walking = "walking";
inline constexpr std::string_view too_far = "too far";
inline constexpr std::string_view not_enough_mp = "not enough MP";
inline constexpr std::string_view not_enough_zen = "not enough zen";
inline constexpr std::string_view no_such_player = "no such player in view";
inline constexpr std::string_view no_such_character = "no such character on the account";
inline constexpr std::string_view not_at_character_list = "not at the character list";
inline constexpr std::string_view nothing_in_slot = "nothing in that slot";
inline constexpr std::string_view request_pending = "another request is on its way";
inline constexpr std::string_view move_pending = "another move is on its way";
inline constexpr std::string_view entry_pending = "another entry is on its way";

// "head: detail", the form of every variant that shows its payload.
[[nodiscard]] inline std::string with_detail(std::string_view head, std::string_view detail) {
  std::string text{head};
  text += ": ";
  text += detail;
  return text;
}

}  // namespace ovrid_client::client::texts
