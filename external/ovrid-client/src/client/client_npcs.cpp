// NPC windows, shops, the warehouse, mixing, the trainer, items, points and event entries.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<ItemList, NpcError> Client::open_shop(ObjectId npc) { return request(ClientCommand::OpenShop{{}, npc}); }

Request<NpcTalkAnswer, NpcError> Client::talk_to_npc(ObjectId npc) {
  return request(ClientCommand::TalkToNpc{{}, npc});
}

Request<proto::msg::ItemRecord, NpcError> Client::buy(std::uint8_t shop_slot) {
  return request(ClientCommand::Buy{{}, shop_slot});
}

Request<void, NpcError> Client::close_npc() { return request(ClientCommand::CloseNpc{}); }

Request<std::uint32_t, NpcError> Client::sell(std::uint8_t inventory_slot) {
  return request(ClientCommand::Sell{{}, inventory_slot});
}

Request<std::uint32_t, NpcError> Client::repair(std::optional<std::uint8_t> slot, bool self_repair) {
  return request(ClientCommand::Repair{{}, slot, self_repair});
}

Request<ItemList, NpcError> Client::open_warehouse(ObjectId npc) {
  return request(ClientCommand::OpenWarehouse{{}, npc});
}

Request<void, MoveItemError> Client::store_in_warehouse(std::uint8_t inventory_slot, std::uint8_t warehouse_slot) {
  return request(ClientCommand::StoreInWarehouse{{}, inventory_slot, warehouse_slot});
}

Request<void, NpcError> Client::close_warehouse() { return request(ClientCommand::CloseWarehouse{}); }

Request<void, NpcError> Client::warehouse_zen(bool deposit, std::uint32_t amount) {
  return request(ClientCommand::WarehouseZen{{}, deposit, amount});
}

Request<void, MoveItemError> Client::move_item(std::uint8_t warehouse_slot, std::uint8_t to, bool to_inventory) {
  return request(ClientCommand::MoveItem{{}, warehouse_slot, to, to_inventory});
}

Request<void, NpcError> Client::open_chaos_machine(ObjectId npc) {
  return request(ClientCommand::OpenChaosMachine{{}, npc});
}

Request<void, MoveItemError> Client::put_in_chaos_machine(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  return request(ClientCommand::PutInChaosMachine{{}, from, to, direction});
}

Request<MixAnswer, NpcError> Client::chaos_mix(std::uint8_t mix_kind) {
  return request(ClientCommand::ChaosMix{{}, mix_kind});
}

Request<void, NpcError> Client::close_chaos_machine() { return request(ClientCommand::CloseChaosMachine{}); }

Request<MixingNpcAnswer, NpcError> Client::talk_to_mixing_npc(ObjectId npc) {
  return request(ClientCommand::TalkToMixingNpc{{}, npc});
}

Request<void, NpcError> Client::open_trainer(ObjectId npc) { return request(ClientCommand::OpenTrainer{{}, npc}); }

Request<void, MoveItemError> Client::put_in_trainer(std::uint8_t from, std::uint8_t to, BoxMove direction) {
  return request(ClientCommand::PutInTrainer{{}, from, to, direction});
}

Request<MixAnswer, NpcError> Client::revive_pet(std::uint8_t mix_kind) {
  return request(ClientCommand::RevivePet{{}, mix_kind});
}

Request<void, NpcError> Client::restore_pets(bool slot_choice) {
  return request(ClientCommand::RestorePets{{}, slot_choice});
}

Request<void, NpcError> Client::close_trainer() { return request(ClientCommand::CloseTrainer{}); }

Request<void, MoveItemError> Client::move_in_inventory(std::uint8_t from, std::uint8_t to) {
  return request(ClientCommand::MoveInInventory{{}, from, to});
}

Request<std::uint8_t, UseItemError> Client::use_item(std::uint8_t slot) {
  return request(ClientCommand::UseItem{{}, slot});
}

Request<proto::msg::ItemRecord, UseItemError> Client::use_item_on(std::uint8_t source, std::uint8_t target) {
  return request(ClientCommand::UseItemOn{{}, source, target});
}

Request<std::uint16_t, AddPointError> Client::add_point(proto::msg::Stat stat) {
  return request(ClientCommand::AddPoint{{}, stat});
}

Request<void, CastleEntryError> Client::enter_castle(std::uint8_t castle, std::uint8_t slot) {
  return request(ClientCommand::EnterCastle{{}, castle, slot});
}

Request<void, SquareEntryError> Client::enter_square(std::uint8_t square, std::uint8_t slot) {
  return request(ClientCommand::EnterSquare{{}, square, slot});
}

Request<std::optional<std::uint8_t>, EventInfoError> Client::ask_event_entry(std::uint8_t event, std::uint8_t second) {
  return request(ClientCommand::AskEventEntry{{}, event, second});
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
