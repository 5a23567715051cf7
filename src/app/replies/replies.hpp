#pragma once
// What each reply does to the interface state: one overload per outcome kind, found by overload
// resolution, so a kind with no handler does not build. A handler takes the narrowest state it
// changes: the log alone, one group with the log (the social windows', declared in the feature's
// folder as `on(FriendsPanel&, MessageLog&, …)`; the waiting requests'; the event windows'), or the
// whole state.

#include <functional>
#include <string>
#include <string_view>

#include "friends/replies.hpp"
#include "guild/replies.hpp"
#include "vocab/action_outcome.hpp"
#include "world/close_npc_reply.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app::reply {

using feedback::MessageLog;
using world::GuiState;
namespace O = vocab::outcome;

// The display name of an item, for the mix window's result.
using ItemNamer = std::function<std::string(const ovrid_client::proto::msg::ItemRecord&)>;

// World, NPCs and events.
void on(GuiState& gui, const O::Teleport& done);
void on(GuiState& gui, const O::HuntEnded& done);
void on(MessageLog& log, const O::Say& done);
void on(MessageLog& log, const O::Whisper& done);
void on(GuiState& gui, const O::NpcWindow& done);
void on(GuiState& gui, const O::TalkToNpc& done);
void on(effects::EventWindows& events, MessageLog& log, const O::EnterCastle& done);
void on(effects::EventWindows& events, MessageLog& log, const O::EnterSquare& done);
void on(GuiState& gui, const O::EventEntry& done);
// The walk of a gate move.
void walk_reply(GuiState& gui, const vocab::WalkToResult& result);

// Shop, items and skills.
void on(GuiState& gui, const O::Buy& done);
void on(GuiState& gui, const O::Sell& done);
void on(GuiState& gui, const O::UseItem& done);
void on(GuiState& gui, const O::UseItemOn& done);
void on(GuiState& gui, const O::ChaosMix& done);
void on(GuiState& gui, const O::RevivePet& done);
void on(MessageLog& log, const O::RestorePets& done);
void on(MessageLog& log, const O::WarehouseZen& done);
void on(GuiState& gui, const O::MoveItem& done);
void on(pending::Requests& requests, MessageLog& log, const O::AddPoint& done);
void on(MessageLog& log, const O::Skill& done);
// A mix's answer, with the item's display name and the mix's own name for the lines.
void mix_reply(GuiState& gui, const O::Result<O::MixResult, ovrid_client::client::NpcError>& result,
               const ItemNamer& item_name, std::string_view mix);

// Party, pet and trade.
void on(MessageLog& log, const O::Party& done);
void on(MessageLog& log, const O::PetCommand& done);
void on(MessageLog& log, const O::Trade& done);

template <class Kind>
concept OwnedByLog = requires(GuiState& gui, const Kind& done) { on(gui.log, done); };

template <class Kind>
concept OwnedByGui = requires(GuiState& gui, const Kind& done) { on(gui, done); };

template <class Kind>
concept OwnedBySocial = requires(GuiState& gui, const Kind& done) { on(gui.social, gui.log, done); };

template <class Kind>
concept OwnedByRequests = requires(GuiState& gui, const Kind& done) { on(gui.requests, gui.log, done); };

template <class Kind>
concept OwnedByEventWindows = requires(GuiState& gui, const Kind& done) { on(gui.effects.events, gui.log, done); };

// The reply to its owner: the one handler of its kind.
template <class Kind>
  requires(OwnedByGui<Kind> + OwnedBySocial<Kind> + OwnedByRequests<Kind> + OwnedByEventWindows<Kind> +
               OwnedByLog<Kind> ==
           1)
void handle(GuiState& gui, const Kind& done) {
  if constexpr (OwnedByGui<Kind>) {
    on(gui, done);
  } else if constexpr (OwnedBySocial<Kind>) {
    on(gui.social, gui.log, done);
  } else if constexpr (OwnedByRequests<Kind>) {
    on(gui.requests, gui.log, done);
  } else if constexpr (OwnedByEventWindows<Kind>) {
    on(gui.effects.events, gui.log, done);
  } else {
    on(gui.log, done);
  }
}

}  // namespace ovrid_gui::app::reply
