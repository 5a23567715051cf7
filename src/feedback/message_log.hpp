#pragma once
// The message log of one stay in the world: at most 100 lines, oldest first. A ring of fixed
// size, so appending never shifts the lines it keeps.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_gui::feedback {

// Bytes from the lowest: red, green, blue, alpha.
[[nodiscard]] constexpr std::uint32_t rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16 | 0xff000000u;
}
inline constexpr std::uint32_t LOG_RED = rgb(240, 112, 96);
inline constexpr std::uint32_t LOG_GOLD = rgb(240, 208, 96);
inline constexpr std::uint32_t LOG_WHISPER_PINK = rgb(240, 168, 232);

struct LogLine {
  std::string text;  // shown as plain text, never as a format
  std::uint32_t colour = 0;
  std::chrono::steady_clock::time_point time;
};

class MessageLog {
 public:
  static constexpr std::size_t CAPACITY = 100;

  // Each line takes the time on `clock` when it is pushed; the steady clock's without one.
  MessageLog() : MessageLog(ovrid_client::client::steady_client_clock()) {}
  explicit MessageLog(std::shared_ptr<const ovrid_client::client::ClientClock> clock) : clock_(std::move(clock)) {}

  // Drops the oldest line when full.
  void push(std::string_view text, std::uint32_t colour) { push_string(std::string(text), colour); }
  void push_string(std::string text, std::uint32_t colour);

  [[nodiscard]] std::size_t size() const { return lines_.size(); }
  [[nodiscard]] bool empty() const { return lines_.empty(); }
  // 0 is the oldest line kept.
  [[nodiscard]] const LogLine& operator[](std::size_t index) const { return lines_[(oldest_ + index) % lines_.size()]; }

 private:
  std::shared_ptr<const ovrid_client::client::ClientClock> clock_;
  std::vector<LogLine> lines_;
  std::size_t oldest_ = 0;
};

}  // namespace ovrid_gui::feedback
