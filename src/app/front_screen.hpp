#pragma once
// The front screen closure the frame update runs inside its full-window panel: the login panel,
// the connecting panel, the entering overlay, the character select screen or the world.

#include <optional>

#include "vocab/user_action.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::app {

class App;

enum class FrontScreen { Login, Connecting, EnteringOverlay, CharacterSelect, World, Nothing };

struct FrontInputs {
  bool session = false;
  bool gui = false;     // the character's interface state exists
  bool frozen = false;  // a frozen snapshot is held
  bool entering = false;
  const ovrid_client::client::ClientStatus* status = nullptr;  // none without a snapshot
};

[[nodiscard]] FrontScreen choose_front_screen(const FrontInputs& inputs);

// Takes in the published server address, then draws what the window shows for the session and
// the frame's snapshot (none without a session). Gives at most one action for the frame.
[[nodiscard]] std::optional<vocab::UserAction> front_screen(App& app,
                                                          const std::optional<ovrid_client::client::Snapshot>& snapshot);

}  // namespace ovrid_gui::app
