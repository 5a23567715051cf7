// Requests about items, NPC windows and event entries.
#include "body_writer.hpp"

namespace ovrid_client::proto::msg {

using detail::BodyWriter;

namespace {
// Takes the place of a slot number in build_repair when no slot is given.
constexpr std::uint8_t EVERY_SLOT = 0xFF;
}

// The item's own bytes travel between the source and the destination, so the destination's offset
// depends on the size of ItemBytes.
RequestBody build_item_move(std::uint8_t source_kind, std::uint8_t source_slot, const ItemBytes& item,
                            std::uint8_t destination_kind, std::uint8_t destination_slot) {
  return BodyWriter{0x00, 0x24, source_kind, source_slot}.bytes(item).u8(destination_kind).u8(destination_slot).take();
}

// Gives the same body as build_use_item_on with target slot 0.
RequestBody build_use_item(std::uint8_t slot) { return {0x00, 0x26, slot, 0x00}; }
RequestBody build_use_item_on(std::uint8_t slot, std::uint8_t target_slot) { return {0x00, 0x26, slot, target_slot}; }
RequestBody build_npc_talk(ObjectId npc) { return BodyWriter{0x00, 0x30}.u16_be(npc).take(); }
RequestBody build_close_npc() { return {0x31}; }
RequestBody build_buy(std::uint8_t shop_slot) { return {0x00, 0x32, shop_slot}; }
RequestBody build_sell(std::uint8_t slot) { return {0x00, 0x33, slot}; }

RequestBody build_repair(std::optional<std::uint8_t> slot, std::uint8_t flag) {
  return {0x00, 0x34, slot.value_or(EVERY_SLOT), flag};
}

// A deposit travels as direction 00, a withdrawal as 01.
RequestBody build_warehouse_zen(bool deposit, std::uint32_t amount) {
  return BodyWriter{0x81}.flag(!deposit).u32_le(amount).take();
}

RequestBody build_close_warehouse() { return {0x82}; }
RequestBody build_mix(std::uint8_t mix_kind) { return {0x86, mix_kind}; }
RequestBody build_close_chaos_machine() { return {0x87}; }

// Squares are counted from 1 by the caller and from 0 in the body, so square 1 is sent as 0. The
// bag slot is counted from the start of the bag and moved up by FIRST_BAG_SLOT.
RequestBody build_enter_square(std::uint8_t square, std::uint8_t bag_slot) {
  return {0x90, static_cast<std::uint8_t>(square - 1), static_cast<std::uint8_t>(bag_slot + FIRST_BAG_SLOT)};
}

// The shift goes the other way from build_enter_square: event 0 is sent as 1.
RequestBody build_event_entry_question(std::uint8_t event, std::uint8_t byte) {
  return {0x91, static_cast<std::uint8_t>(event + 1), byte};
}

// The castle number is sent unchanged, unlike the square number; the bag slot is shifted in the
// same way.
RequestBody build_enter_castle(std::uint8_t castle, std::uint8_t bag_slot) {
  return {0x9A, castle, static_cast<std::uint8_t>(bag_slot + FIRST_BAG_SLOT)};
}

}  // namespace ovrid_client::proto::msg
