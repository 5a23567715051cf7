#pragma once
// What each reply does to the interface state: one overload per outcome kind, found by the
// outcome routing's visit, so a kind with no handler here does not build.

#include <string_view>

#include "vocab/action_outcome.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app::reply {

using world::GuiState;
namespace O = vocab::outcome;

// World, NPCs and events.
void on(GuiState& gui, const O::Teleport& done);
void on(GuiState& gui, const O::HuntEnded& done);
void on(GuiState& gui, const O::Say& done);
void on(GuiState& gui, const O::Whisper& done);
void on(GuiState& gui, const O::NpcWindow& done);
void on(GuiState& gui, const O::TalkToNpc& done);
void on(GuiState& gui, const O::EnterCastle& done);
void on(GuiState& gui, const O::EnterSquare& done);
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
void on(GuiState& gui, const O::RestorePets& done);
void on(GuiState& gui, const O::WarehouseZen& done);
void on(GuiState& gui, const O::MoveItem& done);
void on(GuiState& gui, const O::AddPoint& done);
void on(GuiState& gui, const O::Skill& done);
// A mix's answer, with the item's display name and the mix's own name for the lines.
void mix_reply(GuiState& gui, const O::Result<O::MixResult, ovrid_client::client::NpcError>& result,
               const world::ItemNamer& item_name, std::string_view mix);

// Friends, letters, party, pet, trade and guild.
void on(GuiState& gui, const O::Friend& done);
void on(GuiState& gui, const O::ReadLetter& done);
void on(GuiState& gui, const O::SendLetter& done);
void on(GuiState& gui, const O::DeleteLetter& done);
void on(GuiState& gui, const O::Party& done);
void on(GuiState& gui, const O::PetCommand& done);
void on(GuiState& gui, const O::Trade& done);
void on(GuiState& gui, const O::GuildMasterAnswer& done);
void on(GuiState& gui, const O::CreateGuild& done);
void on(GuiState& gui, const O::GuildJoin& done);

}  // namespace ovrid_gui::app::reply
