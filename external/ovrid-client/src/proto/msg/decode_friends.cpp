// Friends and letters.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

constexpr std::size_t FRIEND_RECORD = 11;
// Any other server byte counts as online, including 0.
constexpr std::uint8_t OFFLINE = 0xFF;
constexpr std::size_t LETTER_TEXT_AT = 25;

// The server byte is kept even when it is OFFLINE, so users should test the online flag before
// treating it as a server.
Friend friend_entry(Body r) {
  const std::uint8_t server = read_u8(r, 10);
  return {read_name(r, 0), server != OFFLINE, server};
}

}  // namespace

// The two bytes before the count are passed on as a pair; the friends follow from byte 4, limited
// to the whole records in the body.
ServerMessage decode_friend_list(Body body) {
  return ServerMessage::FriendList{{read_u8(body, 1), read_u8(body, 2)},
                                   read_list(body, 4, read_u8(body, 3), FRIEND_RECORD, friend_entry)};
}

// The answer is reported both as the raw code and as its kind, so a code can still be told apart
// when several share a kind.
ServerMessage decode_friend_add_result(Body body) {
  const std::uint8_t code = read_u8(body, 1);
  const std::uint8_t server = read_u8(body, 12);
  return ServerMessage::FriendAddResult{code, friend_add_answer_kind(code), read_name(body, 2), server,
                                        server != OFFLINE};
}

ServerMessage decode_friend_asked(Body body) { return ServerMessage::FriendAsked{read_name(body, 1)}; }

ServerMessage decode_friend_deleted(Body body) {
  return ServerMessage::FriendDeleted{read_u8(body, 1) == 0x01, read_name(body, 2)};
}

ServerMessage decode_friend_status(Body body) {
  const std::uint8_t server = read_u8(body, 11);
  return ServerMessage::FriendStatus{read_name(body, 1), server, server != OFFLINE};
}

ServerMessage decode_letter_send_result(Body body) {
  return ServerMessage::LetterSendResult{read_u8(body, 1), read_u32_le(body, 2)};
}

// Fixed offsets with the status last, so the body needs at least 77 bytes. Status 1 sets the first
// flag and 2 the second; any other value leaves both false and shows only in the raw status.
ServerMessage decode_letter_received(Body body) {
  const std::uint8_t status = read_u8(body, 76);
  return ServerMessage::LetterReceived{read_u16_le(body, 2),
                                       read_name(body, 4),
                                       {read_text(body, 14, 10), read_text(body, 25, 8)},
                                       read_text(body, 44, 32),
                                       status,
                                       status == 1,
                                       status == 2};
}

ServerMessage decode_letter_content(Body body) {
  const std::size_t declared = read_u16_le(body, 3);
  // The declared length is trusted only as far as the body reaches: 100 declared in a body of 65
  // bytes gives 40. The body must hold at least 25 bytes, or the unsigned subtraction would wrap.
  const std::size_t present = std::min(declared, body.size() - LETTER_TEXT_AT);
  return ServerMessage::LetterContent{read_u16_le(body, 1), read_text(body, LETTER_TEXT_AT, present)};
}

ServerMessage decode_letter_deleted(Body body) {
  return ServerMessage::LetterDeleted{read_u8(body, 1) == 0x01, read_u16_le(body, 2)};
}

}  // namespace ovrid_client::proto::msg::detail
