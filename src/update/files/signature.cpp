/*
 * Rebuilds the release message from the offer and platform and accepts it once one key verifies
 * the detached signature; if libsodium cannot start, the answer is false.
 */
#include "update/files/signature.hpp"

#include <sodium/core.h>
#include <sodium/crypto_sign.h>

namespace ovrid_gui::update::files {

bool verify_signature(std::span<const PublicKey> keys, const UpdateOffer& offer, std::string_view platform) {
  if (sodium_init() < 0) return false;
  const auto message = build_release_message(offer, platform);
  for (const PublicKey& key : keys) {
    if (crypto_sign_verify_detached(offer.sig.data(), message.data(), message.size(), key.data()) == 0) return true;
  }
  return false;
}

}  // namespace ovrid_gui::update::files
