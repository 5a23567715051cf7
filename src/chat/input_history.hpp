#pragma once
// The player's own sent lines, newest first, walked with Up and Down in the message field.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::chat {

class InputHistory {
 public:
  static constexpr std::size_t CAPACITY = 7;

  // Ends browsing and keeps the trimmed line in front, once.
  void push(std::string_view text);
  // The line to show after Up (`older`) or Down, or none when nothing changes. `current` is the
  // field's text, given back by Down from the newest entry.
  [[nodiscard]] std::optional<std::string> step(std::string_view current, bool older);
  void remove_equal(std::string_view text);
  // Ends browsing; the saved line is dropped.
  void stop_browsing();

  [[nodiscard]] const std::deque<std::string>& entries() const { return entries_; }
  [[nodiscard]] std::optional<std::size_t> browse() const { return browse_; }

 private:
  std::deque<std::string> entries_;
  std::optional<std::size_t> browse_;
  std::string saved_line_;
};

}  // namespace ovrid_gui::chat
