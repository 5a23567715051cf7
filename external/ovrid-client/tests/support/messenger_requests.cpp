/*
 * Builds the requests a script expects, most of them as a full body handed to exact_request(),
 * which keeps a copy in a check that runs later on the client's frame. A check returns nothing for
 * a match and otherwise a text describing what came. Letters compare only the serial, and the
 * update query gives just its codes to request().
 */
#include "messenger_requests.hpp"

#include <algorithm>
#include <string>

#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

std::string number(unsigned value) { return std::to_string(value); }

Bytes with_name(Bytes head, std::string_view name) {
  const auto field = proto::msg::gbk_name_field(name);
  head.insert(head.end(), field.begin(), field.end());
  return head;
}

}  // namespace

Request exact_request(std::string name, FrameKind kind, Bytes body) {
  // The head is read before the zero goes in front, and at() throws on an empty body.
  Request wanted = request(std::move(name), kind, body.at(0));
  const bool framed_plain = kind == FrameKind::C3 || kind == FrameKind::C4;
  if (framed_plain) body.insert(body.begin(), 0x00);
  wanted.check = [body = std::move(body), framed_plain](const ClientFrame& frame,
                                                         const ServerCrypto&) -> std::optional<std::string> {
    const auto& plain = frame.plain;
    const bool starts = plain.size() >= body.size() && std::equal(body.begin(), body.end(), plain.begin());
    // The min keeps the start inside a short frame. For body 00 C5 the plain text 00 C5 00 00
    // passes and 00 C5 00 01 fails; kinds without the leading zero need equal sizes.
    const bool rest_padding = framed_plain ? std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(std::min(body.size(), plain.size())),
                                                         plain.end(), [](std::uint8_t b) { return b == 0; })
                                           : plain.size() == body.size();
    if (starts && rest_padding) return std::nullopt;
    return "body " + to_hex(plain);
  };
  return wanted;
}

Request letter(std::uint32_t serial) {
  Request wanted = request("letter " + number(serial), FrameKind::C4, 0xC5);
  wanted.check = [serial](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    // The plain text is 00, C5, then four serial bytes, so the loop below needs at least six.
    if (frame.plain.size() < 6) return "short letter " + to_hex(frame.plain);
    std::uint32_t got = 0;
    // Low byte first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < 4; ++i) got |= std::uint32_t{frame.plain[2 + i]} << (8 * i);
    if (got != serial) return "letter serial " + number(got);
    return std::nullopt;
  };
  return wanted;
}

Request read_letter(std::uint16_t letter) {
  // Letter 258 travels as 02 01, low byte first, after a zero byte.
  return exact_request("read letter " + number(letter), FrameKind::C1,
                       {0xC7, 0x00, static_cast<std::uint8_t>(letter & 0xFF), static_cast<std::uint8_t>(letter >> 8)});
}

Request delete_letter(std::uint16_t letter) {
  return exact_request("delete letter " + number(letter), FrameKind::C1,
                       {0xC8, 0x00, static_cast<std::uint8_t>(letter & 0xFF), static_cast<std::uint8_t>(letter >> 8)});
}

Request letter_list_request() { return exact_request("letter list request", FrameKind::C1, {0xC9}); }
Request friend_list_request() { return exact_request("friend list request", FrameKind::C1, {0xC0}); }

Request friend_answer(bool accept, std::string_view name) {
  return exact_request("friend answer " + std::string{name}, FrameKind::C1,
                       with_name({0xC2, static_cast<std::uint8_t>(accept)}, name));
}

Request enter_castle(std::uint8_t castle_byte, std::uint8_t inventory_slot) {
  return exact_request("enter castle " + number(castle_byte), FrameKind::C1, {0x9A, castle_byte, inventory_slot});
}

Request enter_square(std::uint8_t square_byte, std::uint8_t inventory_slot) {
  return exact_request("enter square " + number(square_byte), FrameKind::C1, {0x90, square_byte, inventory_slot});
}

Request event_entry_question(std::uint8_t event_byte, std::uint8_t second) {
  return exact_request("event entry question " + number(event_byte), FrameKind::C1, {0x91, event_byte, second});
}

Request update_query() { return request("update query", FrameKind::C1, 0xFA, 0x01); }

Request update_chunk_request(std::uint32_t build_id, std::uint32_t offset) {
  Bytes body{0xFA, 0x02};
  for (std::size_t i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(build_id >> (8 * i)));
  // The offset goes high byte first, unlike the build id: 4096 becomes 00 00 10 00. The test i-- >
  // 0 lets the unsigned index reach 0 without wrapping inside the loop body.
  for (std::size_t i = 4; i-- > 0;) body.push_back(static_cast<std::uint8_t>(offset >> (8 * i)));
  return exact_request("update chunk request " + number(build_id) + " at " + number(offset), FrameKind::C1, body);
}

}  // namespace ovrid_client::test::script
