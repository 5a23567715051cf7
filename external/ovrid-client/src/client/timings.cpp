/*
 * Derives a shorter set of timings by dividing the listed durations, backoff pauses included, by
 * one divisor.
 */
#include "ovrid_client/client/timings.hpp"

namespace ovrid_client::client {

Timings Timings::scaled_down(long divisor) const {
  // Starting from a copy leaves a field that is not listed below at its full length, so a new
  // duration must be added here to be scaled.
  Timings scaled = *this;
  const auto down = [divisor](Duration& duration) { duration /= divisor; };
  down(scaled.connect_limit);
  for (Duration& pause : scaled.backoff) down(pause);
  down(scaled.long_session);
  down(scaled.greeting_limit);
  down(scaled.auth_limit);
  down(scaled.character_list_limit);
  down(scaled.edit_limit);
  down(scaled.create_limit);
  down(scaled.enter_limit);
  down(scaled.leaving_limit);
  down(scaled.idle_keepalive);
  down(scaled.quit_read_limit);
  down(scaled.already_online_wait);
  down(scaled.config_second);
  down(scaled.reply_short);
  down(scaled.reply_medium);
  down(scaled.reply_long);
  down(scaled.swing_answer);
  return scaled;
}

}  // namespace ovrid_client::client
