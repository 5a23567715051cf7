#pragma once
// A watched value: one current value that the senders replace, and receivers that read it at any
// time (from any thread, without an executor) or wait for a newer version than they last saw.
// Made for small handles such as std::shared_ptr<const Snapshot>: reading copies under a short
// lock, and a replaced value is released only after the lock.

#include "ovrid_client/sync/detail/park.hpp"
#include "ovrid_client/sync/detail/sender_ref.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ovrid_client::sync {

namespace detail {

template <typename T>
struct WatchState : SenderCounted {
  explicit WatchState(T initial) : value(std::move(initial)) {}

  T value;
  std::uint64_t version = 0;

  [[nodiscard]] T read() {
    std::lock_guard lock(mutex);
    return value;
  }
};

}  // namespace detail

template <typename T>
class WatchReceiver;

// A publishing end; copies are further senders, and receivers learn when the last is gone.
template <typename T>
class WatchSender {
 public:
  explicit WatchSender(T initial) : ref_(std::make_shared<detail::WatchState<T>>(std::move(initial))) {}

  // Replaces the value and counts a new version, even when the value is equal; never waits.
  void publish(T value) {
    const auto& state = ref_.state();
    if (!state) {
      return;
    }
    detail::WakeSlots woken;
    {
      std::lock_guard lock(state->mutex);
      std::swap(state->value, value);
      ++state->version;
      woken = state->receivers.take_all();
    }
    detail::wake(woken);
    // `value` now holds the old one and goes here, outside the lock.
  }

  [[nodiscard]] T current() const { return ref_.state()->read(); }

  // A receiver that has seen the current version.
  [[nodiscard]] WatchReceiver<T> subscribe() const;

  // Gives up this sender early, as its destruction would; the sender is unusable afterwards.
  void close() { ref_.release(); }

 private:
  detail::SenderRef<detail::WatchState<T>> ref_;
};

// A reading end; each copy remembers on its own which version it has seen, so it must stay put
// while a wait on it is pending.
template <typename T>
class WatchReceiver {
 public:
  WatchReceiver(const WatchReceiver& other) : state_(other.state_), seen_(other.seen_version()) {}
  WatchReceiver& operator=(const WatchReceiver& other) {
    if (this != &other) {
      const auto seen = other.seen_version();
      state_ = other.state_;
      seen_ = seen;
    }
    return *this;
  }
  WatchReceiver(WatchReceiver&&) noexcept = default;
  WatchReceiver& operator=(WatchReceiver&&) noexcept = default;
  ~WatchReceiver() = default;

  // A copy of the current value; does not mark it seen.
  [[nodiscard]] T current() const { return state_->read(); }

  // A copy of the current value, marked seen.
  [[nodiscard]] T current_marked_seen() {
    std::lock_guard lock(state_->mutex);
    seen_ = state_->version;
    return state_->value;
  }

  // Whether a version newer than the last one seen exists.
  [[nodiscard]] bool has_changed() const {
    std::lock_guard lock(state_->mutex);
    return state_->version != seen_;
  }

  // Whether every sender is gone: no version will follow the current one.
  [[nodiscard]] bool is_closed() const {
    std::lock_guard lock(state_->mutex);
    return state_->sender_count == 0;
  }

  // Waits for a version newer than the last one seen and marks it seen; false once every sender
  // is gone and the newest version has been seen. Several versions since the last call count as
  // one.
  asio::awaitable<bool> changed() {
    const auto newer = co_await await_newer([](const T&) { return true; });
    co_return newer.has_value();
  }

  // As changed(), giving a copy of the value of the version it marks seen; none at the end.
  asio::awaitable<std::optional<T>> next() {
    return await_newer([](const T& value) { return value; });
  }

 private:
  friend class WatchSender<T>;

  WatchReceiver(std::shared_ptr<detail::WatchState<T>> state, std::uint64_t seen)
      : state_(std::move(state)), seen_(seen) {}

  [[nodiscard]] std::uint64_t seen_version() const {
    if (!state_) {
      return 0;
    }
    std::lock_guard lock(state_->mutex);
    return seen_;
  }

  // Copying inside the lock keeps the value and the version it marks seen together.
  template <typename Take>
  asio::awaitable<std::optional<std::invoke_result_t<Take&, const T&>>> await_newer(Take take) {
    const auto state = state_;
    for (;;) {
      {
        std::lock_guard lock(state->mutex);
        if (state->version != seen_) {
          seen_ = state->version;
          co_return take(state->value);
        }
        if (state->sender_count == 0) {
          co_return std::nullopt;
        }
      }
      const auto ready = [this, &state] { return state->version != seen_ || state->sender_count == 0; };
      co_await detail::park(state->mutex, state->receivers, ready);
    }
  }

  std::shared_ptr<detail::WatchState<T>> state_;
  std::uint64_t seen_ = 0;  // guarded by the state's mutex
};

template <typename T>
WatchReceiver<T> WatchSender<T>::subscribe() const {
  const auto& state = ref_.state();
  std::lock_guard lock(state->mutex);
  return WatchReceiver<T>{state, state->version};
}

// A watch created holding `initial`, with its first receiver.
template <typename T>
[[nodiscard]] std::pair<WatchSender<T>, WatchReceiver<T>> make_watch(T initial) {
  WatchSender<T> sender{std::move(initial)};
  auto receiver = sender.subscribe();
  return {std::move(sender), std::move(receiver)};
}

}  // namespace ovrid_client::sync
