#include <algorithm>

#include "ovrid_client/ovriddec/build_keys.hpp"
#include "ovrid_client/ovriddec/key_set.hpp"

namespace ovrid_client::ovriddec {
namespace {

__extension__ using u128 = unsigned __int128;

// x mod d for any 32-bit x by two multiplications (Lemire's fastmod); a division per value would
// cost more than the rest of a block.
class Reducer {
 public:
  explicit Reducer(std::uint32_t d) : magic_{~std::uint64_t{0} / d + 1}, d_{d} {}
  [[nodiscard]] std::uint32_t mod(std::uint32_t x) const {
    const std::uint64_t low = magic_ * x;
    return static_cast<std::uint32_t>((static_cast<u128>(low) * d_) >> 64);
  }

 private:
  std::uint64_t magic_;
  std::uint32_t d_;
};

struct PreparedKeys {
  explicit PreparedKeys(const KeySet& keys)
      : m{Reducer{keys.moduli[0]}, Reducer{keys.moduli[1]}, Reducer{keys.moduli[2]}, Reducer{keys.moduli[3]}},
        k{keys.multipliers},
        x{keys.masks} {}
  Reducer m[4];
  std::array<std::uint32_t, 4> k;
  std::array<std::uint32_t, 4> x;
};

constexpr std::uint32_t low16(std::uint32_t v) { return v & 0xFFFF; }

std::uint32_t load_u16(const std::uint8_t* p) { return p[0] | static_cast<std::uint32_t>(p[1]) << 8; }

void store_u16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint64_t load_be64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = v << 8 | p[i];
  return v;
}

void store_be64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 7; i >= 0; --i, v >>= 8) p[i] = static_cast<std::uint8_t>(v);
}

// A value's 18 bits as they lie in a block: lowest byte, second byte, then bits 17 and 16.
constexpr std::uint32_t to_field(std::uint32_t s) {
  return (s & 0xFF) << 10 | ((s >> 8) & 0xFF) << 2 | ((s >> 17) & 1) << 1 | ((s >> 16) & 1);
}

constexpr std::uint32_t from_field(std::uint32_t f) {
  return ((f >> 10) & 0xFF) | ((f >> 2) & 0xFF) << 8 | ((f >> 1) & 1) << 17 | (f & 1) << 16;
}

std::uint8_t xor_of(const std::uint8_t* p) {
  std::uint8_t c = 0;
  for (int i = 0; i < 8; ++i) c ^= p[i];
  return c;
}

// One 11-byte block into 8 plain bytes; false when its check byte does not match.
bool decrypt_block(const PreparedKeys& keys, const std::uint8_t* in, std::uint8_t* out) {
  const std::uint64_t hi = load_be64(in);
  const std::uint32_t u0 = from_field(static_cast<std::uint32_t>(hi >> 46) & 0x3FFFF);
  const std::uint32_t u1 = from_field(static_cast<std::uint32_t>(hi >> 28) & 0x3FFFF);
  const std::uint32_t u2 = from_field(static_cast<std::uint32_t>(hi >> 10) & 0x3FFFF);
  const std::uint32_t u3 = from_field(static_cast<std::uint32_t>(hi & 0x3FF) << 8 | in[8]);
  const auto& x = keys.x;
  const auto& k = keys.k;
  const std::uint32_t t2 = low16(u3) ^ u2 ^ x[2];
  const std::uint32_t t1 = low16(t2) ^ u1 ^ x[1];
  const std::uint32_t t0 = low16(t1) ^ u0 ^ x[0];
  store_u16(out + 0, keys.m[0].mod(t0 * k[0]) ^ x[0]);
  store_u16(out + 2, keys.m[1].mod(t1 * k[1]) ^ x[1] ^ t0);
  store_u16(out + 4, keys.m[2].mod(t2 * k[2]) ^ x[2] ^ t1);
  store_u16(out + 6, keys.m[3].mod(u3 * k[3]) ^ x[3] ^ t2);
  return (xor_of(out) ^ in[10]) == build::check_seed;
}

void encrypt_block(const PreparedKeys& keys, const std::uint8_t* in, std::uint8_t* out) {
  const auto& x = keys.x;
  const auto& k = keys.k;
  const std::uint32_t e0 = keys.m[0].mod((load_u16(in + 0) ^ x[0]) * k[0]);
  const std::uint32_t e1 = keys.m[1].mod((load_u16(in + 2) ^ x[1] ^ low16(e0)) * k[1]);
  const std::uint32_t e2 = keys.m[2].mod((load_u16(in + 4) ^ x[2] ^ low16(e1)) * k[2]);
  const std::uint32_t e3 = keys.m[3].mod((load_u16(in + 6) ^ x[3] ^ low16(e2)) * k[3]);
  const std::uint64_t f0 = to_field(e0 ^ low16(e1) ^ x[0]);
  const std::uint64_t f1 = to_field(e1 ^ low16(e2) ^ x[1]);
  const std::uint64_t f2 = to_field(e2 ^ x[2] ^ low16(e3));
  const std::uint64_t f3 = to_field(e3);
  store_be64(out, f0 << 46 | f1 << 28 | f2 << 10 | f3 >> 8);
  out[8] = static_cast<std::uint8_t>(f3);
  const std::uint8_t c = xor_of(in);
  out[9] = static_cast<std::uint8_t>(plain_block_size ^ c ^ build::size_mask);
  out[10] = static_cast<std::uint8_t>(c ^ build::check_seed);
}

bool has_zero_modulus(const KeySet& keys) {
  return std::find(keys.moduli.begin(), keys.moduli.end(), 0u) != keys.moduli.end();
}

CryptoError zero_modulus() { return CryptoError::with_message(CryptoError::InvalidKey, "a modulus is zero"); }

}  // namespace

std::expected<std::vector<std::uint8_t>, CryptoError> KeySet::decrypt(std::span<const std::uint8_t> input) const {
  if (const std::size_t left_over = input.size() % cipher_block_size; left_over != 0) {
    return std::unexpected(CryptoError::invalid_length(cipher_block_size, left_over));
  }
  if (has_zero_modulus(*this)) return std::unexpected(zero_modulus());
  const std::size_t blocks = input.size() / cipher_block_size;
  std::vector<std::uint8_t> plain(blocks * plain_block_size);
  const PreparedKeys keys{*this};
  bool valid = true;
  // Blocks are independent: check them all and fail once, so the loop has no early exit.
  for (std::size_t b = 0; b < blocks; ++b) {
    valid &= decrypt_block(keys, input.data() + b * cipher_block_size, plain.data() + b * plain_block_size);
  }
  if (!valid) return std::unexpected(CryptoError::validation_failed());
  return plain;
}

std::expected<std::vector<std::uint8_t>, CryptoError> KeySet::encrypt(std::span<const std::uint8_t> input) const {
  if (input.size() % plain_block_size != 0) {
    return std::unexpected(CryptoError::with_message(CryptoError::EncryptionFailed,
                                                     "input is not a whole number of 8-byte blocks"));
  }
  if (has_zero_modulus(*this)) return std::unexpected(zero_modulus());
  const std::size_t blocks = input.size() / plain_block_size;
  std::vector<std::uint8_t> out(blocks * cipher_block_size);
  const PreparedKeys keys{*this};
  for (std::size_t b = 0; b < blocks; ++b) {
    encrypt_block(keys, input.data() + b * plain_block_size, out.data() + b * cipher_block_size);
  }
  return out;
}

}  // namespace ovrid_client::ovriddec
