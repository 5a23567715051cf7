#include "update/files/digest.hpp"

#include <vector>

#include <sodium/core.h>

namespace ovrid_gui::update::files {

Sha256::Sha256() {
  // Idempotent and thread-safe; it picks the fastest implementation for this processor, and
  // hashing works the same without it.
  [[maybe_unused]] const int initialised = sodium_init();
  crypto_hash_sha256_init(&state_);
}

void Sha256::add(std::span<const std::uint8_t> bytes) { crypto_hash_sha256_update(&state_, bytes.data(), bytes.size()); }

Digest Sha256::finish() {
  Digest digest{};
  crypto_hash_sha256_final(&state_, digest.data());
  return digest;
}

IoResult<Digest> sha256_file(File& file) {
  std::vector<std::uint8_t> buffer(chunk_bytes);
  Sha256 hash;
  for (std::uint64_t offset = 0;;) {
    const auto got = file.read_at(offset, buffer);
    if (!got) return std::unexpected(got.error());
    if (*got == 0) return hash.finish();
    hash.add(std::span(buffer).first(*got));
    offset += *got;
  }
}

}  // namespace ovrid_gui::update::files
