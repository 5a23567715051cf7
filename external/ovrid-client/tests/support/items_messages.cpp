/*
 * Builds the server's item and NPC window messages as raw bodies, each paired with a frame kind
 * and a label. Items pass through ItemSpec::bytes, which packs the fields into seven bytes, and
 * ItemSpec::of reverses it for items the client sends back. Lists carry their count in one byte,
 * so a caller must pass at most 255 entries. Where a C3 or C4 body is spelled out here, a zero
 * byte stands before the message code; C1 and C2 bodies begin with the code itself.
 */
#include "items_messages.hpp"

#include <string>

#include "message_body.hpp"

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

// The level's bits of I1; the rest are option bits.
constexpr std::uint8_t LEVEL_BITS = 0x78;

// Appends eight bytes per entry, the slot and then the item. It writes no count, since that is the
// caller's part and buy_result sends a single record without one.
void put_records(Bytes& bytes, std::span<const SlotItem> items) {
  for (const SlotItem& entry : items) {
    bytes.push_back(entry.slot);
    const auto item = entry.item.bytes();
    bytes.insert(bytes.end(), item.begin(), item.end());
  }
}

}  // namespace

proto::msg::ItemBytes ItemSpec::bytes() const {
  // Level and options share byte 1: level 9 with options 0x84 gives 0x48 | 0x84 = 0xCC. The mask
  // keeps stray option bits out of the level, but level itself must stay within 0..15, as 16 would
  // spill into bit 7. Group also has to fit four bits.
  return {index,     static_cast<std::uint8_t>(level << 3 | (options & ~LEVEL_BITS)), durability, excellent, 0,
          static_cast<std::uint8_t>(group << 4), harmony};
}

ItemSpec ItemSpec::of(const proto::msg::ItemBytes& bytes) {
  // Undoes bytes(): 0xCC in byte 1 comes back as level 9 and options 0x84. Byte 4 and the low half
  // of byte 5 are not kept, so packing the result again writes zeros there.
  return {.group = static_cast<std::uint8_t>(bytes[5] >> 4),
          .index = bytes[0],
          .level = static_cast<std::uint8_t>((bytes[1] & LEVEL_BITS) >> 3),
          .durability = bytes[2],
          .harmony = bytes[6],
          .options = static_cast<std::uint8_t>(bytes[1] & ~LEVEL_BITS),
          .excellent = bytes[3]};
}

// Runs the client library's own decoder, so expected records follow any change made to
// decode_item.
proto::msg::ItemRecord ItemSpec::record(std::uint8_t slot) const { return proto::msg::decode_item(slot, bytes()); }

ServerFrame ground_items_in_view(std::span<const GroundSpec> items) {
  Bytes body{0x20, static_cast<std::uint8_t>(items.size())};
  for (const GroundSpec& ground : items) {
    const auto flag = static_cast<std::uint8_t>(ground.new_drop ? 0x80 : 0x00);
    // The new-drop flag takes the top bit of the id's high byte, so ids must stay below 0x8000. Id
    // 0x1234 as a new drop goes out as 92 34.
    body.insert(body.end(), {static_cast<std::uint8_t>(flag | ground.id >> 8), static_cast<std::uint8_t>(ground.id),
                             ground.x, ground.y});
    proto::msg::ItemBytes item = ground.item.bytes();
    if (ground.money) {
      const std::uint32_t amount = *ground.money;
      // Money replaces the whole item, whatever ground.item holds. The amount is split over bytes
      // 1, 2 and 4, so 100000 (0x0186A0) becomes 01, 86 and A0; only 24 bits fit, which limits it
      // to 16777215.
      item = {0x0F, static_cast<std::uint8_t>(amount >> 16), static_cast<std::uint8_t>(amount >> 8), 0,
              static_cast<std::uint8_t>(amount), 0xE0, 0};
    }
    body.insert(body.end(), item.begin(), item.end());
  }
  return {FrameKind::C2, std::move(body), "ground items x" + std::to_string(items.size())};
}

ServerFrame ground_items_gone(std::span<const ObjectId> ids) {
  MessageBody body{{0x21, static_cast<std::uint8_t>(ids.size())}};
  for (const ObjectId id : ids) body.u16_be(id);
  return body.frame(FrameKind::C2, "ground items gone x" + std::to_string(ids.size()));
}

ServerFrame inventory_list(std::span<const SlotItem> items) {
  Bytes body{0x00, 0xF3, 0x10, static_cast<std::uint8_t>(items.size())};
  put_records(body, items);
  return {FrameKind::C4, std::move(body), "inventory x" + std::to_string(items.size())};
}

ServerFrame npc_item_list(std::uint8_t list_kind, std::span<const SlotItem> items) {
  Bytes body{0x31, list_kind, static_cast<std::uint8_t>(items.size())};
  put_records(body, items);
  return {FrameKind::C2, std::move(body),
          "npc item list " + std::to_string(list_kind) + " x" + std::to_string(items.size())};
}

ServerFrame npc_answer(std::uint8_t window_kind) {
  return {FrameKind::C3, {0x00, 0x30, window_kind}, "npc answer " + std::to_string(window_kind)};
}

ServerFrame npc_event_answer(std::uint8_t kind) {
  // Kinds 0..2 become window bytes 0x11..0x13. The six bytes that follow are fixed and all
  // different.
  return {FrameKind::C3, {0x00, 0x30, static_cast<std::uint8_t>(0x11 + kind), 1, 2, 3, 4, 5, 6},
          "npc event answer " + std::to_string(kind)};
}

ServerFrame npc_talk_text(std::uint16_t number) {
  return MessageBody{{0xF3, 0x40}}.u16(number).frame(FrameKind::C1, "npc talk text " + std::to_string(number));
}

ServerFrame mix_result(std::uint8_t code, std::optional<ItemSpec> item) {
  Bytes body{0x86, code};
  // Without an item, seven FF bytes fill its place, so the body is nine bytes long either way.
  const proto::msg::ItemBytes bytes = item ? item->bytes() : proto::msg::ItemBytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  body.insert(body.end(), bytes.begin(), bytes.end());
  return {FrameKind::C1, std::move(body), "mix result " + std::to_string(code) + (item ? " with item" : "")};
}

ServerFrame buy_result(std::optional<SlotItem> bought) {
  // FF sits where a successful answer has its slot, so a bought item must not use slot 0xFF.
  if (!bought) return {FrameKind::C1, {0x32, 0xFF}, "buy refused"};
  Bytes body{0x32};
  put_records(body, std::span{&*bought, 1});
  return {FrameKind::C1, std::move(body), "bought into " + std::to_string(bought->slot)};
}

ServerFrame sell_result(std::optional<std::uint32_t> zen) {
  // Only an empty optional is a refusal, and its body ends after the 0 flag; a value of 0 zen
  // still goes out as a sale.
  if (!zen) return {FrameKind::C1, {0x33, 0x00}, "sell refused"};
  return MessageBody{{0x33, 0x01}}.u32(*zen).frame(FrameKind::C1, "sold, zen " + std::to_string(*zen));
}

ServerFrame repair_result(std::uint32_t zen) {
  return MessageBody{{0x34, 0x00}}.u32(zen).frame(FrameKind::C1, "repaired, zen " + std::to_string(zen));
}

ServerFrame warehouse_zen_result(std::uint32_t warehouse_zen, std::uint32_t zen) {
  // Both amounts are 32-bit and look alike on the wire, so their order matters: the warehouse's
  // comes first.
  return MessageBody{{0x81, 0x01}}.u32(warehouse_zen).u32(zen).frame(FrameKind::C1,
                                                                     "warehouse zen " + std::to_string(warehouse_zen));
}

ServerFrame item_move_result(std::uint8_t box, std::uint8_t slot) {
  return {FrameKind::C3, {0x00, 0x24, box, slot}, "item moved to " + std::to_string(box) + "/" + std::to_string(slot)};
}

ServerFrame item_removed(std::uint8_t slot) {
  return {FrameKind::C1, {0x28, slot}, "item removed " + std::to_string(slot)};
}

ServerFrame item_changed(const SlotItem& item) {
  const auto bytes = item.item.bytes();
  return MessageBody{{0xF3, 0x14, item.slot}}.raw(bytes).frame(FrameKind::C1, "item changed in " + std::to_string(item.slot));
}

ServerFrame picked_up(const SlotItem& item) {
  const auto bytes = item.item.bytes();
  return MessageBody::c3(0x22).u8(item.slot).raw(bytes).frame(FrameKind::C3, "picked up an item");
}

ServerFrame durability_changed(std::uint8_t slot, std::uint8_t durability) {
  return {FrameKind::C1, {0x2A, slot, durability}, "durability " + std::to_string(durability)};
}

}  // namespace ovrid_client::test::script
