#pragma once
// Why a channel operation gave no value. Every channel reports through these small enums.

#include <cstdint>
#include <string>
#include <string_view>

namespace ovrid_client::sync {

// A send that could not be delivered: the receiving end is closed or gone.
enum class SendError : std::uint8_t { Closed };

// A send that must not wait: the queue is full, or its receiving end is closed.
enum class TrySendError : std::uint8_t { Full, Closed };

// A receive that must not wait: nothing is queued yet, or nothing ever will be.
enum class TryReceiveError : std::uint8_t { Empty, Closed };

// A one-shot reply that gave no value: its sender went away unanswered, or the caller's time
// limit passed first.
enum class ReplyError : std::uint8_t { Closed, TimedOut };

enum class BroadcastErrorKind : std::uint8_t { Empty, Closed, Lagged };

// A broadcast receive without a value. `Lagged` says how many of the oldest items this receiver
// lost by falling behind; it goes on with the oldest item still held.
struct BroadcastError {
  BroadcastErrorKind kind{};
  std::uint64_t missed = 0;

  [[nodiscard]] static constexpr BroadcastError empty() { return {BroadcastErrorKind::Empty, 0}; }
  [[nodiscard]] static constexpr BroadcastError closed() { return {BroadcastErrorKind::Closed, 0}; }
  [[nodiscard]] static constexpr BroadcastError lagged(std::uint64_t missed) {
    return {BroadcastErrorKind::Lagged, missed};
  }
  [[nodiscard]] std::string to_string() const;

  friend bool operator==(const BroadcastError&, const BroadcastError&) = default;
};

[[nodiscard]] std::string_view to_string(SendError error);
[[nodiscard]] std::string_view to_string(TrySendError error);
[[nodiscard]] std::string_view to_string(TryReceiveError error);
[[nodiscard]] std::string_view to_string(ReplyError error);

}  // namespace ovrid_client::sync
