#pragma once
// Every fixed duration of the connection engine in one value. The defaults are the protocol's
// figures; only tests build another one (see test_start.hpp), to run whole sessions in
// milliseconds. Not part of the application's interface.

#include <array>
#include <chrono>

namespace ovrid_client::client {

struct Timings {
  using Duration = std::chrono::steady_clock::duration;

  // --- runner
  Duration connect_limit = std::chrono::seconds(10);
  // Pauses before the next connection, by the number of retries so far (the last one repeats).
  std::array<Duration, 7> backoff{std::chrono::seconds(1),  std::chrono::seconds(2),  std::chrono::seconds(4),
                                  std::chrono::seconds(8),  std::chrono::seconds(16), std::chrono::seconds(32),
                                  std::chrono::seconds(60)};
  // A session that stayed this long in the world starts the back-off again.
  Duration long_session = std::chrono::seconds(300);

  // --- state deadlines
  Duration greeting_limit = std::chrono::seconds(5);
  Duration auth_limit = std::chrono::seconds(10);
  Duration character_list_limit = std::chrono::seconds(10);
  Duration edit_limit = std::chrono::seconds(10);
  Duration create_limit = std::chrono::seconds(10);
  Duration enter_limit = std::chrono::seconds(15);
  Duration leaving_limit = std::chrono::seconds(10);

  // --- session loop
  Duration idle_keepalive = std::chrono::seconds(20);
  Duration quit_read_limit = std::chrono::seconds(5);
  // The minimum wait after "account already connected".
  Duration already_online_wait = std::chrono::seconds(10);
  // What one second of a configured period (keepalive_secs, status_secs, notice_wait_secs) lasts.
  Duration config_second = std::chrono::seconds(1);

  // --- pending replies
  Duration reply_short = std::chrono::seconds(2);
  Duration reply_medium = std::chrono::seconds(3);
  Duration reply_long = std::chrono::seconds(5);

  // --- swings
  // How long the server may take to answer a swing that has been sent.
  Duration swing_answer = std::chrono::seconds(1);

  // Every duration divided by `divisor`, for tests.
  [[nodiscard]] Timings scaled_down(long divisor) const;

  friend bool operator==(const Timings&, const Timings&) = default;
};

}  // namespace ovrid_client::client
