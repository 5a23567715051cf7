/*
 * Sorts chat text by its first byte and words: whether a typed line is said or whispered, whether
 * a command moves the character, and which channel a line belongs to.
 */
#include "chat/line_rules.hpp"

#include <algorithm>
#include <array>

#include "text/utf8.hpp"

namespace ovrid_gui::chat {
namespace {

constexpr std::array<std::string_view, 10> MOVE_WORDS{"yd",     "来",     "move",    "smove",      "trace",
                                                      "移动",   "coming", "comming", "super-move", "千里追袭"};

}  // namespace

std::optional<Outgoing> line_action(std::string_view message, std::string_view target) {
  const std::string_view line = text::trim_white_space(message);
  if (line.empty()) return std::nullopt;
  const std::string_view to = text::trim_white_space(target);
  // With target "Bob", "hi" becomes a whisper, while "/move" falls through and is said.
  if (!line.starts_with('/') && !to.empty()) return Outgoing{std::string(to), std::string(line)};
  return Outgoing{std::nullopt, std::string(line)};
}

bool is_move_command(std::string_view line) {
  if (!line.starts_with('/')) return false;
  const std::string_view after = line.substr(1);
  const std::size_t space = after.find(' ');
  const std::string_view word = after.substr(0, space);
  // "/tss go" gives the word "tss" and the argument "go", so it counts as a move; "/tss" alone has
  // an empty argument and does not.
  const std::string_view argument = space == std::string_view::npos ? std::string_view{} : text::first_word(after.substr(space));
  if (std::ranges::find(MOVE_WORDS, word) != MOVE_WORDS.end()) return true;
  if (word == "tss" || word == "favo") return argument == "go";
  if (word == "gm") return argument == "trace" || argument == "move";
  return false;
}

ClassifiedLine classify_line(std::string_view text) {
  // "~ hi" gives Party and " hi", space kept; the result views the caller's text and must not
  // outlive it.
  if (text.starts_with('~')) return {ChatChannel::Party, text.substr(1)};
  if (text.starts_with('@')) return {ChatChannel::Guild, text.substr(1)};
  return {ChatChannel::Normal, text};
}

}  // namespace ovrid_gui::chat
