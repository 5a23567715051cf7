/*
 * Stores sent lines newest first and walks them by index. An empty browse_ means no entry is being
 * shown; once browsing starts, saved_line_ holds the text the field had before.
 */
#include "chat/input_history.hpp"

#include <algorithm>
#include <utility>

#include "text/utf8.hpp"

namespace ovrid_gui::chat {

void InputHistory::stop_browsing() {
  browse_.reset();
  saved_line_.clear();
}

void InputHistory::push(std::string_view text) {
  stop_browsing();
  const std::string_view line = text::trim_white_space(text);
  if (line.empty()) return;
  // A line sent again moves to the front instead of taking a second place.
  remove_equal(line);
  entries_.emplace_front(line);
  if (entries_.size() > CAPACITY) entries_.resize(CAPACITY);
}

void InputHistory::remove_equal(std::string_view text) { std::erase(entries_, text); }

std::optional<std::string> InputHistory::step(std::string_view current, bool older) {
  std::size_t candidate = 0;
  if (!browse_) {
    if (!older) return std::nullopt;
  } else if (older) {
    candidate = *browse_ + 1;
  } else if (*browse_ == 0) {
    browse_.reset();
    return std::exchange(saved_line_, {});
  } else {
    candidate = *browse_ - 1;
  }
  // Up at the oldest entry, or with no entries, leaves the index and saved line untouched.
  if (candidate >= entries_.size()) return std::nullopt;
  // Saved on the first step only, since later ones pass in a recalled entry.
  if (!browse_) saved_line_ = std::string(current);
  browse_ = candidate;
  return entries_[candidate];
}

}  // namespace ovrid_gui::chat
