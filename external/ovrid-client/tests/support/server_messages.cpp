/*
 * Each builder lays out one message body and pairs it with its frame kind and a readable name;
 * nothing is enciphered or given a header here. C1 bodies begin with the head code, while C3
 * bodies have a zero leading byte in front of it. Fixed messages are written as byte lists, and
 * longer ones are appended field by field through MessageBody, so the order of the calls is the
 * layout on the wire.
 */
#include "server_messages.hpp"

#include <gtest/gtest.h>

#include "message_body.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

constexpr std::size_t CHARACTER_RECORD_BYTES = 34;
// Seven records make 243 bytes, 245 with the header; an eighth would make 279, more than the
// one-byte length field can hold (255).
constexpr std::size_t MAX_LISTED_CHARACTERS = 7;  // 5 + 7 * 34 fits a C1 body

}  // namespace

// The default id 0x1234 ends the body with 12 34.
ServerFrame greeting(ObjectId own_id) {
  // Byte 2 is not read; the id is big-endian.
  return {FrameKind::C1, {0xF1, 0x00, 0x01, static_cast<std::uint8_t>(own_id >> 8), static_cast<std::uint8_t>(own_id)}, "greeting"};
}

ServerFrame login_result(std::uint8_t code) {
  return {FrameKind::C1, {0xF1, 0x01, code}, "login result " + std::to_string(code)};
}

ServerFrame character_list(std::span<const CharacterSpec> characters) {
  EXPECT_LE(characters.size(), MAX_LISTED_CHARACTERS) << "character list too long for one frame";
  MessageBody body{{0xF3, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(characters.size())}};
  std::string names;
  for (std::size_t slot = 0; slot < characters.size(); ++slot) {
    const CharacterSpec& character = characters[slot];
    body.u8(static_cast<std::uint8_t>(slot)).name(character.name).zeros(1).u16(character.level).zeros(1);
    // The fields so far fill 16 bytes of the record: slot 1, name 10, zero 1, level 2, zero 1,
    // class 1. The other 18 stay zero, so the next record starts at the right offset.
    body.u8(character.class_byte).zeros(CHARACTER_RECORD_BYTES - 16);
    names += (names.empty() ? "" : ", ") + character.name;
  }
  return {FrameKind::C1, std::move(body.bytes), "character list [" + names + "]"};
}

// Lets callers write the list in braces. The span is used only during this call, while the
// initializer list is still alive.
ServerFrame character_list(std::initializer_list<CharacterSpec> characters) {
  return character_list(std::span<const CharacterSpec>{characters.begin(), characters.size()});
}

ServerFrame character_created(const CharacterSpec& character, std::uint8_t slot) {
  MessageBody body{{0xF3, 0x01, 0x01}};
  body.name(character.name).u8(slot).u16(character.level).u8(character.class_byte);
  return {FrameKind::C1, std::move(body.bytes), "character created " + character.name};
}

// Shares F3 01 with character_created, whose third byte is 1, so a code of 1 here would read as
// the start of a success.
ServerFrame character_create_failed(std::uint8_t code) {
  return {FrameKind::C1, {0xF3, 0x01, code}, "character not created, code " + std::to_string(code)};
}

ServerFrame character_deleted(std::uint8_t result) {
  return {FrameKind::C1, {0xF3, 0x02, result}, "character deleted, result " + std::to_string(result)};
}

ServerFrame world_entry(const Spot& spot, const std::optional<proto::msg::CharacterFigures>& figures) {
  MessageBody body{{0x00, 0xF3, 0x03, spot.x, spot.y, spot.map, spot.direction}};
  if (figures) {
    const auto& f = *figures;
    // Offsets follow from the order: experience starts at 7, free points at 15, strength at 17, hp
    // at 25, zen at 43 and command at 53, which ends the body at 55. Changing a zeros() count
    // moves every later field.
    body.u32(f.experience).zeros(4).u16(f.free_points);
    body.u16(f.strength).u16(f.agility).u16(f.vitality).u16(f.energy);
    body.u16(f.hp).u16(f.max_hp).u16(f.mp).u16(f.max_mp).zeros(10).u32(f.zen).zeros(6).u16(f.command);
  }
  return {FrameKind::C3, std::move(body.bytes),
          "world entry map " + std::to_string(spot.map) + " (" + std::to_string(spot.x) + ", " + std::to_string(spot.y) + ")"};
}

ServerFrame character_list_return() { return {FrameKind::C3, {0x00, 0xF1, 0x02, 0x01}, "character list return"}; }

ServerFrame keepalive_echo(std::uint32_t value) {
  MessageBody body{{0x0E}};
  body.u32(value);
  return {FrameKind::C1, std::move(body.bytes), "keep-alive echo " + std::to_string(value)};
}

ServerFrame server_notice(std::uint8_t type, std::string_view text) {
  // Bytes 2 to 10 are not read; the text runs to its terminating zero.
  MessageBody body{{0x0D, type}};
  // Puts the text at byte 11. With the terminating zero, at most 241 GBK bytes fit the 253-byte
  // body of a C1 frame.
  body.zeros(9);
  const auto gbk = proto::msg::encode_gbk_replacing(text);
  body.bytes.insert(body.bytes.end(), gbk.begin(), gbk.end());
  body.zeros(1);
  return {FrameKind::C1, std::move(body.bytes), "notice " + std::to_string(type) + " \"" + std::string{text} + "\""};
}

ServerFrame chat_line(std::string_view speaker, std::string_view text) {
  return MessageBody{{0x00}}.name(speaker).line(text).frame(FrameKind::C1, "chat line of " + std::string{speaker});
}

ServerFrame whisper_line(std::string_view speaker, std::string_view text) {
  return MessageBody{{0x02}}.name(speaker).line(text).frame(FrameKind::C1, "whisper of " + std::string{speaker});
}

ServerFrame logged_in_elsewhere_notice(std::uint8_t type) {
  ServerFrame frame = server_notice(type, LOGGED_IN_ELSEWHERE_TEXT);
  // Only the label changes, so transcripts show a short name instead of the full text.
  frame.name = "notice: logged in elsewhere";
  return frame;
}

ServerFrame kicked_notice(std::uint8_t type) {
  ServerFrame frame = server_notice(type, KICKED_TEXT);
  frame.name = "notice: kicked";
  return frame;
}

ServerFrame message(proto::FrameKind kind, Bytes body, std::string name) { return {kind, std::move(body), std::move(name)}; }

}  // namespace ovrid_client::test::script
