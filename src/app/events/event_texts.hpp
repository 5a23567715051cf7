#pragma once
// The fixed texts of client events: why the connection ended, what an NPC says, and the answers
// to guild and friend requests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::app {

// The line of a disconnection by its reason code; an unknown code reads as a lost connection.
[[nodiscard]] std::string_view disconnect_text(std::uint8_t code);

// The NPC texts the client shows, by their number; none for the others.
[[nodiscard]] std::optional<std::string_view> npc_text(std::uint16_t number);

struct ResultLine {
  std::string text;
  bool refusal = false;
  friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

// Results 1 to 6 of a guild join request; none for 0, which names the joined guild instead.
[[nodiscard]] std::optional<ResultLine> guild_join_refusal(std::uint8_t result, std::string_view name);
// Results of adding a friend; none for 2 and, unless it answers our own request, for 0.
[[nodiscard]] std::optional<ResultLine> friend_add_line(std::uint8_t result, std::string_view name,
                                                        bool answers_our_request);

}  // namespace ovrid_gui::app
