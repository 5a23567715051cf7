#include "ovrid_client/ovriddec/cipher_context.hpp"

#include "ovrid_client/ovriddec/build_keys.hpp"

namespace ovrid_client::ovriddec {

static_assert(is_valid_key_set(key_set_from_bytes(build::decrypt_keys)), "decrypt_keys of the key file are not valid");
static_assert(is_valid_key_set(key_set_from_bytes(build::encrypt_keys)), "encrypt_keys of the key file are not valid");
static_assert(
    [] {
      for (std::uint8_t c : build::client_serial) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
      }
      return true;
    }(),
    "client_serial of the key file must be lower-case ASCII letters and digits");

std::shared_ptr<const CipherContext> make_cipher_context() {
  auto context = std::make_shared<CipherContext>();
  context->scramble_table = build::scramble_table;
  context->decrypt_keys = key_set_from_bytes(build::decrypt_keys);
  context->encrypt_keys = key_set_from_bytes(build::encrypt_keys);
  for (std::size_t i = 0; i < context->login_key.size(); ++i) {
    context->login_key[i] = static_cast<std::uint8_t>(build::login_key_a[i] ^ build::login_key_b[i]);
  }
  context->client_serial = build::client_serial;
  return context;
}

}  // namespace ovrid_client::ovriddec
