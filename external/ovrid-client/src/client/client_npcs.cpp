// NPC windows: talk, the shops and the warehouse.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<ItemList, NpcError> Client::open_shop(ObjectId npc) { return request(ClientCommand::OpenShop{{}, npc}); }

Request<NpcTalkAnswer, NpcError> Client::talk_to_npc(ObjectId npc) {
  return request(ClientCommand::TalkToNpc{{}, npc});
}

// The slot counts in the shop, while sell takes an inventory slot; both are bytes, so the compiler
// does not catch a mix-up.
Request<proto::msg::ItemRecord, NpcError> Client::buy(std::uint8_t shop_slot) {
  return request(ClientCommand::Buy{{}, shop_slot});
}

Request<void, NpcError> Client::close_npc() { return request(ClientCommand::CloseNpc{}); }

Request<std::uint32_t, NpcError> Client::sell(std::uint8_t inventory_slot) {
  return request(ClientCommand::Sell{{}, inventory_slot});
}

// An empty slot is passed on as empty, not replaced by a slot number.
Request<std::uint32_t, NpcError> Client::repair(std::optional<std::uint8_t> slot, bool self_repair) {
  return request(ClientCommand::Repair{{}, slot, self_repair});
}

Request<ItemList, NpcError> Client::open_warehouse(ObjectId npc) {
  return request(ClientCommand::OpenWarehouse{{}, npc});
}

// The only call here that moves an item from the inventory into the warehouse; move_item always
// starts from a warehouse slot.
Request<void, MoveItemError> Client::store_in_warehouse(std::uint8_t inventory_slot, std::uint8_t warehouse_slot) {
  return request(ClientCommand::StoreInWarehouse{{}, inventory_slot, warehouse_slot});
}

Request<void, NpcError> Client::close_warehouse() { return request(ClientCommand::CloseWarehouse{}); }

// One command serves both directions: deposit true puts zen in, false takes it out. The amount is
// unsigned, so the direction cannot be given by its sign.
Request<void, NpcError> Client::warehouse_zen(bool deposit, std::uint32_t amount) {
  return request(ClientCommand::WarehouseZen{{}, deposit, amount});
}

// to_inventory decides where `to` counts: in the inventory when true, in the warehouse when false.
// The first slot is a warehouse slot either way.
Request<void, MoveItemError> Client::move_item(std::uint8_t warehouse_slot, std::uint8_t to, bool to_inventory) {
  return request(ClientCommand::MoveItem{{}, warehouse_slot, to, to_inventory});
}

// deposit_zen(500) becomes warehouse_zen(true, 500), and withdraw_zen(500) the same with false.
Request<void, NpcError> Client::deposit_zen(std::uint32_t amount) { return warehouse_zen(true, amount); }

Request<void, NpcError> Client::withdraw_zen(std::uint32_t amount) { return warehouse_zen(false, amount); }

// move_item_to_inventory(5, 20) becomes move_item(5, 20, true), with 20 an inventory slot.
Request<void, MoveItemError> Client::move_item_to_inventory(std::uint8_t warehouse_slot, std::uint8_t inventory_slot) {
  return move_item(warehouse_slot, inventory_slot, true);
}

// The same numbers with false make 20 a warehouse slot, so the item stays in the warehouse.
Request<void, MoveItemError> Client::move_item_in_warehouse(std::uint8_t from, std::uint8_t to) {
  return move_item(from, to, false);
}

}  // namespace ovrid_client::client
