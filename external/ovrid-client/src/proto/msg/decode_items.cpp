// The inventory, NPC windows and the results of buying, selling, repairing, mixing, moving and
// picking up items.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

// The amount is four bytes at offset 2, so a shorter body cannot hold it.
constexpr std::size_t SOLD_FROM = 6;
// Two leading bytes and the seven of an item.
constexpr std::size_t MIX_ITEM_FROM = 9;
constexpr std::size_t NPC_EVENT_DATA_AT = 3;

// Shared by the three NPC window lists, which differ only in the message they become. The count is
// in byte 2 and the records follow at once.
ItemList npc_list(Body body) {
  return read_list(body, 3, read_u8(body, 2), ITEM_LIST_RECORD_BYTES, read_list_item);
}

}  // namespace

// One byte longer in front than npc_list: the count is in byte 3 and the records start at byte 4.
ServerMessage decode_inventory_list(Body body) {
  return ServerMessage::InventoryList{
      read_list(body, 4, read_u8(body, 3), ITEM_LIST_RECORD_BYTES, read_list_item)};
}

ServerMessage decode_npc_item_list(Body body) { return ServerMessage::NpcItemList{npc_list(body)}; }
ServerMessage decode_mix_box_item_list(Body body) { return ServerMessage::MixBoxItemList{npc_list(body)}; }
ServerMessage decode_trainer_box_item_list(Body body) {
  return ServerMessage::TrainerBoxItemList{npc_list(body)};
}

ServerMessage decode_picked_nothing(Body) {
  return ServerMessage::PickUpResult{ServerMessage::PickUpResult::Nothing{}};
}
// Big-endian, unlike the amounts in the sell, repair and warehouse results.
ServerMessage decode_picked_money(Body body) { return ServerMessage::PickUpResult{Money{read_u32_be(body, 3)}}; }
ServerMessage decode_picked_item(Body body) {
  return ServerMessage::PickUpResult{read_item(body, read_u8(body, 2), 3)};
}

ServerMessage decode_item_removed(Body body) { return ServerMessage::ItemRemoved{read_u8(body, 1)}; }

ServerMessage decode_durability_changed(Body body) {
  return ServerMessage::DurabilityChanged{read_u8(body, 1), read_u8(body, 2)};
}

ServerMessage decode_item_changed(Body body) {
  return ServerMessage::ItemChanged{read_item(body, read_u8(body, 2), 3)};
}

ServerMessage decode_item_move_result(Body body) {
  return ServerMessage::ItemMoveResult{read_u8(body, 2), read_u8(body, 3)};
}

ServerMessage decode_buy_refused(Body) { return ServerMessage::BuyResult{std::nullopt}; }
// The slot and the item each lie one byte earlier than in decode_picked_item. A refusal is the
// same message without an item.
ServerMessage decode_bought(Body body) { return ServerMessage::BuyResult{read_item(body, read_u8(body, 1), 2)}; }

ServerMessage decode_sell_result(Body body) {
  ServerMessage::SellResult result;
  // The amount is set only for a result byte of 1 in a body long enough to hold it; otherwise zen
  // keeps its initial value. The length is tested first.
  if (body.size() >= SOLD_FROM && read_u8(body, 1) == 0x01) result.zen = read_u32_le(body, 2);
  return result;
}

ServerMessage decode_repair_result(Body body) { return ServerMessage::RepairResult{read_u32_le(body, 2)}; }

ServerMessage decode_warehouse_zen_result(Body body) {
  return ServerMessage::WarehouseZenResult{read_u32_le(body, 2), read_u32_le(body, 6)};
}

ServerMessage decode_mix_result(Body body) {
  ServerMessage::MixResult result{read_u8(body, 1), std::nullopt};
  // A shorter body is still a valid answer: the result byte is reported without an item.
  if (body.size() >= MIX_ITEM_FROM) {
    // The raw bytes are tested before decoding, so that the filler is not turned into an item. A
    // real item is decoded with slot 0, because this body names no slot.
    const Body item = field(body, 2, ITEM_BYTES);
    // All FF is the server's way of sending no item.
    if (!std::ranges::all_of(item, [](std::uint8_t b) { return b == 0xFF; })) result.item = read_item(body, 0, 2);
  }
  return result;
}

ServerMessage decode_npc_answer(Body body) { return ServerMessage::NpcAnswer{read_u8(body, 2)}; }

ServerMessage decode_npc_event_answer(Body body) {
  // 0x11 becomes 0 and 0x13 becomes 2.
  ServerMessage::NpcEventAnswer answer{static_cast<std::uint8_t>(read_u8(body, 2) - 0x11), {}};
  // Copies no more than the body holds or the answer has room for; what is not sent stays zero.
  // Reading byte 2 above has already proved three bytes present, so the subtraction cannot wrap.
  const std::size_t sent = std::min(answer.data.size(), body.size() - NPC_EVENT_DATA_AT);
  std::ranges::copy(field(body, NPC_EVENT_DATA_AT, sent), answer.data.begin());
  return answer;
}

ServerMessage decode_npc_talk_text(Body body) { return ServerMessage::NpcTalkText{read_u16_le(body, 2)}; }

}  // namespace ovrid_client::proto::msg::detail
