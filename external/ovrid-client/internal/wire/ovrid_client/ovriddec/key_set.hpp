#pragma once
// One direction's key of the block cipher that enciphers C3 and C4 bodies: every 8 plain bytes
// become an 11-byte block of four 18-bit values, a size byte and a check byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/ovriddec/crypto_error.hpp"

namespace ovrid_client::ovriddec {

inline constexpr std::size_t plain_block_size = 8;
inline constexpr std::size_t cipher_block_size = 11;

struct KeySet {
  std::array<std::uint32_t, 4> moduli{};
  std::array<std::uint32_t, 4> multipliers{};
  std::array<std::uint32_t, 4> masks{};

  // The plain bytes of a whole number of 11-byte blocks. The length is checked before the first
  // block, so a bad length wins over a bad check byte.
  [[nodiscard]] std::expected<std::vector<std::uint8_t>, CryptoError> decrypt(
      std::span<const std::uint8_t> input) const;
  // 11 bytes per 8; the input length must be a multiple of 8 (callers pad with zero bytes).
  [[nodiscard]] std::expected<std::vector<std::uint8_t>, CryptoError> encrypt(
      std::span<const std::uint8_t> input) const;

  friend bool operator==(const KeySet&, const KeySet&) = default;
};

// 48 bytes: moduli, multipliers, masks, each a little-endian u32.
[[nodiscard]] constexpr KeySet key_set_from_bytes(std::span<const std::uint8_t, 48> bytes) {
  KeySet keys;
  const auto word = [&](std::size_t i) {
    return static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
  };
  for (std::size_t k = 0; k < 4; ++k) {
    keys.moduli[k] = word(k);
    keys.multipliers[k] = word(4 + k);
    keys.masks[k] = word(8 + k);
  }
  return keys;
}

[[nodiscard]] constexpr std::array<std::uint8_t, 48> key_set_to_bytes(const KeySet& keys) {
  std::array<std::uint8_t, 48> bytes{};
  const auto put = [&](std::size_t i, std::uint32_t value) {
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(value >> (8 * b));
  };
  for (std::size_t k = 0; k < 4; ++k) {
    put(k, keys.moduli[k]);
    put(4 + k, keys.multipliers[k]);
    put(8 + k, keys.masks[k]);
  }
  return bytes;
}

// The inverse of `multiplier` modulo `modulus`, when one exists.
[[nodiscard]] constexpr std::optional<std::uint32_t> inverse_modulo(std::uint32_t multiplier, std::uint32_t modulus) {
  if (modulus < 2) return std::nullopt;
  std::int64_t r0 = modulus, r1 = multiplier % modulus, t0 = 0, t1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    std::int64_t next = r0 - q * r1;
    r0 = r1, r1 = next;
    next = t0 - q * t1;
    t0 = t1, t1 = next;
  }
  if (r0 != 1) return std::nullopt;
  return static_cast<std::uint32_t>(t0 < 0 ? t0 + modulus : t0);
}

// A key set whose blocks survive the trip: every modulus above any 16-bit word and within 18
// bits, 16-bit masks, and a multiplier whose inverse exists and neither of which lets a product
// of a value below the modulus leave 32 bits. Then the inverse set (below) is valid as well.
[[nodiscard]] constexpr bool is_valid_key_set(const KeySet& keys) {
  for (std::size_t k = 0; k < 4; ++k) {
    const std::uint64_t m = keys.moduli[k];
    const std::uint64_t multiplier = keys.multipliers[k];
    if (m <= 0xFFFF || m > (1u << 18) || keys.masks[k] > 0xFFFF || multiplier == 0 || multiplier >= m) return false;
    const auto inverse = inverse_modulo(keys.multipliers[k], keys.moduli[k]);
    if (!inverse) return false;
    if ((m - 1) * multiplier > 0xFFFFFFFFu || (m - 1) * *inverse > 0xFFFFFFFFu) return false;
  }
  return true;
}

// The other side's key set for the same direction: same moduli and masks, inverse multipliers.
// Deciphering with it undoes enciphering with `keys`, and the reverse.
[[nodiscard]] constexpr std::optional<KeySet> inverse_key_set(const KeySet& keys) {
  if (!is_valid_key_set(keys)) return std::nullopt;
  KeySet other = keys;
  for (std::size_t k = 0; k < 4; ++k) other.multipliers[k] = *inverse_modulo(keys.multipliers[k], keys.moduli[k]);
  return other;
}

}  // namespace ovrid_client::ovriddec
