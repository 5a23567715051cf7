#pragma once
// The messages a scripted game server sends, built byte for byte from the message tables. Each
// builder covers the fields the client reads and leaves the rest zero.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hex.hpp"
#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/frame_kind.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"

namespace ovrid_client::test::script {

// One message as the server sends it: a C1/C2 body starts with the head code, a C3/C4 plain text
// with the leading byte. `name` shows in transcripts and failure texts.
struct ServerFrame {
  proto::FrameKind kind{};
  Bytes body;
  std::string name;
};

// A character of the list; its slot is its place in the list.
struct CharacterSpec {
  std::string name;
  std::uint16_t level = 1;
  ClassByte class_byte = 0;
};

// Where the world entry puts our character.
struct Spot {
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t direction = 0;
};

// Login flow.
[[nodiscard]] ServerFrame greeting(ObjectId own_id = 0x1234);
[[nodiscard]] ServerFrame login_result(std::uint8_t code);
// At most 7 characters fit one C1 frame.
[[nodiscard]] ServerFrame character_list(std::span<const CharacterSpec> characters);
[[nodiscard]] ServerFrame character_list(std::initializer_list<CharacterSpec> characters);
[[nodiscard]] ServerFrame character_created(const CharacterSpec& character, std::uint8_t slot);
// Code 0 is "name taken".
[[nodiscard]] ServerFrame character_create_failed(std::uint8_t code);
// Result 1 is success.
[[nodiscard]] ServerFrame character_deleted(std::uint8_t result);
// Without figures the body stops after the direction (7 bytes); with them it reaches the command
// stat (55 bytes).
[[nodiscard]] ServerFrame world_entry(const Spot& spot, const std::optional<proto::msg::CharacterFigures>& figures = {});
[[nodiscard]] ServerFrame character_list_return();

// Session.
[[nodiscard]] ServerFrame keepalive_echo(std::uint32_t value);
// `text` is UTF-8 and travels as GBK.
[[nodiscard]] ServerFrame server_notice(std::uint8_t type, std::string_view text);
// A chat line and a whisper from a speaker; `text` is UTF-8 and travels as GBK.
[[nodiscard]] ServerFrame chat_line(std::string_view speaker, std::string_view text);
[[nodiscard]] ServerFrame whisper_line(std::string_view speaker, std::string_view text);
// The two notices that end a session: the account logged in elsewhere, and a kick by a GM.
[[nodiscard]] ServerFrame logged_in_elsewhere_notice(std::uint8_t type = 1);
[[nodiscard]] ServerFrame kicked_notice(std::uint8_t type = 1);
inline constexpr std::string_view LOGGED_IN_ELSEWHERE_TEXT = "您的账号在别处登录，本次连接断开";
inline constexpr std::string_view KICKED_TEXT = "注意：您已被服务器踢出";

// Any message not covered above.
[[nodiscard]] ServerFrame message(proto::FrameKind kind, Bytes body, std::string name);

}  // namespace ovrid_client::test::script
