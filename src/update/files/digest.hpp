#pragma once
// SHA-256 of the updater's files, read in 65,536-byte chunks with one buffer per call.

#include <array>
#include <cstdint>
#include <span>

#include <sodium/crypto_hash_sha256.h>

#include "update/files/file.hpp"

namespace ovrid_gui::update::files {

using Digest = std::array<std::uint8_t, 32>;

// Bytes per read of hashing and decompression.
inline constexpr std::size_t chunk_bytes = 65'536;

// A running SHA-256.
class Sha256 {
 public:
  Sha256();
  void add(std::span<const std::uint8_t> bytes);
  [[nodiscard]] Digest finish();

 private:
  crypto_hash_sha256_state state_{};
};

// The SHA-256 of a whole open file, whatever its position.
[[nodiscard]] IoResult<Digest> sha256_file(File& file);

}  // namespace ovrid_gui::update::files
