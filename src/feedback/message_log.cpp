/*
 * Stamps each line with the clock's time and stores it in the ring.
 */
#include "feedback/message_log.hpp"

namespace ovrid_gui::feedback {

void MessageLog::push_string(std::string text, std::uint32_t colour) {
  LogLine line{std::move(text), colour, clock_->now()};
  if (lines_.size() < CAPACITY) {
    lines_.push_back(std::move(line));
    return;
  }
  lines_[oldest_] = std::move(line);
  // After slot 99 this wraps to 0.
  oldest_ = (oldest_ + 1) % CAPACITY;
}

}  // namespace ovrid_gui::feedback
