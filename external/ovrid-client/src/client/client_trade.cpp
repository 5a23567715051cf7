// Trade: the request and its answer, the items and zen offered, the confirmation.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Names the other player by object id; trade_answer carries no id at all.
Request<void, TradeError> Client::trade_request(ObjectId player) {
  return request(ClientCommand::TradeRequest{{}, player});
}

Request<void, TradeError> Client::trade_answer(bool accept) { return request(ClientCommand::TradeAnswer{{}, accept}); }

// The flag gives the direction and so the meaning of both slots: with true, from is an inventory
// slot and to a trade slot; with false it is the other way round.
Request<void, MoveItemError> Client::move_trade_item(bool into_trade, std::uint8_t from, std::uint8_t to) {
  return request(ClientCommand::MoveTradeItem{{}, into_trade, from, to});
}

Request<void, TradeError> Client::trade_zen(std::uint32_t amount) {
  return request(ClientCommand::TradeZen{{}, amount});
}

// Also sends a command when confirm is false; it does not turn into trade_cancel.
Request<void, TradeError> Client::trade_ok(bool confirm) { return request(ClientCommand::TradeOk{{}, confirm}); }

Request<void, TradeError> Client::trade_cancel() { return request(ClientCommand::TradeCancel{}); }

// Inventory slot 12 to trade slot 3 is move_trade_item(true, 12, 3).
Request<void, MoveItemError> Client::move_into_trade(std::uint8_t inventory_slot, std::uint8_t trade_slot) {
  return move_trade_item(true, inventory_slot, trade_slot);
}

// The way back is move_trade_item(false, 3, 12): the slot the item leaves stays first.
Request<void, MoveItemError> Client::move_out_of_trade(std::uint8_t trade_slot, std::uint8_t inventory_slot) {
  return move_trade_item(false, trade_slot, inventory_slot);
}

}  // namespace ovrid_client::client
