#pragma once
// The protocol's key material, fixed for the life of the program and shared read-only by a
// connection's reader and every writer. Never log any of it.

#include <array>
#include <cstdint>
#include <memory>

#include "ovrid_client/ovriddec/key_set.hpp"

namespace ovrid_client::ovriddec {

struct CipherContext {
  std::array<std::uint8_t, 32> scramble_table{};
  KeySet decrypt_keys;  // for C3/C4 bodies from the server
  KeySet encrypt_keys;  // for C3/C4 bodies to the server
  std::array<std::uint8_t, 3> login_key{};
  std::array<std::uint8_t, 16> client_serial{};  // ASCII lower-case letters and digits
};

// The context of this build's key file; the login key is put together from its pieces here, at
// run time.
[[nodiscard]] std::shared_ptr<const CipherContext> make_cipher_context();

}  // namespace ovrid_client::ovriddec
