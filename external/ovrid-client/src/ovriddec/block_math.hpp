#pragma once
// Pieces of the block cipher shared by its scalar and vector paths.

#include <bit>
#include <cstdint>
#include <cstring>

namespace ovrid_client::ovriddec::block {

__extension__ using u128 = unsigned __int128;

// The vector path's Barrett reduction holds for moduli in this range (valid key sets lie in it);
// above it a remainder could pass 2^31 and fool the signed compare that corrects it.
inline constexpr std::uint32_t smallest_wide_modulus = 0x10000;
inline constexpr std::uint32_t largest_wide_modulus = 0x40000000;

// x mod d for any 32-bit x and d by two multiplications (Lemire's fastmod); a division per value
// would cost more than the rest of a block.
class AnyModulus {
 public:
  explicit AnyModulus(std::uint32_t d) : magic_{~std::uint64_t{0} / d + 1}, d_{d} {}
  [[nodiscard]] std::uint32_t mod(std::uint32_t x) const {
    const std::uint64_t low = magic_ * x;
    return static_cast<std::uint32_t>((static_cast<u128>(low) * d_) >> 64);
  }

 private:
  std::uint64_t magic_;
  std::uint32_t d_;
};

constexpr std::uint32_t low16(std::uint32_t v) { return v & 0xFFFF; }

// Eight bytes as one integer: single byte moves would cost more than the arithmetic.
inline std::uint64_t load_le64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = std::byteswap(v);
  return v;
}

inline void store_le64(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = std::byteswap(v);
  std::memcpy(p, &v, sizeof v);
}

inline std::uint64_t load_be64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = std::byteswap(v);
  return v;
}

inline void store_be64(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) v = std::byteswap(v);
  std::memcpy(p, &v, sizeof v);
}

// The four 18-bit fields of a block's first 9 bytes, in block order.
struct Fields {
  std::uint32_t f[4];
};

inline Fields read_fields(const std::uint8_t* block) {
  const std::uint64_t hi = load_be64(block);
  return {{static_cast<std::uint32_t>(hi >> 46) & 0x3FFFF, static_cast<std::uint32_t>(hi >> 28) & 0x3FFFF,
           static_cast<std::uint32_t>(hi >> 10) & 0x3FFFF, static_cast<std::uint32_t>(hi & 0x3FF) << 8 | block[8]}};
}

// A value's 18 bits as they lie in a block: lowest byte, second byte, then bits 17 and 16.
constexpr std::uint32_t to_field(std::uint32_t s) {
  return std::uint32_t{std::byteswap(static_cast<std::uint16_t>(s))} << 2 | ((s >> 16) & 3);
}

constexpr std::uint32_t from_field(std::uint32_t f) {
  return std::uint32_t{std::byteswap(static_cast<std::uint16_t>(f >> 2))} | (f & 3) << 16;
}

// The XOR of the eight bytes of a word.
constexpr std::uint8_t xor_of_bytes(std::uint64_t v) {
  v ^= v >> 32;
  v ^= v >> 16;
  v ^= v >> 8;
  return static_cast<std::uint8_t>(v);
}

}  // namespace ovrid_client::ovriddec::block
