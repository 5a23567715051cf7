#pragma once
// The latency record: when the unanswered keep-alive went out, or how long the last echo took.
// The handle reads it, the runner empties it at each connection, the session writes it.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace ovrid_client::client {

class LatencyMark {
 public:
  using Clock = std::chrono::steady_clock;

  // State 0: a keep-alive has waited for its echo for `elapsed`. State 1: the last echo came back
  // after `value` milliseconds, measured `elapsed` ago.
  struct Reading {
    std::uint32_t state = 0;
    std::uint32_t value = 0;
    Clock::duration elapsed{};
    friend bool operator==(const Reading&, const Reading&) = default;
  };

  static constexpr std::uint32_t WAITING = 0;
  static constexpr std::uint32_t MEASURED = 1;

  // Empties the record, as at its creation.
  void clear();
  // A keep-alive went out: remembered only when the record is empty, so the wait counts from the
  // first unanswered one and a stored measurement stays until the record is emptied.
  void mark_waiting(Clock::time_point now = Clock::now());
  // An echo came back after `value_ms`; replaces whatever the record held.
  void store_measurement(std::uint32_t value_ms, Clock::time_point now = Clock::now());
  // None while the record is empty.
  [[nodiscard]] std::optional<Reading> read(Clock::time_point now = Clock::now()) const;

 private:
  mutable std::mutex mutex_;
  std::uint32_t state_ = WAITING;
  std::uint32_t value_ = 0;
  std::optional<Clock::time_point> instant_;
};

}  // namespace ovrid_client::client
