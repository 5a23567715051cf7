#pragma once
// The steps of the items and NPC windows part of the session, as free functions over its public
// side. Commands act in every state and refuse outside the world themselves; messages act in the
// world only.

#include <expected>
#include <span>
#include <utility>

#include <asio/awaitable.hpp>

#include "session/items/npc_checks.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client::items {

using C = ClientCommand;
using M = proto::msg::ServerMessage;
using InWorld = SessionState::InWorld;

using proto::FrameKind;

// NPC talk, shops, the warehouse, mixing and the trainer (session_npc.cpp).
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::OpenShop command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::TalkToNpc command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::OpenWarehouse command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::OpenChaosMachine command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::OpenTrainer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::TalkToMixingNpc command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Buy command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Sell command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Repair command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::WarehouseZen command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::ChaosMix command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::RevivePet command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::RestorePets command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CloseNpc command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CloseWarehouse command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CloseChaosMachine command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CloseTrainer command);

// Item moves, item use and stat points (session_item_commands.cpp).
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::MoveInInventory command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::StoreInWarehouse command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::MoveItem command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::MoveTradeItem command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::UseItem command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::UseItemOn command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::AddPoint command);

// Moves into, out of and within the chaos machine and the trainer box (session_items.cpp).
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::PutInChaosMachine command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::PutInTrainer command);

// Arms the item-move slot and sends the move of `item` (its seven wire bytes).
[[nodiscard]] asio::awaitable<Step> send_item_move(Session& session, ItemMove move, const proto::msg::ItemBytes& item,
                                                   ReplySender<void, MoveItemError> reply);

// Ground items and the inventory (session_item_messages.cpp), in the world only.
void on(Session& session, InWorld& in, const M::GroundItemsInView& message);
void on(Session& session, InWorld& in, const M::GroundItemsGone& message);
void on(Session& session, InWorld& in, const M::InventoryList& message);
void on(Session& session, InWorld& in, const M::ItemChanged& message);
void on(Session& session, InWorld& in, const M::DurabilityChanged& message);
void on(Session& session, InWorld& in, const M::PickUpResult& message);
void on(Session& session, InWorld& in, const M::ItemRemoved& message);
void on(Session& session, InWorld& in, const M::ItemMoveResult& message);

// NPC windows and shops (session_npc_messages.cpp), in the world only.
void on(Session& session, InWorld& in, const M::NpcItemList& message);
void on(Session& session, InWorld& in, const M::MixBoxItemList& message);
void on(Session& session, InWorld& in, const M::TrainerBoxItemList& message);
void on(Session& session, InWorld& in, const M::NpcAnswer& message);
void on(Session& session, InWorld& in, const M::NpcEventAnswer& message);
void on(Session& session, InWorld& in, const M::MixResult& message);
void on(Session& session, InWorld& in, const M::BuyResult& message);
void on(Session& session, InWorld& in, const M::SellResult& message);
void on(Session& session, InWorld& in, const M::RepairResult& message);
void on(Session& session, InWorld& in, const M::WarehouseZenResult& message);
void on(Session& session, InWorld& in, const M::NpcTalkText& message);
void on(Session& session, InWorld& in, const M::GuildMasterQuestion& message);

}  // namespace ovrid_client::client::items
