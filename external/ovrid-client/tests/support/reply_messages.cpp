#include "reply_messages.hpp"

#include <string>

#include "message_body.hpp"

namespace ovrid_client::test::script::reply {
namespace {

using proto::FrameKind;

// A list entry: the slot, then the item bytes.
void list_record(MessageBody& body, const Item& item) { body.u8(item.slot).raw(item_bytes(item)); }

std::string hex_byte(std::uint8_t value) { return to_hex(std::span{&value, 1}); }

ServerFrame item_list(std::uint8_t list_kind, std::initializer_list<Item> items, std::string name) {
  MessageBody body{{0x31, list_kind, static_cast<std::uint8_t>(items.size())}};
  for (const Item& item : items) list_record(body, item);
  return body.frame(FrameKind::C2, std::move(name) + " of " + std::to_string(items.size()));
}

}  // namespace

Bytes item_bytes(const Item& item) {
  return {item.index, static_cast<std::uint8_t>((item.level & 0x0F) << 3), item.durability, 0x00, 0x00,
          static_cast<std::uint8_t>(item.group << 4), 0x00};
}

// --- the world around us

ServerFrame monsters_in_view(std::initializer_list<MonsterSpot> monsters) {
  MessageBody body{{0x13, static_cast<std::uint8_t>(monsters.size())}};
  for (const MonsterSpot& monster : monsters) {
    body.u16_be(monster.id).u16_be(monster.monster_class).zeros(6).u8(monster.x).u8(monster.y).zeros(4);
  }
  return body.frame(FrameKind::C2, "monsters in view");
}

ServerFrame ground_items_in_view(std::initializer_list<GroundSpot> items) {
  MessageBody body{{0x20, static_cast<std::uint8_t>(items.size())}};
  for (const GroundSpot& spot : items) body.u16_be(spot.id).u8(spot.x).u8(spot.y).raw(item_bytes(spot.item));
  return body.frame(FrameKind::C2, "ground items in view");
}

ServerFrame skill_list(std::initializer_list<std::uint8_t> skills) {
  MessageBody body{{0xF3, 0x11, static_cast<std::uint8_t>(skills.size()), 0x00}};
  for (std::uint8_t skill : skills) body.u8(0).u8(skill).u8(0);
  return body.frame(FrameKind::C1, "skill list");
}

ServerFrame inventory_list(std::initializer_list<Item> items) {
  MessageBody body{{0x00, 0xF3, 0x10, static_cast<std::uint8_t>(items.size())}};
  for (const Item& item : items) list_record(body, item);
  return body.frame(FrameKind::C4, "inventory list");
}

ServerFrame trade_opened(std::string_view partner, std::uint16_t level) {
  return MessageBody{{0x37, 0x01}}.name(partner).u16(level).frame(FrameKind::C1, "trade opened");
}

ServerFrame player_guilds(ObjectId player, std::uint32_t guild, bool master) {
  MessageBody body{{0x65, 0x01}};
  body.u32(guild).u8(master ? 0x80 : 0x00).zeros(2).u16_be(player).zeros(3);
  return body.frame(FrameKind::C2, "player guilds");
}

// --- own character and combat

ServerFrame relocated(std::uint8_t move_number, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  return MessageBody::c3(0x1C).u8(move_number).u8(map).u8(x).u8(y).frame(FrameKind::C3,
                                                                   "relocated (move " + std::to_string(move_number) + ")");
}

ServerFrame object_died(ObjectId id) { return MessageBody::c1(0x17).u16_be(id).frame(FrameKind::C1, "object died"); }

ServerFrame damage(ObjectId target, std::uint16_t amount) {
  return MessageBody::c1(0xD9).u16_be(target).u16_be(amount).u8(0).frame(FrameKind::C1, "damage");
}

ServerFrame skill_used(std::uint8_t skill, ObjectId caster, ObjectId target) {
  return MessageBody::c3(0x19).u8(skill).u16_be(caster).u16_be(target).frame(FrameKind::C3,
                                                                        "skill used " + std::to_string(skill));
}

ServerFrame area_skill_used(std::uint8_t skill, ObjectId caster, std::uint8_t x, std::uint8_t y,
                            std::uint8_t direction) {
  return MessageBody::c3(0x1E).u8(skill).u16_be(caster).u8(x).u8(y).u8(direction).frame(
      FrameKind::C3, "area skill used " + std::to_string(skill));
}

ServerFrame point_added(std::uint8_t stat, std::uint16_t value) {
  return MessageBody{{0xF3, 0x06, static_cast<std::uint8_t>(0x10 + stat), 0x00}}.u16(value).frame(
      FrameKind::C1, "point added to stat " + std::to_string(stat));
}

// --- NPC windows and shops

ServerFrame npc_answer(std::uint8_t window_kind) {
  return MessageBody::c3(0x30).u8(window_kind).frame(FrameKind::C3, "NPC answer " + std::to_string(window_kind));
}

ServerFrame npc_event_answer(std::uint8_t kind, const std::array<std::uint8_t, 6>& data) {
  MessageBody body = MessageBody::c3(0x30);
  body.u8(static_cast<std::uint8_t>(0x11 + kind));
  for (std::uint8_t byte : data) body.u8(byte);
  return body.frame(FrameKind::C3, "NPC event answer " + std::to_string(kind));
}

ServerFrame npc_talk_text(std::uint16_t number) {
  return MessageBody{{0xF3, 0x40}}.u16(number).frame(FrameKind::C1, "NPC talk text");
}

ServerFrame guild_master_question() { return MessageBody::c1(0x54).frame(FrameKind::C1, "guild master question"); }

ServerFrame npc_item_list(std::uint8_t list_kind, std::initializer_list<Item> items) {
  return item_list(list_kind, items, "NPC item list");
}

ServerFrame mix_box_item_list(std::initializer_list<Item> items) { return item_list(0x03, items, "mix box list"); }

ServerFrame trainer_box_item_list(std::initializer_list<Item> items) {
  return item_list(0x05, items, "trainer box list");
}

ServerFrame mix_result(std::uint8_t code, std::optional<Item> item) {
  MessageBody body = MessageBody::c1(0x86);
  body.u8(code);
  if (item) body.raw(item_bytes(*item));
  return body.frame(FrameKind::C1, "mix result " + std::to_string(code));
}

ServerFrame buy_result(std::optional<Item> bought) {
  if (!bought) return MessageBody{{0x32, 0xFF}}.frame(FrameKind::C1, "buy refused");
  return MessageBody::c1(0x32).u8(bought->slot).raw(item_bytes(*bought)).frame(FrameKind::C1, "bought");
}

ServerFrame sell_result(std::optional<std::uint32_t> zen) {
  if (!zen) return MessageBody{{0x33, 0x00}}.frame(FrameKind::C1, "sell refused");
  return MessageBody{{0x33, 0x01}}.u32(*zen).frame(FrameKind::C1, "sold");
}

ServerFrame repair_result(std::uint32_t zen) {
  return MessageBody{{0x34, 0x00}}.u32(zen).frame(FrameKind::C1, "repaired");
}

// --- items

ServerFrame item_move_result(std::uint8_t box, std::uint8_t slot) {
  return MessageBody::c3(0x24).u8(box).u8(slot).frame(FrameKind::C3,
                                               "item moved to box " + std::to_string(box) + " slot " + std::to_string(slot));
}

ServerFrame picked_item(const Item& item) {
  return MessageBody::c3(0x22).u8(item.slot).raw(item_bytes(item)).frame(FrameKind::C3, "picked up an item");
}

ServerFrame picked_money(std::uint32_t zen) {
  return MessageBody::c3(0x22).u8(0xFE).u32_be(zen).frame(FrameKind::C3, "picked up money");
}

ServerFrame picked_nothing() { return MessageBody::c3(0x22).u8(0xFF).frame(FrameKind::C3, "picked up nothing"); }

ServerFrame item_removed(std::uint8_t slot) {
  return MessageBody::c1(0x28).u8(slot).frame(FrameKind::C1, "item removed from " + std::to_string(slot));
}

ServerFrame durability_changed(std::uint8_t slot, std::uint8_t durability) {
  return MessageBody::c1(0x2A).u8(slot).u8(durability).frame(FrameKind::C1, "durability changed");
}

// --- trade, guild, letters, events

ServerFrame trade_zen_accepted() { return MessageBody{{0x3A, 0x01}}.frame(FrameKind::C1, "trade zen accepted"); }

ServerFrame trade_result(bool completed) {
  return MessageBody{{0x3D, static_cast<std::uint8_t>(completed ? 1 : 0)}}.frame(FrameKind::C1, "trade result");
}

ServerFrame guild_create_refused() { return MessageBody::c1(0x55).frame(FrameKind::C1, "guild create refused"); }

ServerFrame guild_create_ended() { return MessageBody::c1(0x56).frame(FrameKind::C1, "guild create ended"); }

ServerFrame letter_send_result(std::uint8_t code, std::uint32_t serial) {
  return MessageBody::c1(0xC5).u8(code).u32(serial).frame(FrameKind::C1,
                                                   "letter send result " + std::to_string(code) + " serial " +
                                                       std::to_string(serial));
}

ServerFrame letter_content(std::uint16_t number, std::string_view text) {
  MessageBody body = MessageBody::c1(0xC7);
  body.u16(number).u16(static_cast<std::uint16_t>(text.size())).zeros(20).text(text, text.size());
  return body.frame(FrameKind::C2, "letter content " + std::to_string(number));
}

ServerFrame letter_deleted(bool deleted, std::uint16_t number) {
  return MessageBody{{0xC8, static_cast<std::uint8_t>(deleted ? 1 : 0)}}.u16(number).frame(
      FrameKind::C1, "letter deleted " + std::to_string(number));
}

ServerFrame castle_entry_result(std::uint8_t code) {
  return MessageBody{{0x9A, code}}.frame(FrameKind::C1, "castle entry result " + std::to_string(code));
}

ServerFrame square_entry_result(std::uint8_t code) {
  return MessageBody{{0x90, code}}.frame(FrameKind::C1, "square entry result " + std::to_string(code));
}

ServerFrame event_entry_info(std::uint8_t event, std::uint8_t value) {
  return MessageBody{{0x91, event, value}}.frame(FrameKind::C1, "event entry info " + hex_byte(event) + " " + hex_byte(value));
}

// --- update service

ServerFrame update_answer(std::uint8_t kind, std::uint16_t major, std::uint16_t minor, std::uint16_t patch) {
  return MessageBody{{0xFA, 0x01, kind}}.u16_be(major).u16_be(minor).u16_be(patch).frame(
      FrameKind::C2, "update answer kind " + std::to_string(kind));
}

ServerFrame update_chunk(std::uint8_t status, std::uint32_t build, std::uint32_t offset, Bytes data) {
  return MessageBody{{0xFA, 0x02, status}}.u32(build).u32_be(offset).raw(data).frame(
      FrameKind::C2, "update chunk status " + std::to_string(status));
}

}  // namespace ovrid_client::test::script::reply
