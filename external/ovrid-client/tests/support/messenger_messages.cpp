/*
 * Writes server messages as raw bytes: the braces hold the head code and the bytes next to it,
 * MessageBody appends the other fields in wire order, and frame() moves the result into a
 * ServerFrame with its kind and a readable name. Values go out unchecked, and casts to a byte keep
 * only the low eight bits. Some builders share a head code, and a later byte tells their messages
 * apart.
 */
#include "messenger_messages.hpp"

#include <string>

#include "message_body.hpp"

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

std::string number(unsigned value) { return std::to_string(value); }

}  // namespace

ServerFrame friend_list(std::uint8_t letter_count, std::uint8_t second_byte, std::vector<FriendSpec> friends) {
  // Each friend takes 11 bytes, a 10-byte name and the server, so three friends make a body of 4 +
  // 33 = 37. The count is one byte and agrees with the entries up to 255 friends.
  MessageBody body{{0xC0, letter_count, second_byte, static_cast<std::uint8_t>(friends.size())}};
  for (const FriendSpec& entry : friends) body.name(entry.name).u8(entry.server);
  return body.frame(FrameKind::C2, "friend list of " + number(static_cast<unsigned>(friends.size())));
}

ServerFrame friend_asked(std::string_view name) {
  return MessageBody{{0xC2}}.name(name).frame(FrameKind::C1, "friend asked by " + std::string{name});
}

ServerFrame friend_add_result(std::uint8_t code, std::string_view name, std::uint8_t server) {
  return MessageBody{{0xC1, code}}.name(name).u8(server).frame(FrameKind::C1, "friend add result " + number(code));
}

ServerFrame friend_deleted(bool deleted, std::string_view name) {
  return MessageBody{{0xC3, static_cast<std::uint8_t>(deleted)}}.name(name).frame(FrameKind::C1, "friend deleted");
}

ServerFrame friend_status(std::string_view name, std::uint8_t server) {
  return MessageBody{{0xC4}}.name(name).u8(server).frame(FrameKind::C1, "friend status " + number(server));
}

ServerFrame letter_received(std::uint16_t letter, std::string_view sender, std::string_view title,
                            std::uint8_t status) {
  MessageBody body{{0xC6, 0x00}};
  // The letter number is at offset 2, the sender at 4, the title at 44 after 30 zeros, and the
  // status at 76, the last of 77 bytes.
  body.u16(letter).name(sender).zeros(30).text(title, 32).u8(status);
  return body.frame(FrameKind::C1, "letter " + number(letter) + " received");
}

ServerFrame letter_send_result(std::uint8_t code, std::uint32_t serial) {
  return MessageBody{{0xC5, code}}.u32(serial).frame(FrameKind::C1,
                                                 "letter send result " + number(code) + " for " + number(serial));
}

ServerFrame letter_content(std::uint16_t letter, std::string_view text) {
  MessageBody body{{0xC7}};
  // The length counts encoded GBK bytes, not characters, and is also the width given to text(), so
  // nothing is cut or padded; it must fit 16 bits.
  const std::size_t length = proto::msg::encode_gbk_replacing(text).size();
  body.u16(letter).u16(static_cast<std::uint16_t>(length)).zeros(20).text(text, length);
  return body.frame(FrameKind::C2, "letter " + number(letter) + " content");
}

ServerFrame letter_deleted(bool deleted, std::uint16_t letter) {
  return MessageBody{{0xC8, static_cast<std::uint8_t>(deleted)}}.u16(letter).frame(FrameKind::C1,
                                                                              "letter " + number(letter) + " deleted");
}

ServerFrame castle_entry_result(std::uint8_t code) {
  return MessageBody{{0x9A, code}}.frame(FrameKind::C1, "castle entry result " + number(code));
}

ServerFrame square_entry_result(std::uint8_t code) {
  return MessageBody{{0x90, code}}.frame(FrameKind::C1, "square entry result " + number(code));
}

ServerFrame event_entry_info(std::uint8_t event, std::uint8_t value) {
  return MessageBody{{0x91, event, value}}.frame(FrameKind::C1, "event entry info " + number(event));
}

ServerFrame square_state(std::uint8_t state) {
  return MessageBody{{0x92, state}}.frame(FrameKind::C1, "square state " + number(state));
}

ServerFrame event_timer(std::uint8_t kind) {
  // Kinds 0..3 become 3..6, just above the states 0..2 that square_state() sends under the same
  // head 0x92.
  return MessageBody{{0x92, static_cast<std::uint8_t>(kind + 3)}}.frame(FrameKind::C1, "event timer " + number(kind));
}

ServerFrame event_score(const EventScoreSpec& score) {
  // 0xFF stands where event_ranking() puts its row count; the two share head 0x93, so a ranking of
  // 255 rows could begin like a score.
  MessageBody body{{0x93, static_cast<std::uint8_t>(score.success), 0xFF}};
  body.name(score.name).zeros(2).u32(score.points).u32(score.experience).u32(score.zen);
  return body.frame(FrameKind::C1, "event score of " + score.name);
}

ServerFrame event_ranking(std::uint8_t result, const std::vector<RankSpec>& rows) {
  MessageBody body{{0x93, result, static_cast<std::uint8_t>(rows.size())}};
  for (const RankSpec& row : rows) body.name(row.name).zeros(2).u32(row.points).u32(row.experience).u32(row.zen);
  return body.frame(FrameKind::C1, "event ranking x" + number(static_cast<unsigned>(rows.size())));
}

ServerFrame castle_state(const CastleStateSpec& state) {
  MessageBody body{{0x9B, state.raw_state}};
  // The names kills_at_4 and kills_at_6 match the byte offsets where these fields land, the time
  // being at 2.
  body.u16(state.remaining_secs).u16(state.kills_at_4).u16(state.kills_at_6);
  // An absent value travels as all ones, so a holder of 0xFFFF or an item of 0xFF cannot be told
  // from none.
  body.u16(state.holder.value_or(0xFFFF)).u8(state.quest_item.value_or(0xFF));
  return body.frame(FrameKind::C1, "castle state " + number(state.raw_state));
}

ServerFrame terrain_change(std::uint8_t mask, bool clear, std::vector<RectSpec> rects) {
  MessageBody body{{0x46, 0x00, mask, static_cast<std::uint8_t>(clear), static_cast<std::uint8_t>(rects.size())}};
  for (const RectSpec& rect : rects) body.u8(rect.x0).u8(rect.y0).u8(rect.x1).u8(rect.y1);
  return body.frame(FrameKind::C1, std::string{"terrain change, "} + (clear ? "clear" : "set"));
}

ServerFrame item_changed(std::uint8_t slot, std::uint8_t group, std::uint8_t index) {
  // Item bytes: index, level, durability, ..., group in the high nibble of byte 5.
  MessageBody body{{0xF3, 0x14, slot, index, 0x00, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(group << 4), 0x00}};
  // Group 12 becomes 0xC0; a group above 15 would lose its upper bits.
  return body.frame(FrameKind::C1, "item (" + number(group) + ", " + number(index) + ") at " + number(slot));
}

ServerFrame update_nothing_new() {
  return MessageBody{{0xFA, 0x01, 0x02}}.zeros(6).frame(FrameKind::C2, "update answer: nothing new");
}

ServerFrame update_offer(const proto::msg::UpdateOffer& offer) {
  MessageBody body{{0xFA, 0x01, 0x01}};
  body.u16_be(offer.version.major).u16_be(offer.version.minor).u16_be(offer.version.patch);
  // Byte order changes within the offer: the id is little-endian, the sizes big-endian. The value
  // 258 is 02 01 00 00 as an id and 00 00 01 02 as a size.
  body.u32(offer.id).u32_be(offer.size).raw(offer.sha256).u32_be(offer.raw_size).raw(offer.raw_sha256);
  body.u16_be(offer.chunk_size).raw(offer.sig);
  return body.frame(FrameKind::C2, "update offer of build " + number(offer.id));
}

ServerFrame update_chunk(std::uint8_t status, std::uint32_t build_id, std::uint32_t offset,
                         std::vector<std::uint8_t> data) {
  MessageBody body{{0xFA, 0x02, status}};
  // The data has no length field, so only the length of the frame bounds it.
  body.u32(build_id).u32_be(offset).raw(data);
  return body.frame(FrameKind::C2, "update chunk " + number(status) + " of " + number(build_id) + " at " +
                                       number(offset));
}

}  // namespace ovrid_client::test::script
