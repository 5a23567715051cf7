// Routes the in-world messages and the commands beyond the character list to the part of the
// session that owns them.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {
namespace {

using proto::msg::ServerMessage;
using C = ClientCommand;

// Serves both messages and commands, since each has an is member template. The template keyword is
// required because the type of sum depends on a parameter.
template <class... Alternatives, class Sum>
bool is_one_of(const Sum& sum) {
  return (sum.template is<Alternatives>() || ...);
}

using M = ServerMessage;

// Includes the answers of NPCs and GuildMasterQuestion, although the command that answers this
// question is routed with the party commands.
bool is_item_message(const ServerMessage& m) {
  return is_one_of<M::GroundItemsInView, M::GroundItemsGone, M::PickUpResult, M::InventoryList, M::ItemRemoved,
                   M::DurabilityChanged, M::ItemChanged, M::NpcItemList, M::MixBoxItemList, M::TrainerBoxItemList,
                   M::NpcAnswer, M::NpcEventAnswer, M::MixResult, M::BuyResult, M::SellResult, M::RepairResult,
                   M::WarehouseZenResult, M::ItemMoveResult, M::NpcTalkText, M::GuildMasterQuestion>(m);
}

// Covers trade and guild as well as the party.
bool is_party_message(const ServerMessage& m) {
  return is_one_of<M::PartyList, M::PartyLeft, M::PartyHealth, M::PartyInvite, M::TradeAsked, M::TradeOpened,
                   M::TradeItemAdded, M::TradeItemRemoved, M::TradeZenAccepted, M::TradeZenOffered, M::TradeOkState,
                   M::TradeRefused, M::TradeResult, M::GuildMembers, M::GuildCreateRefused, M::GuildCreateEnded,
                   M::GuildJoinAsked, M::GuildJoinResult>(m);
}

// Beside friends and letters this takes the castle, square and event messages and the terrain
// changes. Incoming chat and whispers are missing because handle_message has already used them up.
bool is_messenger_message(const ServerMessage& m) {
  return is_one_of<M::FriendList, M::FriendAddResult, M::FriendAsked, M::FriendDeleted, M::FriendStatus,
                   M::LetterSendResult, M::LetterReceived, M::LetterContent, M::LetterDeleted, M::CastleEntryResult,
                   M::CastleState, M::EventTimer, M::EventScore, M::SquareEntryResult, M::EventEntryInfo,
                   M::SquareState, M::EventRanking, M::TerrainChange>(m);
}

// PickUp belongs here and not to the items, though PickUpResult is an item message.
bool is_movement_command(const ClientCommand& c) {
  return is_one_of<C::Walk, C::Halt, C::Teleport, C::MoveGate, C::PickUp>(c);
}

bool is_combat_command(const ClientCommand& c) {
  return is_one_of<C::Attack, C::CastBuff, C::CastSelfSkill, C::Summon, C::PetCommand, C::Face>(c);
}

// Mirrors is_party_message for trade, guild and party, with GuildMasterAnswer added.
bool is_party_command(const ClientCommand& c) {
  return is_one_of<C::TradeRequest, C::TradeAnswer, C::TradeZen, C::TradeOk, C::TradeCancel, C::GuildMasterAnswer,
                   C::CreateGuild, C::GuildJoinRequest, C::GuildJoinAnswer, C::GuildMembers, C::PartyRequest,
                   C::PartyAnswer, C::PartyList, C::LeaveParty, C::KickPartyMember>(c);
}

// Say and Whisper go this way when sent. The two update commands do too, while their answers are
// handled before the world check in handle_message.
bool is_messenger_command(const ClientCommand& c) {
  return is_one_of<C::Say, C::Whisper, C::FriendList, C::AddFriend, C::FriendAnswer, C::DeleteFriend, C::LetterList,
                   C::ReadLetter, C::DeleteLetter, C::SendLetter, C::EnterCastle, C::EnterSquare, C::AskEventEntry,
                   C::AskUpdate, C::FetchUpdate>(c);
}

}  // namespace

// Called by handle_message only in the world. The groups share no type, so the order of the tests
// does not change the result.
asio::awaitable<Step> Session::handle_world_message(const ServerMessage& message) {
  if (is_item_message(message)) co_return co_await handle_item_message(message);
  if (is_party_message(message)) co_return co_await handle_party_message(message);
  if (is_messenger_message(message)) co_return co_await handle_messenger_message(message);
  // Takes whatever no group lists, so a new message type arrives here until it is added to one.
  co_return co_await handle_own_message(message);
}

// Unlike the messages, commands come here in every state, so the handlers can meet one without a
// world; the update commands, for one, are served before it. Each test only looks at the command,
// and it is moved once, in the branch that returns.
asio::awaitable<Step> Session::handle_world_command(ClientCommand command) {
  if (is_movement_command(command)) co_return co_await handle_movement_command(std::move(command));
  if (is_combat_command(command)) co_return co_await handle_combat_command(std::move(command));
  if (is_party_command(command)) co_return co_await handle_party_command(std::move(command));
  if (is_messenger_command(command)) co_return co_await handle_messenger_command(std::move(command));
  // The item commands have no list of their own: every command not named above ends up here.
  co_return co_await handle_item_command(std::move(command));
}

}  // namespace ovrid_client::client
