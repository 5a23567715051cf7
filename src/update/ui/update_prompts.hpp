#pragma once
// What the player sees of the updater in the world: the notice in the top right corner and the
// restart window it can ask for. Both read the phase the frame update copied into the interface
// state; neither touches the shared status.

#include <optional>

#include "update/notice.hpp"
#include "update/release/version.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::update {

using vocab::UserAction;

// The notice at the top right of the current window, while the phase is not Idle. "后台升级"
// gives the action that starts the background download; "重启" asks for the restart window.
[[nodiscard]] std::optional<UserAction> show_update_notice(UpdateNotice& notice, update::BuildVersion running);

// The restart window, when `notice` is given, asks for it and the build is ready; in any other
// case an ask is withdrawn and the window taken down. An answer withdraws the ask too, and
// "重启" gives the restart into the new build.
[[nodiscard]] std::optional<UserAction> show_restart_prompt(UpdateNotice* notice);

}  // namespace ovrid_gui::update
