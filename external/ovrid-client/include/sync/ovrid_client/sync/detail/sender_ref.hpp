#pragma once
// A counted reference to a channel's shared state, held by each sending end: copies count as
// further senders, and the last one to go lets the receivers learn that no sender is left.

#include "ovrid_client/sync/detail/park.hpp"

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace ovrid_client::sync::detail {

// The part of a channel's state that counted senders share: its mutex, the number of senders and
// the receivers waiting for something new, whom the last sender to go wakes.
struct SenderCounted {
  std::mutex mutex;
  std::size_t sender_count = 1;
  WaiterList receivers;

  void add_sender();
  void remove_sender();
};

// State derives from SenderCounted; its count starts at 1 for the first SenderRef built over it.
template <typename State>
class SenderRef {
 public:
  SenderRef() = default;
  explicit SenderRef(std::shared_ptr<State> first) : state_(std::move(first)) {}
  SenderRef(const SenderRef& other) : state_(other.state_) {
    if (state_) {
      state_->add_sender();
    }
  }
  SenderRef(SenderRef&& other) noexcept = default;
  SenderRef& operator=(SenderRef other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~SenderRef() { release(); }

  void release() {
    if (auto state = std::exchange(state_, nullptr)) {
      state->remove_sender();
    }
  }

  [[nodiscard]] const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace ovrid_client::sync::detail
