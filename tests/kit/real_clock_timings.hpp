#pragma once
// Timings for suites that run a whole client on the real clock. Pauses are a hundredth of the
// protocol's, so sessions run in milliseconds; the connect limit, each login state's limit and
// every reply window keep their full length: only a server that never answers reaches them, and a
// loaded machine (or a sanitizer build, or Wine) must not.

#include "ovrid_client/client/timings.hpp"

namespace ovrid_gui::test {

[[nodiscard]] inline ovrid_client::client::Timings real_clock_timings() {
  const ovrid_client::client::Timings full;
  ovrid_client::client::Timings timings = full.scaled_down(100);
  timings.connect_limit = full.connect_limit;
  timings.greeting_limit = full.greeting_limit;
  timings.auth_limit = full.auth_limit;
  timings.character_list_limit = full.character_list_limit;
  timings.edit_limit = full.edit_limit;
  timings.create_limit = full.create_limit;
  timings.enter_limit = full.enter_limit;
  timings.leaving_limit = full.leaving_limit;
  timings.reply_short = full.reply_short;
  timings.reply_medium = full.reply_medium;
  timings.reply_long = full.reply_long;
  timings.swing_answer = full.swing_answer;
  return timings;
}

}  // namespace ovrid_gui::test
