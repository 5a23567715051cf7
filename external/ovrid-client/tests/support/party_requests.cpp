/*
 * Builds the matchers with which a scripted server checks the client's trade, party and guild
 * requests. Most builders write the expected body as hex text and pass it to sent, which takes the
 * head code from the first byte and installs a check over the body. A check returns nothing on a
 * match and otherwise a text saying what arrived. create_guild installs its own check, because
 * part of its body is not known beforehand.
 */
#include "party_requests.hpp"

#include <algorithm>
#include <cstdio>

#include "hex.hpp"

namespace ovrid_client::test::script::party {
namespace {

using proto::FrameKind;

// Writes the lowest `bytes` bytes, high byte first, each with a space before it so that the result
// can be appended to a head: 0x1234 in 2 bytes gives " 12 34". Higher bytes are dropped silently.
std::string hex_of(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = bytes - 1; i >= 0; --i) {
    char pair[4];
    std::snprintf(pair, sizeof pair, " %02x", static_cast<unsigned>((value >> (8 * i)) & 0xFF));
    text += pair;
  }
  return text;
}

std::string flag(bool value) { return value ? " 01" : " 00"; }

// Skips the leading byte that every kind but C1 has before its head code. The min keeps an empty
// plain text from being cut past its end, so it yields an empty body and a mismatch.
std::span<const std::uint8_t> body_after_lead(const ClientFrame& frame, FrameKind kind) {
  const std::size_t from = kind == FrameKind::C1 ? 0 : 1;
  return std::span{frame.plain}.subspan(std::min(from, frame.plain.size()));
}

}  // namespace

Request sent(std::string name, FrameKind kind, std::string_view hex) {
  const Bytes wanted = from_hex(hex);
  // The hex text must hold at least the head code, since at(0) throws on an empty body.
  Request matcher = request(std::move(name), kind, wanted.at(0));
  // The check runs after this function has returned, so it holds its own copy of the wanted bytes.
  matcher.check = [wanted, kind](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    const auto body = body_after_lead(frame, kind);
    // C3 bodies come padded with zeros to whole cipher blocks.
    const bool padded = kind != FrameKind::C1 && body.size() > wanted.size() &&
                        std::ranges::all_of(body.subspan(wanted.size()), [](std::uint8_t b) { return b == 0; });
    // Only an all-zero tail is cut off. With 36 12 34 wanted, a C3 body 36 12 34 00 00 matches,
    // while 36 12 34 01 stays whole and fails. A C1 body must have the exact length.
    const auto compared = padded ? body.first(wanted.size()) : body;
    if (std::ranges::equal(compared, wanted)) return std::nullopt;
    return "body " + to_hex(body);
  };
  return matcher;
}

Request trade_request(ObjectId player) {
  return sent("trade request", FrameKind::C3, "36" + hex_of(player, 2));
}
Request trade_answer(bool accept) { return sent("trade answer", FrameKind::C1, "37" + flag(accept)); }
Request trade_zen(std::uint32_t amount) {
  // An amount of 1000 is expected as 3a 00 00 00 03 e8.
  return sent("trade zen " + std::to_string(amount), FrameKind::C1, "3a 00" + hex_of(amount, 4));
}
Request trade_ok(std::uint8_t value) { return sent("trade ok " + std::to_string(value), FrameKind::C3, "3c" + hex_of(value, 1)); }
Request trade_cancel() { return sent("trade cancel", FrameKind::C3, "3d"); }

Request party_request(ObjectId player) { return sent("party request", FrameKind::C3, "40" + hex_of(player, 2)); }
Request party_answer(bool accept) { return sent("party answer", FrameKind::C3, "41" + flag(accept)); }
Request party_list_request() { return sent("party list request", FrameKind::C1, "42"); }
Request party_removal(std::uint8_t index) {
  return sent("party removal " + std::to_string(index), FrameKind::C1, "43" + hex_of(index, 1));
}

Request guild_master_answer(bool accept) { return sent("guild master answer", FrameKind::C1, "54" + flag(accept)); }

Request create_guild(std::string_view name) {
  Request matcher = request("create guild " + std::string{name}, FrameKind::C1, 0x55);
  matcher.check = [name = std::string{name}](const ClientFrame& frame,
                                              const ServerCrypto&) -> std::optional<std::string> {
    // Head, a zero byte, the 8-byte name field, then the packed mark.
    constexpr std::size_t NAME_AT = 2;
    constexpr std::size_t NAME_BYTES = 8;
    // 2 + 8 + 32 = 42 bytes: the mark counts towards the length although its content is not
    // compared.
    constexpr std::size_t BODY_BYTES = NAME_AT + NAME_BYTES + 32;
    if (frame.plain.size() != BODY_BYTES) return "body of " + std::to_string(frame.plain.size()) + " bytes";
    const auto field = std::span{frame.plain}.subspan(NAME_AT, NAME_BYTES);
    // The name ends at the first zero, or fills all 8 bytes if there is none; a wanted name longer
    // than 8 bytes can therefore never match.
    const std::string got(field.begin(), std::ranges::find(field, std::uint8_t{0}));
    if (got != name) return "name \"" + got + "\"";
    return std::nullopt;
  };
  return matcher;
}

Request guild_join_request(ObjectId master) {
  return sent("guild join request", FrameKind::C1, "50" + hex_of(master, 2));
}
Request guild_join_answer(bool accept, ObjectId asker) {
  return sent("guild join answer", FrameKind::C1, "51" + flag(accept) + hex_of(asker, 2));
}
Request guild_members_request() { return sent("guild members request", FrameKind::C1, "52"); }

}  // namespace ovrid_client::test::script::party
