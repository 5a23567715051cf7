/*
 * Builds the server's answers to client requests and the frames that set up a world for them.
 * Items take one path throughout: item_bytes packs an Item into its seven wire bytes, and the
 * list, ground, shop, mix and pick-up builders append those after their own fields. Monsters,
 * skills and player guilds are passed on to the view builders.
 */
#include "reply_messages.hpp"

#include <string>

#include "message_body.hpp"

namespace ovrid_client::test::script::reply {
namespace {

using proto::FrameKind;

// A list entry: the slot, then the item bytes.
void list_record(MessageBody& body, const Item& item) { body.u8(item.slot).raw(item_bytes(item)); }

// Shared by the shop, warehouse and box lists, which differ only in the list kind after the head.
// The count is one byte, so a list must stay below 256 items to be announced correctly.
ServerFrame item_list(std::uint8_t list_kind, std::initializer_list<Item> items, std::string name) {
  MessageBody body{{0x31, list_kind, static_cast<std::uint8_t>(items.size())}};
  for (const Item& item : items) list_record(body, item);
  return body.frame(FrameKind::C2, std::move(name) + " of " + std::to_string(items.size()));
}

}  // namespace

Bytes item_bytes(const Item& item) {
  // Level sits in bits 3 to 6 of the second byte and group in the high half of the sixth: level 9
  // gives 0x48 and group 12 gives 0xC0. Both keep only their low four bits, so level 16 would go
  // out as 0.
  return {item.index, static_cast<std::uint8_t>((item.level & 0x0F) << 3), item.durability, 0x00, 0x00,
          static_cast<std::uint8_t>(item.group << 4), 0x00};
}

// --- the world around us

ServerFrame monsters_in_view(std::initializer_list<MonsterSpot> monsters) {
  // The span only points at the braced list, which lives until the end of the caller's full
  // expression.
  return view::monsters_in_view(std::span{monsters.begin(), monsters.size()});
}

ServerFrame ground_items_in_view(std::initializer_list<GroundSpot> items) {
  MessageBody body{{0x20, static_cast<std::uint8_t>(items.size())}};
  // Each entry takes 11 bytes: id high byte first, two coordinates and seven item bytes, with no
  // slot.
  for (const GroundSpot& spot : items) body.u16_be(spot.id).u8(spot.x).u8(spot.y).raw(item_bytes(spot.item));
  return body.frame(FrameKind::C2, "ground items in view");
}

ServerFrame skill_list(std::initializer_list<std::uint8_t> skills) {
  return view::skill_list(std::span{skills.begin(), skills.size()});
}

ServerFrame inventory_list(std::initializer_list<Item> items) {
  // The body is written out with its leading zero byte, as the C4 frame has one before the head
  // code 0xF3.
  MessageBody body{{0x00, 0xF3, 0x10, static_cast<std::uint8_t>(items.size())}};
  for (const Item& item : items) list_record(body, item);
  return body.frame(FrameKind::C4, "inventory list");
}

ServerFrame player_guilds(ObjectId player, std::uint32_t guild, bool master) {
  const view::PlayerGuildSpec records[] = {{.player = player, .guild = guild, .master = master}};
  return view::player_guilds(records);
}

// --- NPC windows and shops

ServerFrame npc_event_answer(std::uint8_t kind, const std::array<std::uint8_t, 6>& data) {
  MessageBody body = MessageBody::c3(0x30);
  // The wire value is the kind moved up by 0x11, so kind 0 is sent as 0x11 and kind 2 as 0x13.
  body.u8(static_cast<std::uint8_t>(0x11 + kind));
  for (std::uint8_t byte : data) body.u8(byte);
  return body.frame(FrameKind::C3, "NPC event answer " + std::to_string(kind));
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
  // Without an item the body ends after the code.
  if (item) body.raw(item_bytes(*item));
  return body.frame(FrameKind::C1, "mix result " + std::to_string(code));
}

ServerFrame buy_result(std::optional<Item> bought) {
  // 0xFF stands where a successful answer has the slot, so a bought item must not use slot 255.
  if (!bought) return MessageBody{{0x32, 0xFF}}.frame(FrameKind::C1, "buy refused");
  return MessageBody::c1(0x32).u8(bought->slot).raw(item_bytes(*bought)).frame(FrameKind::C1, "bought");
}

// --- items

ServerFrame picked_item(const Item& item) {
  return MessageBody::c3(0x22).u8(item.slot).raw(item_bytes(item)).frame(FrameKind::C3, "picked up an item");
}

ServerFrame picked_money(std::uint32_t zen) {
  // The byte after head 0x22 tells the three pick-up answers apart: 0xFE is money, 0xFF is
  // nothing, and other values are the slot of a picked item.
  return MessageBody::c3(0x22).u8(0xFE).u32_be(zen).frame(FrameKind::C3, "picked up money");
}

ServerFrame picked_nothing() { return MessageBody::c3(0x22).u8(0xFF).frame(FrameKind::C3, "picked up nothing"); }

// --- update service

ServerFrame update_answer(std::uint8_t kind, std::uint16_t major, std::uint16_t minor, std::uint16_t patch) {
  return MessageBody{{0xFA, 0x01, kind}}.u16_be(major).u16_be(minor).u16_be(patch).frame(
      FrameKind::C2, "update answer kind " + std::to_string(kind));
}

}  // namespace ovrid_client::test::script::reply
