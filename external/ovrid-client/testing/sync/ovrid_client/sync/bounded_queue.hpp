#pragma once
// A bounded multi-producer queue between tasks: the command queue of a client, the frame queue of
// a connection. Senders wait while it is full; the one receiver learns when every sender is gone.
// Every end may be used from any thread or executor.
//
// To wait on several sources at once without losing an item, race wait_ready() of each and then
// take with try_receive(): a receive() that loses such a race may already hold its item.
//
// Build a value in a named variable and move it into send(): g++ 12 destroys an aggregate
// temporary made inside a co_await expression twice.

#include "ovrid_client/sync/channel_errors.hpp"
#include "ovrid_client/sync/detail/park.hpp"
#include "ovrid_client/sync/detail/sender_ref.hpp"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ovrid_client::sync {

namespace detail {

template <typename T>
struct QueueState : SenderCounted {
  explicit QueueState(std::size_t capacity) : capacity(std::max<std::size_t>(capacity, 1)) {}

  std::deque<T> items;
  const std::size_t capacity;
  bool closed = false;  // the receiver closed or went away: nothing more is accepted
  WaiterList senders;   // waiting for room or the close (receivers wait for an item or the end)

  // Under the mutex: nothing will ever come again once the queued items are taken.
  [[nodiscard]] bool ended() const { return closed || sender_count == 0; }
  [[nodiscard]] bool has_room() const { return items.size() < capacity; }

  // Under the mutex; the caller wakes the returned sender after releasing it.
  [[nodiscard]] std::optional<T> pop_locked(WakeSlotPtr& room_made) {
    if (items.empty()) {
      return std::nullopt;
    }
    std::optional<T> item{std::move(items.front())};
    items.pop_front();
    room_made = senders.take_one();
    return item;
  }
};

}  // namespace detail

template <typename T>
class QueueSender;
template <typename T>
class QueueReceiver;

template <typename T>
[[nodiscard]] std::pair<QueueSender<T>, QueueReceiver<T>> make_bounded_queue(std::size_t capacity);

// A sending end; copies are further senders.
template <typename T>
class QueueSender {
 public:
  QueueSender() = default;

  // Waits while the queue is full; waiting senders are not served strictly in turn. Fails when
  // the receiver has closed or is gone; the value is then dropped.
  asio::awaitable<std::expected<void, SendError>> send(T value) {
    const auto state = ref_.state();
    if (!state) {
      co_return std::unexpected(SendError::Closed);
    }
    for (;;) {
      bool queued = false;
      detail::WakeSlotPtr receiver;
      {
        std::lock_guard lock(state->mutex);
        if (state->closed) {
          co_return std::unexpected(SendError::Closed);
        }
        if (state->has_room()) {
          state->items.push_back(std::move(value));
          receiver = state->receivers.take_one();
          queued = true;
        }
      }
      if (queued) {
        detail::wake(receiver);
        co_return std::expected<void, SendError>{};
      }
      const auto room = [&state] { return state->closed || state->has_room(); };
      co_await detail::park(state->mutex, state->senders, room);
    }
  }

  // Never waits. On failure the value stays with the caller.
  [[nodiscard]] std::expected<void, TrySendError> try_send(T&& value) {
    const auto& state = ref_.state();
    if (!state) {
      return std::unexpected(TrySendError::Closed);
    }
    detail::WakeSlotPtr receiver;
    {
      std::lock_guard lock(state->mutex);
      if (state->closed) {
        return std::unexpected(TrySendError::Closed);
      }
      if (!state->has_room()) {
        return std::unexpected(TrySendError::Full);
      }
      state->items.push_back(std::move(value));
      receiver = state->receivers.take_one();
    }
    detail::wake(receiver);
    return {};
  }

  // True once the receiver has closed or gone: every send fails from then on.
  [[nodiscard]] bool is_closed() const {
    const auto& state = ref_.state();
    if (!state) {
      return true;
    }
    std::lock_guard lock(state->mutex);
    return state->closed;
  }

  // Gives up this sender early, as its destruction would.
  void close() { ref_.release(); }

 private:
  friend std::pair<QueueSender, QueueReceiver<T>> make_bounded_queue<T>(std::size_t);

  explicit QueueSender(std::shared_ptr<detail::QueueState<T>> state) : ref_(std::move(state)) {}

  detail::SenderRef<detail::QueueState<T>> ref_;
};

// The one receiving end. Closing it, or dropping it, refuses every later send; dropping it also
// drops what is still queued.
template <typename T>
class QueueReceiver {
 public:
  QueueReceiver() = default;
  QueueReceiver(QueueReceiver&&) noexcept = default;
  QueueReceiver& operator=(QueueReceiver&& other) noexcept {
    QueueReceiver old{std::move(*this)};
    state_ = std::move(other.state_);
    return *this;
  }
  QueueReceiver(const QueueReceiver&) = delete;
  QueueReceiver& operator=(const QueueReceiver&) = delete;
  ~QueueReceiver() {
    if (!state_) {
      return;
    }
    std::deque<T> dropped;
    {
      std::lock_guard lock(state_->mutex);
      dropped.swap(state_->items);
    }
    close();
  }

  // The next item; none once the queue is closed (or every sender is gone) and empty.
  asio::awaitable<std::optional<T>> receive() {
    const auto state = state_;
    if (!state) {
      co_return std::nullopt;
    }
    for (;;) {
      detail::WakeSlotPtr sender;
      std::optional<T> item;
      {
        std::lock_guard lock(state->mutex);
        item = state->pop_locked(sender);
        if (!item && state->ended()) {
          co_return std::nullopt;
        }
      }
      if (item) {
        detail::wake(sender);
        co_return std::move(item);
      }
      const auto ready = [&state] { return !state->items.empty() || state->ended(); };
      co_await detail::park(state->mutex, state->receivers, ready);
    }
  }

  // Waits until try_receive() would give an item or Closed, taking nothing.
  asio::awaitable<void> wait_ready() {
    const auto state = state_;
    if (!state) {
      co_return;
    }
    const auto ready = [&state] { return !state->items.empty() || state->ended(); };
    for (;;) {
      {
        std::lock_guard lock(state->mutex);
        if (ready()) {
          co_return;
        }
      }
      co_await detail::park(state->mutex, state->receivers, ready);
    }
  }

  [[nodiscard]] std::expected<T, TryReceiveError> try_receive() {
    if (!state_) {
      return std::unexpected(TryReceiveError::Closed);
    }
    detail::WakeSlotPtr sender;
    std::optional<T> item;
    {
      std::lock_guard lock(state_->mutex);
      item = state_->pop_locked(sender);
      if (!item) {
        return std::unexpected(state_->ended() ? TryReceiveError::Closed : TryReceiveError::Empty);
      }
    }
    detail::wake(sender);
    return std::move(*item);
  }

  // Refuses every later send and wakes waiting senders; items already queued stay receivable.
  void close() {
    if (!state_) {
      return;
    }
    detail::WakeSlots woken;
    {
      std::lock_guard lock(state_->mutex);
      state_->closed = true;
      woken = state_->senders.take_all();
      auto receivers = state_->receivers.take_all();
      woken.insert(woken.end(), receivers.begin(), receivers.end());
    }
    detail::wake(woken);
  }

 private:
  friend std::pair<QueueSender<T>, QueueReceiver> make_bounded_queue<T>(std::size_t);

  explicit QueueReceiver(std::shared_ptr<detail::QueueState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::QueueState<T>> state_;
};

// A queue holding at most `capacity` items (at least 1).
template <typename T>
std::pair<QueueSender<T>, QueueReceiver<T>> make_bounded_queue(std::size_t capacity) {
  auto state = std::make_shared<detail::QueueState<T>>(capacity);
  return {QueueSender<T>{state}, QueueReceiver<T>{state}};
}

}  // namespace ovrid_client::sync
