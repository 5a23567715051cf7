#pragma once
// Everything the screens remember about one character's stay in the world: the message log, the
// sound queues, the open panels and windows, the requests waiting for an answer, the trade
// follow-up, the character's own settings and the watch through which the hunt learns its
// settings. Built by the frame update when the character enters the world, dropped when it
// leaves; only the UI thread touches it.
//
// Members only, one per group; each group's type and rules live with the feature that owns it
// (the NPC windows in npc/, the waiting requests in pending/, the trade follow-up in trade/, ...),
// and the few groups of the stay itself in world/stay.hpp.

#include <optional>
#include <string>

#include "chat/whispers.hpp"
#include "config/states.hpp"
#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "figures/animate/animation_state.hpp"
#include "footsteps/grids.hpp"
#include "hand/hands.hpp"
#include "hunt/settings.hpp"
#include "modals/prompt_windows.hpp"
#include "npc/dialogs.hpp"
#include "npc/open_window.hpp"
#include "ovrid_client/client/client.hpp"
#include "panels/panel_flags.hpp"
#include "pending/requests.hpp"
#include "sound/queued_sounds.hpp"
#include "trade/follow_up.hpp"
#include "update/notice.hpp"
#include "view/switches.hpp"
#include "world/hud_state.hpp"
#include "world/stay.hpp"
#include "world/view_state.hpp"
#include "world/world_screen_state.hpp"

namespace ovrid_gui::world {

struct GuiState {
  feedback::MessageLog log{};
  chat::ChatExtras chat{};
  sound::SoundQueues audio{};
  CharacterRecord character{};
  trade::TradeFollowUp trade{};
  std::optional<npc::OpenNpcWindow> npc_window{};
  npc::NpcDialogs dialogs{};
  config::Char settings{};  // the skill bar's and the hunt's working copy of the table
  update::UpdateNotice update{};
  ClientLink link{};
  hunt::HuntSettingsSender hunt_settings_watch{hunt::HuntSettings{}};
  panels::PanelFlags panels{};
  view::ViewSwitches view{};
  StayFlags stay{};
  pending::Requests requests{};
  hand::Hands hands{};
  SocialWindows social{};
  modals::PromptWindows prompts{};
  effects::WorldEffects effects{};
  figures::animate::AnimationState animation{};
  world::WorldViewState world_view{};
  HudState hud{};
  WorldScreenState screen{};
};

// The state of a stay that begins now, with the client's events from a subscription made now or
// earlier (such as before the entry request).
[[nodiscard]] GuiState make_gui_state(const ovrid_client::client::Client& client, const footsteps::Grids& footstep_grids,
                                      std::string character_name, config::Char table);
[[nodiscard]] GuiState make_gui_state(ovrid_client::client::EventReceiver events, const footsteps::Grids& footstep_grids,
                                      std::string character_name, config::Char table);

}  // namespace ovrid_gui::world
