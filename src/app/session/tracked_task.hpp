#pragma once
// A task on the runtime that runs one action body and posts its one outcome on app_messages (or a
// body that posts for itself, as the hunt does), with the handle the session keeps to see whether
// it finished and to abort it.
//
// Aborting is a request: the body stops at its next wait and posts nothing; a command it has
// already queued with the client is not withdrawn.

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/strand.hpp>

#include "vocab/outcome_queue.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::app {

using vocab::OutcomeReceiver;
using vocab::OutcomeSender;

class TaskHandle {
 public:
  // Its own strand, so the abort signal is raised where the body runs.
  explicit TaskHandle(asio::any_io_executor executor);

  [[nodiscard]] bool finished() const { return state_->finished.load(std::memory_order_acquire); }
  void abort() const;

  // Starts `body` on the handle's strand; its outcome goes to `sender` unless aborted first.
  template <class Outcome>
  void start(asio::awaitable<Outcome> body, OutcomeSender sender) const {
    spawn(run(std::move(body), std::move(sender), state_));
  }
  // Starts a body that posts nothing of its own accord.
  void start(asio::awaitable<void> body) const { spawn(std::move(body)); }

 private:
  struct State {
    explicit State(asio::any_io_executor executor) : strand(asio::make_strand(std::move(executor))) {}
    asio::strand<asio::any_io_executor> strand;
    asio::cancellation_signal signal;  // touched on the strand only
    std::atomic<bool> aborted{false};
    std::atomic<bool> finished{false};
  };

  // Out of line: co_spawn's machinery is compiled once, not in every unit that starts a task.
  void spawn(asio::awaitable<void> body) const;

  template <class Outcome>
  static asio::awaitable<void> run(asio::awaitable<Outcome> body, OutcomeSender sender, std::shared_ptr<State> state) {
    Outcome done = co_await std::move(body);
    if (state->aborted.load(std::memory_order_acquire)) co_return;
    vocab::ActionOutcome message{std::move(done)};
    (void)sender.send(std::move(message));
  }

  std::shared_ptr<State> state_;
};

}  // namespace ovrid_gui::app
