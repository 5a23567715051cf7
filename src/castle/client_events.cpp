/*
 * Passes the Castle's events on to the part of the interface that shows them: log lines for start
 * and end, a queued sound for the gate, and changes to the CastleEvent record for score and timer,
 * which the windows read later.
 */
#include "castle/client_events.hpp"

#include <string>
#include <string_view>

namespace ovrid_gui::castle {
namespace {

const std::string CASTLE_NAME = "苍岩城堡";

}  // namespace

void on(feedback::MessageLog& log, const ClientEvent::EventStarted&) {
  log.push_string(CASTLE_NAME + " 战斗开始！", feedback::LOG_GOLD);
}

void on(feedback::MessageLog& log, const ClientEvent::EventEnded&) {
  log.push_string(CASTLE_NAME + " 任务结束", feedback::LOG_GOLD);
}

void on(sound::SoundQueues& sounds, const ClientEvent::GateOpened&) { sound::enqueue_sound(sounds, "eDownGate.wav"); }

// Setting the result is what opens the result window; a further score replaces the one on show.
void on(CastleEvent& castle, const ClientEvent::OwnEventScore& event) { castle.result = result_of(event.score); }

void on(CastleEvent& castle, const ClientEvent::EventTimer& event, const vocab::EventContext& context) {
  on_timer(castle, event.kind, context.now);
}

}  // namespace ovrid_gui::castle
