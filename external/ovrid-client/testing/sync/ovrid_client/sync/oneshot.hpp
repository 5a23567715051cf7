#pragma once
// A one-shot reply: the sender answers once; a sender dropped unanswered makes the receiver see
// ReplyError::Closed, so a waiting caller always learns that no answer will come. The receiver is
// awaited in a coroutine, or waited on from a plain thread.

#include "ovrid_client/sync/channel_errors.hpp"
#include "ovrid_client/sync/detail/park.hpp"

#include <chrono>
#include <condition_variable>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ovrid_client::sync {

namespace detail {

template <typename T>
struct OneshotState {
  std::mutex mutex;
  std::condition_variable settled_signal;  // for waits outside any executor
  std::optional<T> value;
  bool sender_done = false;  // answered or gone
  bool receiver_gone = false;
  WaiterList waiters;

  [[nodiscard]] bool settled() const { return value.has_value() || sender_done; }

  // Ends the sender's part, storing the answer if there is one; false when nobody listens.
  bool settle(std::optional<T> answer) {
    WakeSlots woken;
    {
      std::lock_guard lock(mutex);
      sender_done = true;
      if (receiver_gone) {
        return false;
      }
      value.swap(answer);
      woken = waiters.take_all();
    }
    wake(woken);
    settled_signal.notify_all();
    return true;
  }

  // Under the mutex, once settled: the answer, taken out, or Closed.
  [[nodiscard]] std::expected<T, ReplyError> take_locked() {
    if (!value) {
      return std::unexpected(ReplyError::Closed);
    }
    std::expected<T, ReplyError> answer{std::move(*value)};
    value.reset();
    return answer;
  }
};

}  // namespace detail

template <typename T>
class OneshotSender;
template <typename T>
class OneshotReceiver;

template <typename T>
[[nodiscard]] std::pair<OneshotSender<T>, OneshotReceiver<T>> make_oneshot();

template <typename T>
class OneshotSender {
 public:
  OneshotSender() = default;
  OneshotSender(OneshotSender&&) noexcept = default;
  OneshotSender& operator=(OneshotSender&& other) noexcept {
    OneshotSender old{std::move(*this)};
    state_ = std::move(other.state_);
    return *this;
  }
  OneshotSender(const OneshotSender&) = delete;
  OneshotSender& operator=(const OneshotSender&) = delete;
  ~OneshotSender() {
    if (state_) {
      state_->settle(std::nullopt);
    }
  }

  // Answers the receiver; false when it is gone (the answer is dropped) or this sender has
  // answered already. A caller that stopped waiting is no fault, so the result may be ignored.
  bool send(T value) {
    const auto state = std::exchange(state_, nullptr);
    return state && state->settle(std::optional<T>{std::move(value)});
  }

  // True when nobody will read an answer any more.
  [[nodiscard]] bool is_closed() const {
    if (!state_) {
      return true;
    }
    std::lock_guard lock(state_->mutex);
    return state_->receiver_gone;
  }

 private:
  friend std::pair<OneshotSender, OneshotReceiver<T>> make_oneshot<T>();

  explicit OneshotSender(std::shared_ptr<detail::OneshotState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::OneshotState<T>> state_;
};

template <typename T>
class OneshotReceiver {
 public:
  OneshotReceiver() = default;
  OneshotReceiver(OneshotReceiver&&) noexcept = default;
  OneshotReceiver& operator=(OneshotReceiver&& other) noexcept {
    OneshotReceiver old{std::move(*this)};
    state_ = std::move(other.state_);
    return *this;
  }
  OneshotReceiver(const OneshotReceiver&) = delete;
  OneshotReceiver& operator=(const OneshotReceiver&) = delete;
  ~OneshotReceiver() {
    if (!state_) {
      return;
    }
    std::optional<T> dropped;
    std::lock_guard lock(state_->mutex);
    state_->receiver_gone = true;
    dropped.swap(state_->value);
  }

  // The answer, or Closed when the sender went away unanswered (or the answer was taken).
  asio::awaitable<std::expected<T, ReplyError>> receive() { return receive_until({}); }

  // As receive(), giving TimedOut when `limit` passes first; the receiver stays usable.
  asio::awaitable<std::expected<T, ReplyError>> receive_for(std::chrono::steady_clock::duration limit) {
    return receive_until(std::chrono::steady_clock::now() + limit);
  }

  // Blocks the calling thread for at most `limit`; for threads that run no executor.
  [[nodiscard]] std::expected<T, ReplyError> wait_for(std::chrono::steady_clock::duration limit) {
    if (!state_) {
      return std::unexpected(ReplyError::Closed);
    }
    std::unique_lock lock(state_->mutex);
    if (!state_->settled_signal.wait_for(lock, limit, [this] { return state_->settled(); })) {
      return std::unexpected(ReplyError::TimedOut);
    }
    return state_->take_locked();
  }

  [[nodiscard]] std::expected<T, TryReceiveError> try_receive() {
    if (!state_) {
      return std::unexpected(TryReceiveError::Closed);
    }
    std::lock_guard lock(state_->mutex);
    if (!state_->settled()) {
      return std::unexpected(TryReceiveError::Empty);
    }
    auto answer = state_->take_locked();
    if (!answer) {
      return std::unexpected(TryReceiveError::Closed);
    }
    return std::move(*answer);
  }

 private:
  friend std::pair<OneshotSender<T>, OneshotReceiver> make_oneshot<T>();

  explicit OneshotReceiver(std::shared_ptr<detail::OneshotState<T>> state) : state_(std::move(state)) {}

  asio::awaitable<std::expected<T, ReplyError>> receive_until(detail::Deadline deadline) {
    const auto state = state_;
    if (!state) {
      co_return std::unexpected(ReplyError::Closed);
    }
    for (;;) {
      {
        std::lock_guard lock(state->mutex);
        if (state->settled()) {
          co_return state->take_locked();
        }
      }
      const auto ready = [&state] { return state->settled(); };
      if (co_await detail::park(state->mutex, state->waiters, ready, deadline) ==
          detail::ParkResult::TimedOut) {
        co_return std::unexpected(ReplyError::TimedOut);
      }
    }
  }

  std::shared_ptr<detail::OneshotState<T>> state_;
};

template <typename T>
std::pair<OneshotSender<T>, OneshotReceiver<T>> make_oneshot() {
  auto state = std::make_shared<detail::OneshotState<T>>();
  return {OneshotSender<T>{state}, OneshotReceiver<T>{state}};
}

}  // namespace ovrid_client::sync
