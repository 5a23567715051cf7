#pragma once
// Everything the screens remember about one character's stay in the world: the message log, the
// sound queues, the open panels and windows, the requests waiting for an answer, the trade
// follow-up, the character's own settings and the watch through which the hunt learns its
// settings. Built by the frame update when the character enters the world, dropped when it
// leaves; only the UI thread touches it.
//
// One member per group. The groups that only the world view, the effects, the panels and the
// event applier use (chat input, floating marks, buffs, effects, events, drawing state, view and
// animation maps) are added beside these by the code that owns them.

#include <optional>
#include <string>

#include "chat/whispers.hpp"
#include "config/states.hpp"
#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "figures/animate/animation_state.hpp"
#include "footsteps/grids.hpp"
#include "friends/panel.hpp"
#include "guild/window_state.hpp"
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
#include "vocab/action_outcome.hpp"
#include "view/switches.hpp"
#include "world/hud_state.hpp"
#include "world/view_state.hpp"
#include "world/world_screen_state.hpp"

namespace ovrid_gui::world {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;
using vocab::Instant;
using vocab::NpcKind;
using vocab::NpcOpenResult;
using vocab::NpcWindow;
using vocab::HarmonyKind;
using vocab::WalkToResult;
using vocab::TalkResult;
using feedback::MessageLog;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::LOG_WHISPER_PINK;
using effects::WorldEffects;
namespace action = vocab::action;
namespace outcome = vocab::outcome;

// --- the groups the stay itself owns

struct CharacterRecord {
  std::string name;
  config::Char table;  // as read at world entry; the switches are written back into it
};

struct StayFlags {
  bool hunting = false;
  bool leaving = false;
  bool skip_welcome = false;
  bool hunt_end_shown = false;  // the hint after a hunt's seventh kill was shown
};

// The friends panel's fields (its open window is `letter_view`) and the guild windows' (the
// guild dialog is `guild_form`).
struct SocialWindows : friends::FriendsPanel, guild::GuildWindows {};

// The links to the client.
struct ClientLink {
  ovrid_client::client::EventReceiver events;
  const footsteps::Grids* footstep_grids = nullptr;  // shared, read-only, alive for the program
};

struct GuiState {
  MessageLog log;
  chat::ChatExtras chat;
  sound::SoundQueues audio;
  CharacterRecord character;
  trade::TradeFollowUp trade;
  std::optional<npc::OpenNpcWindow> npc_window;
  npc::NpcDialogs dialogs;
  config::Char settings;  // the skill bar's and the hunt's working copy of the table
  update::UpdateNotice update;
  ClientLink link;
  hunt::HuntSettingsSender hunt_settings_watch{hunt::HuntSettings{}};
  panels::PanelFlags panels;
  view::ViewSwitches view;
  StayFlags stay;
  pending::Requests requests;
  hand::Hands hands;
  SocialWindows social;
  modals::PromptWindows prompts;
  WorldEffects effects;
  figures::animate::AnimationState animation;
  world::WorldViewState world_view;
  HudState hud;
  WorldScreenState screen;
};

// The state of a stay that begins now, with the client's events from a subscription made now or
// earlier (such as before the entry request).
[[nodiscard]] GuiState make_gui_state(const ovrid_client::client::Client& client, const footsteps::Grids& footstep_grids,
                                      std::string character_name, config::Char table);
[[nodiscard]] GuiState make_gui_state(ovrid_client::client::EventReceiver events, const footsteps::Grids& footstep_grids,
                                      std::string character_name, config::Char table);

}  // namespace ovrid_gui::world
