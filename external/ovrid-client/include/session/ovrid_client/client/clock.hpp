#pragma once
// The time the runner, the session and the handle go by. The program runs on the steady clock;
// tests give a clock they step themselves, so timers fire when the test says and not when a
// loaded machine gets round to them.

#include <chrono>
#include <memory>

#include <asio/awaitable.hpp>

namespace ovrid_client::client {

class ClientClock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  using duration = std::chrono::steady_clock::duration;

  virtual ~ClientClock() = default;

  [[nodiscard]] virtual time_point now() const = 0;
  // Resumes once now() has reached `deadline`. The wait ends early when it is cancelled, as the
  // losing side of a race is.
  [[nodiscard]] virtual asio::awaitable<void> wait_until(time_point deadline) = 0;
};

// The steady clock, shared by every client that is given no other.
[[nodiscard]] std::shared_ptr<ClientClock> steady_client_clock();

}  // namespace ovrid_client::client
