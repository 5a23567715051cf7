// NPC windows, shops, the warehouse, mixing, the trainer, items, points and event entries.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<ItemList, NpcError> Client::open_shop(ObjectId npc) {
  ClientCommand::OpenShop command;
  command.npc = npc;
  return request(std::move(command));
}

Request<NpcTalkAnswer, NpcError> Client::talk_to_npc(ObjectId npc) {
  ClientCommand::TalkToNpc command;
  command.npc = npc;
  return request(std::move(command));
}

Request<proto::msg::ItemRecord, NpcError> Client::buy(std::uint8_t shop_slot) {
  ClientCommand::Buy command;
  command.shop_slot = shop_slot;
  return request(std::move(command));
}

Request<void, NpcError> Client::close_npc() { return request(ClientCommand::CloseNpc{}); }

Request<std::uint32_t, NpcError> Client::sell(std::uint8_t inventory_slot) {
  ClientCommand::Sell command;
  command.slot = inventory_slot;
  return request(std::move(command));
}

Request<std::uint32_t, NpcError> Client::repair(std::optional<std::uint8_t> slot, bool self_repair) {
  ClientCommand::Repair command;
  command.slot = slot;
  command.self_repair = self_repair;
  return request(std::move(command));
}

Request<ItemList, NpcError> Client::open_warehouse(ObjectId npc) {
  ClientCommand::OpenWarehouse command;
  command.npc = npc;
  return request(std::move(command));
}

Request<void, MoveItemError> Client::store_in_warehouse(std::uint8_t inventory_slot, std::uint8_t warehouse_slot) {
  ClientCommand::StoreInWarehouse command;
  command.inventory_slot = inventory_slot;
  command.warehouse_slot = warehouse_slot;
  return request(std::move(command));
}

Request<void, NpcError> Client::close_warehouse() { return request(ClientCommand::CloseWarehouse{}); }

Request<void, NpcError> Client::warehouse_zen(bool deposit, std::uint32_t amount) {
  ClientCommand::WarehouseZen command;
  command.deposit = deposit;
  command.amount = amount;
  return request(std::move(command));
}

Request<void, MoveItemError> Client::move_item(std::uint8_t warehouse_slot, std::uint8_t to, bool to_inventory) {
  ClientCommand::MoveItem command;
  command.warehouse_slot = warehouse_slot;
  command.to = to;
  command.to_inventory = to_inventory;
  return request(std::move(command));
}

Request<void, NpcError> Client::open_chaos_machine(ObjectId npc) {
  ClientCommand::OpenChaosMachine command;
  command.npc = npc;
  return request(std::move(command));
}

Request<void, MoveItemError> Client::put_in_chaos_machine(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  ClientCommand::PutInChaosMachine command;
  command.from = from;
  command.to = to;
  command.direction = direction;
  return request(std::move(command));
}

Request<ItemList, NpcError> Client::chaos_mix(std::uint8_t mix_kind) {
  ClientCommand::ChaosMix command;
  command.mix_kind = mix_kind;
  return request(std::move(command));
}

Request<void, NpcError> Client::close_chaos_machine() { return request(ClientCommand::CloseChaosMachine{}); }

Request<MixingNpcAnswer, NpcError> Client::talk_to_mixing_npc(ObjectId npc) {
  ClientCommand::TalkToMixingNpc command;
  command.npc = npc;
  return request(std::move(command));
}

Request<void, NpcError> Client::open_trainer(ObjectId npc) {
  ClientCommand::OpenTrainer command;
  command.npc = npc;
  return request(std::move(command));
}

Request<void, MoveItemError> Client::put_in_trainer(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  ClientCommand::PutInTrainer command;
  command.from = from;
  command.to = to;
  command.direction = direction;
  return request(std::move(command));
}

Request<ItemList, NpcError> Client::revive_pet(std::uint8_t mix_kind) {
  ClientCommand::RevivePet command;
  command.mix_kind = mix_kind;
  return request(std::move(command));
}

Request<void, NpcError> Client::restore_pets(bool slot_choice) {
  ClientCommand::RestorePets command;
  command.slot_choice = slot_choice;
  return request(std::move(command));
}

Request<void, NpcError> Client::close_trainer() { return request(ClientCommand::CloseTrainer{}); }

Request<void, MoveItemError> Client::move_in_inventory(std::uint8_t from, std::uint8_t to) {
  ClientCommand::MoveInInventory command;
  command.from = from;
  command.to = to;
  return request(std::move(command));
}

Request<std::uint8_t, UseItemError> Client::use_item(std::uint8_t slot) {
  ClientCommand::UseItem command;
  command.slot = slot;
  return request(std::move(command));
}

Request<proto::msg::ItemRecord, UseItemError> Client::use_item_on(std::uint8_t source, std::uint8_t target) {
  ClientCommand::UseItemOn command;
  command.source = source;
  command.target = target;
  return request(std::move(command));
}

Request<std::uint16_t, AddPointError> Client::add_point(proto::msg::Stat stat) {
  ClientCommand::AddPoint command;
  command.stat = stat;
  return request(std::move(command));
}

Request<void, CastleEntryError> Client::enter_castle(std::uint8_t castle, std::uint8_t slot) {
  ClientCommand::EnterCastle command;
  command.castle = castle;
  command.slot = slot;
  return request(std::move(command));
}

Request<void, SquareEntryError> Client::enter_square(std::uint8_t square, std::uint8_t slot) {
  ClientCommand::EnterSquare command;
  command.square = square;
  command.slot = slot;
  return request(std::move(command));
}

Request<std::optional<std::uint8_t>, EventInfoError> Client::ask_event_entry(std::uint8_t event, std::uint8_t second) {
  ClientCommand::AskEventEntry command;
  command.event = event;
  command.second = second;
  return request(std::move(command));
}
Request<void, NpcError> Client::deposit_zen(std::uint32_t amount) { return warehouse_zen(true, amount); }

Request<void, NpcError> Client::withdraw_zen(std::uint32_t amount) { return warehouse_zen(false, amount); }

Request<void, MoveItemError> Client::move_item_to_inventory(std::uint8_t warehouse_slot, std::uint8_t inventory_slot) {
  return move_item(warehouse_slot, inventory_slot, true);
}

Request<void, MoveItemError> Client::move_item_in_warehouse(std::uint8_t from, std::uint8_t to) {
  return move_item(from, to, false);
}

Request<void, MoveItemError> Client::put_into_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::In);
}

Request<void, MoveItemError> Client::take_from_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::Out);
}

Request<void, MoveItemError> Client::move_in_chaos_machine(std::uint8_t from, std::uint8_t to) {
  return put_in_chaos_machine(from, to, BoxMove::Within);
}

Request<void, MoveItemError> Client::put_into_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::In);
}

Request<void, MoveItemError> Client::take_from_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::Out);
}

Request<void, MoveItemError> Client::move_in_trainer(std::uint8_t from, std::uint8_t to) {
  return put_in_trainer(from, to, BoxMove::Within);
}

}  // namespace ovrid_client::client
