#pragma once
// What a typed line becomes, and what an incoming line is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::chat {

// A line to send: said to everyone near (slash commands too), or whispered to `target`.
struct Outgoing {
  std::optional<std::string> target;
  std::string line;
  friend bool operator==(const Outgoing&, const Outgoing&) = default;
};

// Both texts trimmed; a blank line sends nothing, and a line beginning with '/' is always said,
// whoever the target is: the server reads the command.
[[nodiscard]] std::optional<Outgoing> line_action(std::string_view message, std::string_view target);

// A line that would move the character, which the world refuses while a box holds items or a
// trade is open.
[[nodiscard]] bool is_move_command(std::string_view line);

enum class ChatChannel : std::uint8_t { Normal = 0, Party = 1, Guild = 2 };

struct ClassifiedLine {
  ChatChannel channel = ChatChannel::Normal;
  std::string_view rest;  // into the same text
};

// One prefix byte, '~' for the party and '@' for the guild, is taken off; nothing is trimmed.
[[nodiscard]] ClassifiedLine classify_line(std::string_view text);

}  // namespace ovrid_gui::chat
