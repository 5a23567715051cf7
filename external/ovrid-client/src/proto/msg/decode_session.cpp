// Login flow, notices, the keep-alive echo and the key settings.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

// Stride between list records. character_entry works with offsets inside one record, so the second
// record starts at body byte 5 + 34 = 39.
constexpr std::size_t CHARACTER_RECORD = 34;
// Zen, the last of the fixed figures, fills bytes 43 to 46, so 47 bytes are needed before
// world_figures may run.
constexpr std::size_t WORLD_FIGURES_FROM = 47;
// The command value fills bytes 53 and 54 and has its own threshold.
constexpr std::size_t WORLD_COMMAND_FROM = 55;
// The class byte at 16 is the last one read for a created character.
constexpr std::size_t CREATED_CHARACTER_FROM = 17;
constexpr std::size_t NOTICE_TEXT_AT = 11;

CharacterEntry character_entry(Body r) {
  CharacterEntry entry;
  entry.slot = read_u8(r, 0);
  entry.name = read_name(r, 1);
  // The raw name bytes are kept beside the decoded text. The copy needs name_bytes to hold at
  // least NAME_FIELD_BYTES.
  std::ranges::copy(field(r, 1, NAME_FIELD_BYTES), entry.name_bytes.begin());
  entry.level = read_u16_le(r, 12);
  entry.class_byte = read_u8(r, 15);
  std::ranges::copy(field(r, 16, entry.look.size()), entry.look.begin());
  return entry;
}

CharacterFigures world_figures(Body body) {
  CharacterFigures f;
  f.experience = read_u32_le(body, 7);
  f.free_points = read_u16_le(body, 15);
  f.strength = read_u16_le(body, 17);
  f.agility = read_u16_le(body, 19);
  f.vitality = read_u16_le(body, 21);
  f.energy = read_u16_le(body, 23);
  f.hp = read_u16_le(body, 25);
  f.max_hp = read_u16_le(body, 27);
  f.mp = read_u16_le(body, 29);
  f.max_mp = read_u16_le(body, 31);
  f.zen = read_u32_le(body, 43);
  // Bodies of 47 to 54 bytes carry every other figure, so here command keeps its default instead
  // of failing the whole message.
  if (body.size() >= WORLD_COMMAND_FROM) f.command = read_u16_le(body, 53);
  return f;
}

}  // namespace

ServerMessage decode_greeting(Body body) { return ServerMessage::Greeting{read_u16_be(body, 3)}; }

ServerMessage decode_login_result(Body body) { return ServerMessage::LoginResult{read_u8(body, 2)}; }

ServerMessage decode_character_list(Body body) {
  return ServerMessage::CharacterList{
      read_list(body, 5, read_u8(body, 4), CHARACTER_RECORD, character_entry)};
}

ServerMessage decode_character_created(Body body) {
  ServerMessage::CharacterCreated created{read_u8(body, 2), std::nullopt};
  // The table asks for 3 bytes, enough for the result alone. The character is filled in only for
  // result 1 with all 17 bytes present, and otherwise stays nullopt.
  if (created.result == 0x01 && body.size() >= CREATED_CHARACTER_FROM) {
    created.character = ServerMessage::CharacterCreated::Character{
        read_name(body, 3), read_u8(body, 13), read_u16_le(body, 14), read_u8(body, 16), {}};
    std::ranges::copy(field(body, 3, NAME_FIELD_BYTES), created.character->name_bytes.begin());
  }
  return created;
}

ServerMessage decode_character_deleted(Body body) {
  return ServerMessage::CharacterDeleted{read_u8(body, 2)};
}

ServerMessage decode_world_entered(Body body) {
  // This frame is selected by its subcode at byte 2, so the fields start at byte 3.
  ServerMessage::WorldEntered entered{read_u8(body, 3), read_u8(body, 4), read_u8(body, 5),
                                      Facing{read_u8(body, 6)}, std::nullopt};
  // A body of 7 to 46 bytes is still accepted and gives the position and facing with no figures.
  if (body.size() >= WORLD_FIGURES_FROM) entered.figures = world_figures(body);
  return entered;
}

ServerMessage decode_character_list_return(Body) { return ServerMessage::CharacterListReturn{}; }

ServerMessage decode_server_notice(Body body) {
  // Both notice rows require 11 bytes, so the text may be empty but its start is within or just at
  // the end of the body.
  return ServerMessage::ServerNotice{read_u8(body, 1), read_text_to_end(body, NOTICE_TEXT_AT)};
}

ServerMessage decode_banner_notice(Body body) {
  return ServerMessage::BannerNotice{read_text_to_end(body, NOTICE_TEXT_AT),
                                     {read_u8(body, 6), read_u8(body, 7), read_u8(body, 8)},
                                     read_u8(body, 10)};
}

ServerMessage decode_keep_alive_echo(Body body) {
  return ServerMessage::KeepAliveEcho{read_u32_le(body, 1)};
}

ServerMessage decode_key_settings(Body body) {
  ServerMessage::KeySettings settings;
  std::ranges::copy(field(body, 2, settings.block.size()), settings.block.begin());
  // The tail at bytes 10 and 11 sets the 12-byte minimum of the row. The block before it starts at
  // byte 2.
  settings.tail = read_u16_le(body, 10);
  return settings;
}

}  // namespace ovrid_client::proto::msg::detail
