#include "app/world_passage.hpp"

namespace ovrid_gui::app {

namespace client = ovrid_client::client;

void enter_world_if_arrived(session::Session& session, const client::ClientState& state) {
  if (session.world_shown || !state.status.is<client::ClientStatus::InWorld>() || !state.own_character) return;
  session.world_shown = true;
}

bool leave_world_if_listed(session::Session& session, select::SelectScreen& screen, const client::ClientState& state,
                           std::chrono::steady_clock::time_point now) {
  if (!session.world_shown || !state.status.is<client::ClientStatus::CharacterList>()) return false;
  if (!session.freeze_over(now)) return false;
  session.world_shown = false;
  session.frozen_snapshot.reset();
  session.entering_name.reset();
  screen = {};
  return true;
}

}  // namespace ovrid_gui::app
