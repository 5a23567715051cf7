#pragma once
// A broadcast of bounded capacity: sending never waits and never fails, every receiver reads each
// item sent after it subscribed, in sending order, at its own pace. A receiver more than
// `capacity` items behind loses the oldest ones and is told how many before it goes on.
// A receiver keeps its place in the stream, so it must stay put while a receive() is pending.

#include "ovrid_client/sync/channel_errors.hpp"
#include "ovrid_client/sync/detail/park.hpp"
#include "ovrid_client/sync/detail/sender_ref.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace ovrid_client::sync {

namespace detail {

template <typename T>
struct BroadcastState : SenderCounted {
  explicit BroadcastState(std::size_t capacity) : ring(std::max<std::size_t>(capacity, 1)) {}

  std::vector<std::optional<T>> ring;  // item n lives at n % size while it is among the newest
  std::uint64_t sent = 0;              // number of the next item
  std::size_t receiver_count = 0;

  // Under the mutex: the item numbered `next`, advancing it, or why there is none.
  [[nodiscard]] std::expected<T, BroadcastError> take_locked(std::uint64_t& next) const {
    if (next == sent) {
      return std::unexpected(sender_count == 0 ? BroadcastError::closed() : BroadcastError::empty());
    }
    const std::uint64_t oldest = sent - std::min<std::uint64_t>(sent, ring.size());
    if (next < oldest) {
      const std::uint64_t missed = oldest - next;
      next = oldest;
      return std::unexpected(BroadcastError::lagged(missed));
    }
    return *ring[next++ % ring.size()];
  }
};

}  // namespace detail

template <typename T>
class BroadcastReceiver;

template <typename T>
class BroadcastSender {
 public:
  BroadcastSender() = default;
  explicit BroadcastSender(std::size_t capacity)
      : ref_(std::make_shared<detail::BroadcastState<T>>(capacity)) {}

  // Hands the item to every receiver; with none it is dropped.
  void send(T item) {
    std::optional<T> overwritten;
    detail::WakeSlots woken;
    const auto& state = ref_.state();
    if (!state) {
      return;
    }
    {
      std::lock_guard lock(state->mutex);
      if (state->receiver_count == 0) {
        return;
      }
      auto& slot = state->ring[state->sent % state->ring.size()];
      overwritten.swap(slot);
      slot.emplace(std::move(item));
      ++state->sent;
      woken = state->receivers.take_all();
    }
    detail::wake(woken);
  }

  // A new receiver that reads the items sent from now on.
  [[nodiscard]] BroadcastReceiver<T> subscribe() const;

  [[nodiscard]] std::size_t receiver_count() const {
    const auto& state = ref_.state();
    if (!state) {
      return 0;
    }
    std::lock_guard lock(state->mutex);
    return state->receiver_count;
  }

 private:
  detail::SenderRef<detail::BroadcastState<T>> ref_;
};

template <typename T>
class BroadcastReceiver {
 public:
  BroadcastReceiver() = default;
  BroadcastReceiver(BroadcastReceiver&& other) noexcept
      : state_(std::move(other.state_)), next_(other.next_) {}
  BroadcastReceiver& operator=(BroadcastReceiver&& other) noexcept {
    BroadcastReceiver old{std::move(*this)};
    state_ = std::move(other.state_);
    next_ = other.next_;
    return *this;
  }
  BroadcastReceiver(const BroadcastReceiver&) = delete;
  BroadcastReceiver& operator=(const BroadcastReceiver&) = delete;
  ~BroadcastReceiver() {
    if (!state_) {
      return;
    }
    // The last receiver gone: nothing will read the held items, so let them go now.
    std::vector<std::optional<T>> dropped;
    std::lock_guard lock(state_->mutex);
    if (--state_->receiver_count == 0) {
      dropped.resize(state_->ring.size());
      dropped.swap(state_->ring);
    }
  }

  // The next item; Lagged when items were lost; Closed once every sender is gone and every item
  // read.
  asio::awaitable<std::expected<T, BroadcastError>> receive() {
    const auto state = state_;
    if (!state) {
      co_return std::unexpected(BroadcastError::closed());
    }
    for (;;) {
      {
        std::lock_guard lock(state->mutex);
        auto item = state->take_locked(next_);
        if (item || item.error().kind != BroadcastErrorKind::Empty) {
          co_return item;
        }
      }
      const auto ready = [this, &state] { return next_ != state->sent || state->sender_count == 0; };
      co_await detail::park(state->mutex, state->receivers, ready);
    }
  }

  // Never waits; Empty when nothing new has been sent.
  [[nodiscard]] std::expected<T, BroadcastError> try_receive() {
    if (!state_) {
      return std::unexpected(BroadcastError::closed());
    }
    std::lock_guard lock(state_->mutex);
    return state_->take_locked(next_);
  }

 private:
  friend class BroadcastSender<T>;

  BroadcastReceiver(std::shared_ptr<detail::BroadcastState<T>> state, std::uint64_t next)
      : state_(std::move(state)), next_(next) {}

  std::shared_ptr<detail::BroadcastState<T>> state_;
  std::uint64_t next_ = 0;  // guarded by the state's mutex
};

template <typename T>
BroadcastReceiver<T> BroadcastSender<T>::subscribe() const {
  const auto& state = ref_.state();
  if (!state) {
    return {};
  }
  std::lock_guard lock(state->mutex);
  ++state->receiver_count;
  return BroadcastReceiver<T>{state, state->sent};
}

// A broadcast holding the newest `capacity` items (at least 1), with its first receiver.
template <typename T>
[[nodiscard]] std::pair<BroadcastSender<T>, BroadcastReceiver<T>> make_broadcast(std::size_t capacity) {
  BroadcastSender<T> sender{capacity};
  auto receiver = sender.subscribe();
  return {std::move(sender), std::move(receiver)};
}

}  // namespace ovrid_client::sync
