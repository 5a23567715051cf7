/*
 * Turns the result of a walk into changes to the walk marker and lines in the log. walk_reply
 * handles the walk itself, and the MoveGate handler runs it first, then looks at the gate move, so
 * a walk's line precedes the gate's.
 */
#include "view/walk_replies.hpp"

#include <string>

#include "feedback/reply_line.hpp"
#include "vocab/overloaded.hpp"

namespace ovrid_gui::view {

namespace {

namespace client = ovrid_client::client;

// An empty result means that the end of the walk has no message for the player.
feedback::Line walk_error_line(const client::WalkError& error) {
  switch (error.kind()) {
    case client::WalkError::NoSteps:
    case client::WalkError::Blocked: return "那条路走不通";
    case client::WalkError::NoTerrain: {
      // This payload type is asked for only under NoTerrain; std::get throws if the payload holds
      // another type.
      const auto map = std::get<client::WalkTerrainMissing>(error.payload()).map;
      return "没有地图 " + std::to_string(map) + " 的地形数据，不能寻路";
    }
    case client::WalkError::Dead: return "已经死了，不能移动";
    case client::WalkError::NotInWorld:
    case client::WalkError::Interrupted:
    case client::WalkError::Superseded:
    case client::WalkError::HeldInPlace:
    case client::WalkError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void walk_reply(ViewSwitches& view, feedback::MessageLog& log, const vocab::WalkToResult& result) {
  std::visit(vocab::Overloaded{
                 [&](const vocab::WalkToResult::Arrived& arrived) {
                   const auto& marker = view.walk_marker;
                   // A marker on another tile than the one reached is cleared, for example one at
                   // (10, 12) after arriving at (10, 11).
                   const bool on_target =
                       marker.shown && marker.x == arrived.tile.x() && marker.y == arrived.tile.y();
                   if (!on_target) view.walk_marker = {};
                 },
                 [&](const vocab::WalkToResult::NoPath&) { view.walk_marker = {}; },
                 [&](const vocab::WalkToResult::Failed& failed) {
                   // A newer walk owns the marker.
                   if (failed.error == client::WalkError::Superseded) return;
                   // Resets the coordinates along with the shown flag.
                   view.walk_marker = {};
                   feedback::log_red(log, walk_error_line(failed.error));
                 },
             },
             result.value);
}

void on(ViewSwitches& view, feedback::MessageLog& log, const vocab::outcome::MoveGate& done) {
  walk_reply(view, log, done.walk);
  // Null unless the gate move was refused; refusals other than Dead add no line here.
  const auto* refused = done.gate_move.get_if<vocab::GateMove::Refused>();
  if (refused && refused->error == client::MoveGateError::Dead) log.push("已经死了，不能移动", feedback::LOG_RED);
}

}  // namespace ovrid_gui::view
