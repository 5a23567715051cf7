#pragma once
// The game server's side of the wire, for tests and the scripted game server: it enciphers with
// the inverse of the client's decryption keys, deciphers with the inverse of its encryption keys,
// and undoes the scramble of what the client sends. Server frames go out unscrambled.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>

#include "client_frame.hpp"
#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/scramble.hpp"

namespace ovrid_client::test {

// The key set of the other side for the same direction (same moduli and masks, inverse
// multipliers). Fails the running test for a key set that has no valid inverse.
[[nodiscard]] ovriddec::KeySet invert(const ovriddec::KeySet& keys);

// Undoes proto::xor32_scramble with the same table, first index and shift.
void unscramble(const proto::ScrambleTable& table, std::span<std::uint8_t> bytes, std::size_t first, std::size_t shift);

class ServerCrypto {
 public:
  explicit ServerCrypto(const ovriddec::CipherContext& client);

  // Server frames. `body` starts with the head code (C1/C2); `plain` with the leading byte (C3/C4)
  // and is padded with zero bytes to a multiple of 8. The body must fit the kind's length field.
  [[nodiscard]] std::vector<std::uint8_t> c1_frame(std::span<const std::uint8_t> body) const;
  [[nodiscard]] std::vector<std::uint8_t> c2_frame(std::span<const std::uint8_t> body) const;
  [[nodiscard]] std::vector<std::uint8_t> c3_frame(std::span<const std::uint8_t> plain) const;
  [[nodiscard]] std::vector<std::uint8_t> c4_frame(std::span<const std::uint8_t> plain) const;

  // One whole frame from the client, or why it is not one (a text for the test's failure message).
  [[nodiscard]] std::expected<ClientFrame, std::string> open_client_frame(std::span<const std::uint8_t> frame) const;

  // Reads one frame from the client off a blocking socket and opens it.
  [[nodiscard]] std::expected<ClientFrame, std::string> read_client_frame(asio::ip::tcp::socket& socket) const;

  // The login key, to unmask the login body.
  [[nodiscard]] const std::array<std::uint8_t, 3>& login_key() const { return login_key_; }

 private:
  [[nodiscard]] std::vector<std::uint8_t> enciphered_frame(proto::FrameKind kind, std::span<const std::uint8_t> plain) const;

  proto::ScrambleTable table_;
  ovriddec::KeySet encrypt_keys_;  // pairs with the client's decrypt_keys
  ovriddec::KeySet decrypt_keys_;  // pairs with the client's encrypt_keys
  std::array<std::uint8_t, 3> login_key_;
};

}  // namespace ovrid_client::test
