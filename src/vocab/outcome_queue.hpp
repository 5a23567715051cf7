#pragma once
// The session's app_messages: an unbounded queue from any number of tasks to the UI thread.
// Sending never waits; once the receiver is gone a sent value is dropped without notice. The
// receiver only ever takes without waiting.

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ovrid_gui::vocab {

template <class T>
class OutcomeQueue {
 public:
  class Sender;
  class Receiver;

  [[nodiscard]] static std::pair<Sender, Receiver> make() {
    auto shared = std::make_shared<State>();
    return {Sender{shared}, Receiver{shared}};
  }

 private:
  struct State {
    std::mutex mutex;
    std::deque<T> items;
    bool receiver_gone = false;
  };

 public:
  class Sender {
   public:
    // False when the receiver is gone and the value was dropped.
    bool send(T value) const {
      std::lock_guard lock(state_->mutex);
      if (state_->receiver_gone) return false;
      state_->items.push_back(std::move(value));
      return true;
    }

   private:
    friend class OutcomeQueue;
    explicit Sender(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  class Receiver {
   public:
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&&) noexcept = default;
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() {
      if (!state_) return;
      std::lock_guard lock(state_->mutex);
      state_->receiver_gone = true;
      state_->items.clear();
    }

    [[nodiscard]] std::optional<T> try_receive() {
      std::lock_guard lock(state_->mutex);
      if (state_->items.empty()) return std::nullopt;
      T value = std::move(state_->items.front());
      state_->items.pop_front();
      return value;
    }

   private:
    friend class OutcomeQueue;
    explicit Receiver(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };
};

}  // namespace ovrid_gui::vocab
