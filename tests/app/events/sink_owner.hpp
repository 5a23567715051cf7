#pragma once
// The parts of the interface state that client events change, owned in one place for the tests,
// the fuzz target and the benchmark, which run the applier without a whole interface state.

#include <optional>
#include <string>
#include <vector>

#include "app/events/event_applier.hpp"

namespace ovrid_gui::app::testing {

struct SinkOwner {
  EventSinks sinks() {
    return EventSinks{log, sounds, stops, whisper_partners, skip_welcome, letters_requested,
                      pending_friend_add, pending_friend_delete, npc_talk, effects};
  }

  MessageLog log;
  std::vector<sound::QueuedSound> sounds;
  std::vector<std::string> stops;
  std::vector<std::string> whisper_partners;
  bool skip_welcome = false;
  bool letters_requested = false;
  std::optional<std::string> pending_friend_add;
  std::optional<std::string> pending_friend_delete;
  std::optional<ObjectId> npc_talk;
  WorldEffects effects;
};

}  // namespace ovrid_gui::app::testing
