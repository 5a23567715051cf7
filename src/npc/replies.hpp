#pragma once
// What the answers to NPC requests do: opening and closing the NPC window, a talk, the event
// entry's time, the shop, the mixes and the trainer's pet care. Each takes the groups it changes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "guild/window_state.hpp"
#include "npc/dialogs.hpp"
#include "npc/open_window.hpp"
#include "panels/panel_flags.hpp"
#include "pending/requests.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::npc {

namespace O = vocab::outcome;

// The window opens with the inventory beside it, or the refusal is said.
void on(std::optional<OpenNpcWindow>& window, NpcDialogs& dialogs, panels::PanelFlags& panels,
        feedback::MessageLog& log, const O::NpcWindow& done);
// A talk's answer may open an event's entry window or the guild master's question.
void on(pending::Requests& requests, effects::EventWindows& events, guild::GuildWindows& guild,
        const NpcDialogs& dialogs, feedback::MessageLog& log, const O::TalkToNpc& done);
// What the bag could not take stays in the log.
void on(pending::Requests& requests, feedback::MessageLog& log, const O::CloseNpcWindow& done);
void on(NpcDialogs& dialogs, const O::EventEntry& done);

void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::Buy& done);
void on(pending::Requests& requests, sound::SoundQueues& audio, feedback::MessageLog& log, const O::Sell& done);
void on(const std::optional<OpenNpcWindow>& window, pending::Requests& requests, NpcDialogs& dialogs,
        sound::SoundQueues& audio, feedback::MessageLog& log, const O::ChaosMix& done);
void on(pending::Requests& requests, NpcDialogs& dialogs, sound::SoundQueues& audio, feedback::MessageLog& log,
        const O::RevivePet& done);
void on(feedback::MessageLog& log, const O::RestorePets& done);

// The display name of an item, for the mix window's result.
using ItemNamer = std::function<std::string(const ovrid_client::proto::msg::ItemRecord&)>;

// A mix's answer, with the item's display name and the mix's own name for the lines.
void mix_reply(pending::Requests& requests, NpcDialogs& dialogs, sound::SoundQueues& audio, feedback::MessageLog& log,
               const O::Result<O::MixResult, ovrid_client::client::NpcError>& result, const ItemNamer& item_name,
               std::string_view mix);

}  // namespace ovrid_gui::npc
