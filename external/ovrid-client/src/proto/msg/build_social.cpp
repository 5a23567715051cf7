// Chat, trade, party, guild, friend and letter requests.
#include "body_writer.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::proto::msg {

using detail::BodyWriter;

namespace {

// Texts GBK cannot encode are sent empty rather than replaced.
std::vector<std::uint8_t> gbk_or_empty(std::string_view text) { return encode_gbk(text).value_or(std::vector<std::uint8_t>{}); }

// The text must already be encoded, since its bytes are copied as they are. No length is sent; the
// closing zero marks the end, and an empty text leaves just the name and that zero.
RequestBody chat_line(std::uint8_t head, std::string_view name, std::span<const std::uint8_t> text) {
  return BodyWriter{head}.bytes(gbk_name_field(name)).bytes(text).u8(0x00).take();
}

}  // namespace

// The name here is the speaker's own, while build_whisper puts the receiver's name in the same
// place.
RequestBody build_say(std::string_view own_name, std::span<const std::uint8_t> text) {
  return chat_line(0x00, own_name, text);
}

RequestBody build_whisper(std::string_view target_name, std::span<const std::uint8_t> text) {
  return chat_line(0x02, target_name, text);
}

RequestBody build_trade_request(ObjectId player) { return BodyWriter{0x00, 0x36}.u16_be(player).take(); }
RequestBody build_trade_answer(bool accept) { return BodyWriter{0x37}.flag(accept).take(); }
// Big-endian, unlike the warehouse amount.
RequestBody build_trade_zen(std::uint32_t amount) { return BodyWriter{0x3A, 0x00}.u32_be(amount).take(); }
RequestBody build_trade_ok(std::uint8_t flag) { return {0x00, 0x3C, flag}; }
RequestBody build_trade_cancel() { return {0x00, 0x3D}; }

RequestBody build_party_request(ObjectId player) { return BodyWriter{0x00, 0x40}.u16_be(player).take(); }
RequestBody build_party_answer(bool accept) { return BodyWriter{0x00, 0x41}.flag(accept).take(); }
RequestBody build_party_list_request() { return {0x42}; }
RequestBody build_party_removal(std::uint8_t member_index) { return {0x43, member_index}; }

RequestBody build_guild_join_request(ObjectId guild_master) { return BodyWriter{0x50}.u16_be(guild_master).take(); }
// The answer comes before the asker's id, so the id starts one byte later than in the join
// request.
RequestBody build_guild_join_answer(bool accept, ObjectId asker) {
  return BodyWriter{0x51}.flag(accept).u16_be(asker).take();
}
RequestBody build_guild_members_request() { return {0x52}; }
RequestBody build_guild_master_answer(bool accept) { return BodyWriter{0x54}.flag(accept).take(); }

// The name has a fixed width because the packed mark follows it directly. A longer name is cut by
// bytes, not characters, and one that GBK cannot encode becomes all zeros.
RequestBody build_create_guild(std::string_view name, const GuildMark& mark) {
  return BodyWriter{0x55, 0x00}.fixed(gbk_or_empty(name), GUILD_NAME_BYTES).bytes(pack_guild_mark(mark)).take();
}

// Little-endian, while the object ids in the other guild requests are big-endian.
RequestBody build_code66(std::uint32_t guild_number) { return BodyWriter{0x66, 0x00}.u32_le(guild_number).take(); }

RequestBody build_friend_list_request() { return {0xC0}; }
RequestBody build_add_friend(std::string_view name) { return BodyWriter{0xC1}.bytes(gbk_name_field(name)).take(); }
// The flag precedes the name, so the name starts one byte later than in build_add_friend and
// build_delete_friend.
RequestBody build_friend_answer(bool accept, std::string_view name) {
  return BodyWriter{0xC2}.flag(accept).bytes(gbk_name_field(name)).take();
}
RequestBody build_delete_friend(std::string_view name) { return BodyWriter{0xC3}.bytes(gbk_name_field(name)).take(); }

// The title is padded to a fixed width, but the body text is sent at its real length behind a
// 16-bit count. A title or body that GBK cannot encode is sent empty, and the letter is still
// built; an empty body has a count of 0.
RequestBody build_letter(std::uint32_t serial, std::string_view recipient, std::string_view title,
                         std::string_view body, std::uint8_t byte_1, std::uint8_t byte_2) {
  std::vector<std::uint8_t> text = gbk_or_empty(body);
  // The cut must come before the count is written below, so that the count matches the bytes that
  // follow it. LETTER_BODY_BYTES has to fit in 16 bits for the same reason.
  if (text.size() > LETTER_BODY_BYTES) text.resize(LETTER_BODY_BYTES);
  return BodyWriter{0xC5}
      .u32_le(serial)
      .bytes(gbk_name_field(recipient))
      .fixed(gbk_or_empty(title), LETTER_TITLE_BYTES)
      .u8(byte_1)
      .u8(byte_2)
      .u16_le(static_cast<std::uint16_t>(text.size()))
      .bytes(text)
      .take();
}

// Letter numbers are little-endian here and in build_delete_letter, unlike object ids.
RequestBody build_read_letter(std::uint16_t letter) { return BodyWriter{0xC7, 0x00}.u16_le(letter).take(); }
RequestBody build_delete_letter(std::uint16_t letter) { return BodyWriter{0xC8, 0x00}.u16_le(letter).take(); }
RequestBody build_letter_list_request() { return {0xC9}; }

}  // namespace ovrid_client::proto::msg
