// The inventory: moving and using items, and adding points.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Both slots have the same type, so swapped arguments compile and ask for the opposite move.
Request<void, MoveItemError> Client::move_in_inventory(std::uint8_t from, std::uint8_t to) {
  return request(ClientCommand::MoveInInventory{{}, from, to});
}

Request<std::uint8_t, UseItemError> Client::use_item(std::uint8_t slot) {
  return request(ClientCommand::UseItem{{}, slot});
}

// Takes the item used first and the item it is used on second; success gives an item record, where
// use_item gives a number.
Request<proto::msg::ItemRecord, UseItemError> Client::use_item_on(std::uint8_t source, std::uint8_t target) {
  return request(ClientCommand::UseItemOn{{}, source, target});
}

Request<std::uint16_t, AddPointError> Client::add_point(proto::msg::Stat stat) {
  return request(ClientCommand::AddPoint{{}, stat});
}

}  // namespace ovrid_client::client
