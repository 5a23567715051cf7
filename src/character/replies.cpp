/*
 * Ends the wait for a stat point's answer and logs two of its failures.
 */
#include "character/replies.hpp"

namespace ovrid_gui::character {

void on(pending::Requests& requests, feedback::MessageLog& log, const vocab::outcome::AddPoint& done) {
  using ovrid_client::client::AddPointError;
  const auto& result = done.result;
  // Cleared before the result is looked at, so a failure frees it too.
  requests.add_point_in_flight = false;
  if (result) return;
  if (result.error() == AddPointError::NoPoints) log.push("没有可用的升级点数", feedback::LOG_RED);
  if (result.error() == AddPointError::NotConfirmed) log.push("加点没有回应", feedback::LOG_RED);
}

}  // namespace ovrid_gui::character
