#pragma once
// The action tasks of the world: one overload of `run` per user action that talks to the server.
// Each calls the client handle with the action's arguments and gives the one outcome that its
// tracked task posts on app_messages. Text checks and refusals are the handle's; a task neither
// checks again, retries nor rewords.

#include <memory>

#include <asio/awaitable.hpp>

#include "vocab/action_outcome.hpp"
#include "vocab/clock.hpp"
#include "vocab/user_action.hpp"
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/item_attrs.hpp"

namespace ovrid_gui::app::action {

// The records of the actions each task runs and of the outcomes it gives.
using namespace vocab::action;
namespace outcome = vocab::outcome;

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;
using vocab::ClockHandle;
using ovrid_client::client::Client;

// chat, movement and events (movement_tasks.cpp)
// A line whose very first character is "/" goes out as a server command.
[[nodiscard]] asio::awaitable<outcome::Say> run(ClientHandle client, Say request);
[[nodiscard]] asio::awaitable<outcome::Whisper> run(ClientHandle client, Whisper request);
[[nodiscard]] asio::awaitable<outcome::MoveGate> run(ClientHandle client, MoveGate request,
                                                     ClockHandle clock = ovrid_client::client::steady_client_clock());
// Walks near the NPC first.
[[nodiscard]] asio::awaitable<outcome::TalkToNpc> run(ClientHandle client, TalkToNpc request,
                                                      ClockHandle clock = ovrid_client::client::steady_client_clock());
[[nodiscard]] asio::awaitable<outcome::EnterCastle> run(ClientHandle client, EnterCastle request);
[[nodiscard]] asio::awaitable<outcome::EnterSquare> run(ClientHandle client, EnterSquare request);
[[nodiscard]] asio::awaitable<outcome::EventEntry> run(ClientHandle client, AskEventEntry request);
[[nodiscard]] asio::awaitable<outcome::PickUp> run(ClientHandle client, PickUp request,
                                                   ClockHandle clock = ovrid_client::client::steady_client_clock());
// Halt first, then the caster-area skill 40 aimed at nothing.
[[nodiscard]] asio::awaitable<outcome::Attack> run(ClientHandle client, AttackTarget request);
// Halt first, then the area skill at the tile.
[[nodiscard]] asio::awaitable<outcome::Attack> run(ClientHandle client, Attack request);
// Halt first.
[[nodiscard]] asio::awaitable<outcome::Teleport> run(ClientHandle client, Teleport request);

// NPC windows and item moves (npc_tasks.cpp)
// Walks near the NPC first.
[[nodiscard]] asio::awaitable<outcome::NpcWindow> run(ClientHandle client, OpenNpcWindow request,
                                                      ClockHandle clock = ovrid_client::client::steady_client_clock());
[[nodiscard]] asio::awaitable<outcome::MoveItem> run(ClientHandle client, MoveItem request);
[[nodiscard]] asio::awaitable<outcome::WarehouseZen> run(ClientHandle client, WarehouseZen request);
// The close the frame update asks for; the box of a mixing or trainer window is emptied first.
[[nodiscard]] asio::awaitable<outcome::CloseNpcWindow> close_npc_window(
    ClientHandle client, std::shared_ptr<const ovrid_client::data::ItemAttrs> item_attrs, vocab::NpcKind kind);

// shop, items, skills, pets and trade (item_tasks.cpp)
[[nodiscard]] asio::awaitable<outcome::Buy> run(ClientHandle client, Buy request);
[[nodiscard]] asio::awaitable<outcome::Sell> run(ClientHandle client, Sell request);
// The outcome carries the item as the action gave it, whatever the slot holds by then.
[[nodiscard]] asio::awaitable<outcome::UseItem> run(ClientHandle client, UseItem request);
[[nodiscard]] asio::awaitable<outcome::UseItemOn> run(ClientHandle client, UseItemOn request);
[[nodiscard]] asio::awaitable<outcome::ChaosMix> run(ClientHandle client, ChaosMix request);
[[nodiscard]] asio::awaitable<outcome::RestorePets> run(ClientHandle client, RestorePets request);
[[nodiscard]] asio::awaitable<outcome::RevivePet> run(ClientHandle client, RevivePet request);
[[nodiscard]] asio::awaitable<outcome::AddPoint> run(ClientHandle client, AddPoint request);
[[nodiscard]] asio::awaitable<outcome::Skill> run(ClientHandle client, CastBuff request);
[[nodiscard]] asio::awaitable<outcome::Skill> run(ClientHandle client, Summon request);
// The only skill that halts first; a failed halt is posted as ClientStopped.
[[nodiscard]] asio::awaitable<outcome::Skill> run(ClientHandle client, CastSelfSkill request);
[[nodiscard]] asio::awaitable<outcome::PetCommand> run(ClientHandle client, PetCommand request);
[[nodiscard]] asio::awaitable<outcome::Trade> run(ClientHandle client, TradeRequest request);
[[nodiscard]] asio::awaitable<outcome::Trade> run(ClientHandle client, TradeAnswer request);
[[nodiscard]] asio::awaitable<outcome::Trade> run(ClientHandle client, TradeZen request);
[[nodiscard]] asio::awaitable<outcome::Trade> run(ClientHandle client, TradeOk request);
[[nodiscard]] asio::awaitable<outcome::Trade> run(ClientHandle client, TradeCancel request);

// guild, party, friends and letters (social_tasks.cpp)
[[nodiscard]] asio::awaitable<outcome::GuildMasterAnswer> run(ClientHandle client, GuildMasterAnswer request);
[[nodiscard]] asio::awaitable<outcome::CreateGuild> run(ClientHandle client, CreateGuild request);
[[nodiscard]] asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildJoinRequest request);
// An accepted answer that succeeded asks for the member list, whose result is the outcome.
[[nodiscard]] asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildJoinAnswer request);
[[nodiscard]] asio::awaitable<outcome::GuildJoin> run(ClientHandle client, GuildMembers request);
[[nodiscard]] asio::awaitable<outcome::Party> run(ClientHandle client, PartyAnswer request);
[[nodiscard]] asio::awaitable<outcome::Party> run(ClientHandle client, PartyList request);
[[nodiscard]] asio::awaitable<outcome::Party> run(ClientHandle client, LeaveParty request);
[[nodiscard]] asio::awaitable<outcome::Party> run(ClientHandle client, KickPartyMember request);
[[nodiscard]] asio::awaitable<outcome::Friend> run(ClientHandle client, FriendList request);
[[nodiscard]] asio::awaitable<outcome::Friend> run(ClientHandle client, AddFriend request);
[[nodiscard]] asio::awaitable<outcome::Friend> run(ClientHandle client, FriendAnswer request);
[[nodiscard]] asio::awaitable<outcome::Friend> run(ClientHandle client, DeleteFriend request);
[[nodiscard]] asio::awaitable<outcome::Friend> run(ClientHandle client, LetterList request);
[[nodiscard]] asio::awaitable<outcome::ReadLetter> run(ClientHandle client, ReadLetter request);
[[nodiscard]] asio::awaitable<outcome::DeleteLetter> run(ClientHandle client, DeleteLetter request);
[[nodiscard]] asio::awaitable<outcome::SendLetter> run(ClientHandle client, SendLetter request);

}  // namespace ovrid_gui::app::action
