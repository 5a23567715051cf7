/*
 * Builds the frames a server sends and opens those a client sends. On the way out C3 and C4 text
 * is padded and enciphered before framed() adds the header, because the length field counts the
 * bytes sent. On the way in the length is checked first, then C3 and C4 are deciphered, and the
 * scramble is undone last. A bad outgoing frame fails the running test; a bad incoming one comes
 * back as a text.
 */
#include "server_crypto.hpp"

#include <gtest/gtest.h>

#include <asio/read.hpp>

#include "hex.hpp"

namespace ovrid_client::test {
namespace {

std::vector<std::uint8_t> framed(proto::FrameKind kind, std::span<const std::uint8_t> body) {
  // The length includes the header, high byte first when it has two: a 5-byte C1 body gives 07, a
  // 300-byte C2 body gives 303, written 01 2F. The casts drop higher bits, so callers check the
  // size beforehand.
  const std::size_t total = body.size() + proto::header_size(kind);
  std::vector<std::uint8_t> frame{proto::lead_byte(kind)};
  if (proto::header_size(kind) == 3) frame.push_back(static_cast<std::uint8_t>(total >> 8));
  frame.push_back(static_cast<std::uint8_t>(total));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

}  // namespace

ovriddec::KeySet invert(const ovriddec::KeySet& keys) {
  const auto inverse = ovriddec::inverse_key_set(keys);
  if (!inverse) {
    ADD_FAILURE() << "key set has no valid inverse";
    return keys;
  }
  return *inverse;
}

// Indexes run from size - 1 down to max(first, 1): 5 bytes with first 3 change index 4, then 3.
// Index 0 has no byte before it, hence the floor of 1.
void unscramble(const proto::ScrambleTable& table, std::span<std::uint8_t> bytes, std::size_t first, std::size_t shift) {
  // From the end down: each step needs the scrambled byte before it, which is still in place.
  for (std::size_t i = bytes.size(); i-- > std::max<std::size_t>(first, 1);) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ bytes[i - 1] ^ table[(i + shift) % table.size()]);
  }
}

ServerCrypto::ServerCrypto(const ovriddec::CipherContext& client)
    : table_{client.scramble_table},
      encrypt_keys_{invert(client.decrypt_keys)},
      decrypt_keys_{invert(client.encrypt_keys)},
      login_key_{client.login_key} {}

std::vector<std::uint8_t> ServerCrypto::c1_frame(std::span<const std::uint8_t> body) const {
  EXPECT_LE(body.size() + 2, 0xFFu);
  return framed(proto::FrameKind::C1, body);
}

std::vector<std::uint8_t> ServerCrypto::c2_frame(std::span<const std::uint8_t> body) const {
  EXPECT_LE(body.size() + 3, 0xFFFFu);
  return framed(proto::FrameKind::C2, body);
}

std::vector<std::uint8_t> ServerCrypto::c3_frame(std::span<const std::uint8_t> plain) const {
  return enciphered_frame(proto::FrameKind::C3, plain);
}

std::vector<std::uint8_t> ServerCrypto::c4_frame(std::span<const std::uint8_t> plain) const {
  return enciphered_frame(proto::FrameKind::C4, plain);
}

std::vector<std::uint8_t> ServerCrypto::enciphered_frame(proto::FrameKind kind, std::span<const std::uint8_t> plain) const {
  std::vector<std::uint8_t> padded(plain.begin(), plain.end());
  // Rounds up to whole blocks: 7 bytes become 8, 8 stay 8, 55 become 56.
  padded.resize((padded.size() + 7) / 8 * 8, 0);
  auto enciphered = encrypt_keys_.encrypt(padded);
  if (!enciphered) {
    ADD_FAILURE() << "server encipher: " << enciphered.error().debug_string();
    return {};
  }
  EXPECT_LE(enciphered->size() + proto::header_size(kind), kind == proto::FrameKind::C3 ? 0xFFu : 0xFFFFu);
  return framed(kind, *enciphered);
}

std::expected<ClientFrame, std::string> ServerCrypto::open_client_frame(std::span<const std::uint8_t> frame) const {
  if (frame.size() < 3) return std::unexpected("frame of " + std::to_string(frame.size()) + " bytes");
  const std::uint8_t lead = frame[0];
  if (lead < 0xC1 || lead > 0xC4) return std::unexpected("lead byte " + to_hex(frame.first(1)));
  // Relies on FrameKind numbering C1 to C4 as 0 to 3.
  const auto kind = static_cast<proto::FrameKind>(lead - 0xC1);
  const std::size_t header = proto::header_size(kind);
  const std::size_t total = header == 3 ? std::size_t{frame[1]} << 8 | frame[2] : frame[1];
  if (total != frame.size()) {
    return std::unexpected("length field says " + std::to_string(total) + ", frame has " + std::to_string(frame.size()));
  }
  if (kind == proto::FrameKind::C2) return std::unexpected(std::string{"the client never sends C2"});
  if (kind == proto::FrameKind::C1) {
    std::vector<std::uint8_t> whole(frame.begin(), frame.end());
    // Byte 3 is combined with the head code at index 2, so the header is cut off only afterwards.
    unscramble(table_, whole, 3, 0);
    return ClientFrame{kind, std::vector<std::uint8_t>(whole.begin() + 2, whole.end())};
  }
  auto plain = decrypt_keys_.decrypt(frame.subspan(header));
  if (!plain) return std::unexpected("decipher: " + plain.error().debug_string());
  // The shift maps an index in the plain text to its place in an unenciphered frame, where the
  // header stands instead of the one leading byte: index 2 uses table entry 3 for C3 and 4 for C4.
  unscramble(table_, *plain, 2, kind == proto::FrameKind::C3 ? 1 : 2);
  return ClientFrame{kind, std::move(*plain)};
}

std::expected<ClientFrame, std::string> ServerCrypto::read_client_frame(asio::ip::tcp::socket& socket) const {
  std::vector<std::uint8_t> frame(3);
  asio::error_code error;
  asio::read(socket, asio::buffer(frame.data(), 2), error);
  if (error) return std::unexpected("read: " + error.message());
  std::size_t header = 2;
  std::size_t total = frame[1];
  if (frame[0] == 0xC2 || frame[0] == 0xC4) {
    header = 3;
    asio::read(socket, asio::buffer(frame.data() + 2, 1), error);
    if (error) return std::unexpected("read: " + error.message());
    total = std::size_t{frame[1]} << 8 | frame[2];
  }
  // Without this check total - header would wrap around to a huge size, as with a total of 1 and a
  // header of 2.
  if (total < header) return std::unexpected("length field says " + std::to_string(total));
  frame.resize(total);
  asio::read(socket, asio::buffer(frame.data() + header, total - header), error);
  if (error) return std::unexpected("read: " + error.message());
  return open_client_frame(frame);
}

}  // namespace ovrid_client::test
