#pragma once
// The stay's state that client events change, for the tests, the fuzz target and the benchmark,
// with its groups under short names.

#include <optional>
#include <string>
#include <vector>

#include "app/events/apply_events.hpp"

namespace ovrid_gui::app::testing {

struct EventState {
  world::GuiState gui;
  feedback::MessageLog& log = gui.log;
  std::vector<sound::QueuedSound>& sounds = gui.audio.footsteps;
  std::vector<std::string>& stops = gui.audio.stops;
  std::vector<std::string>& whisper_partners = gui.chat.whisper_partners;
  bool& skip_welcome = gui.stay.skip_welcome;
  bool& letters_requested = gui.social.letters_requested;
  std::optional<std::string>& pending_friend_add = gui.social.pending_friend_add;
  std::optional<std::string>& pending_friend_delete = gui.social.pending_friend_delete;
  std::optional<ovrid_client::ObjectId>& npc_talk = gui.dialogs.npc_talk;
  effects::WorldEffects& effects = gui.effects;
};

}  // namespace ovrid_gui::app::testing
