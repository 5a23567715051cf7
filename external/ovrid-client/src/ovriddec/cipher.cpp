/*
 * Encrypts and decrypts whole blocks for KeySet, turning 8 plain bytes into 11 cipher bytes and
 * back. A cipher block holds four packed 18-bit fields in nine bytes, then a size byte and a check
 * byte. Both directions reject a partial block and a zero modulus, then prepare the keys once for
 * all blocks. Decryption may hand leading blocks to an SSE2 routine and finishes with the scalar
 * code; encryption is scalar throughout.
 */
#include <algorithm>

#include "block_math.hpp"
#include "decrypt_sse2.hpp"
#include "ovrid_client/ovriddec/build_keys.hpp"
#include "ovrid_client/ovriddec/key_set.hpp"

namespace ovrid_client::ovriddec {
namespace {

using namespace block;

// Building an AnyModulus divides by the modulus, so has_zero_modulus has to be checked before this
// is constructed.
struct PreparedKeys {
  explicit PreparedKeys(const KeySet& keys)
      : m{AnyModulus{keys.moduli[0]}, AnyModulus{keys.moduli[1]}, AnyModulus{keys.moduli[2]}, AnyModulus{keys.moduli[3]}},
        k{keys.multipliers},
        x{keys.masks} {}
  AnyModulus m[4];
  std::array<std::uint32_t, 4> k;
  std::array<std::uint32_t, 4> x;
};

// One 11-byte block into 8 plain bytes; non-zero when its check byte does not match.
std::uint8_t decrypt_block(const PreparedKeys& keys, const std::uint8_t* in, std::uint8_t* out) {
  const Fields f = read_fields(in);
  const std::uint32_t u0 = from_field(f.f[0]);
  const std::uint32_t u1 = from_field(f.f[1]);
  const std::uint32_t u2 = from_field(f.f[2]);
  const std::uint32_t u3 = from_field(f.f[3]);
  const auto& x = keys.x;
  const auto& k = keys.k;
  // Undoes the chaining of encrypt_block from the back. The last field is e3 itself; its low half
  // uncovers e2 as t2, which uncovers e1 as t1 and then e0 as t0, so the order cannot change.
  const std::uint32_t t2 = low16(u3) ^ u2 ^ x[2];
  const std::uint32_t t1 = low16(t2) ^ u1 ^ x[1];
  const std::uint32_t t0 = low16(t1) ^ u0 ^ x[0];
  const std::uint64_t plain = std::uint64_t{low16(keys.m[0].mod(t0 * k[0]) ^ x[0])} |
                              std::uint64_t{low16(keys.m[1].mod(t1 * k[1]) ^ x[1] ^ t0)} << 16 |
                              std::uint64_t{low16(keys.m[2].mod(t2 * k[2]) ^ x[2] ^ t1)} << 32 |
                              std::uint64_t{low16(keys.m[3].mod(u3 * k[3]) ^ x[3] ^ t2)} << 48;
  store_le64(out, plain);
  // encrypt_block stores the XOR of the plain bytes mixed with the same seed in byte 10, so a
  // matching block cancels to 0.
  return static_cast<std::uint8_t>(xor_of_bytes(plain) ^ in[10] ^ build::check_seed);
}

void encrypt_block(const PreparedKeys& keys, const std::uint8_t* in, std::uint8_t* out) {
  const auto& x = keys.x;
  const auto& k = keys.k;
  const std::uint64_t plain = load_le64(in);
  const auto word = [plain](int i) { return static_cast<std::uint32_t>(plain >> (16 * i)) & 0xFFFF; };
  // Each remainder feeds its low half into the next word, so the four steps must run in this
  // order. The products wrap at 32 bits before the remainder is taken, as they do in
  // decrypt_block.
  const std::uint32_t e0 = keys.m[0].mod((word(0) ^ x[0]) * k[0]);
  const std::uint32_t e1 = keys.m[1].mod((word(1) ^ x[1] ^ low16(e0)) * k[1]);
  const std::uint32_t e2 = keys.m[2].mod((word(2) ^ x[2] ^ low16(e1)) * k[2]);
  const std::uint32_t e3 = keys.m[3].mod((word(3) ^ x[3] ^ low16(e2)) * k[3]);
  const std::uint64_t f0 = to_field(e0 ^ low16(e1) ^ x[0]);
  const std::uint64_t f1 = to_field(e1 ^ low16(e2) ^ x[1]);
  const std::uint64_t f2 = to_field(e2 ^ x[2] ^ low16(e3));
  const std::uint64_t f3 = to_field(e3);
  // The fields make 72 bits: three whole ones and the top ten bits of f3 fill the 64-bit word, and
  // out[8] takes the low eight. Since to_field keeps 18 bits, a remainder must be below 0x40000 to
  // survive the round trip.
  store_be64(out, f0 << 46 | f1 << 28 | f2 << 10 | f3 >> 8);
  out[8] = static_cast<std::uint8_t>(f3);
  const std::uint8_t c = xor_of_bytes(plain);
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
  std::vector<std::uint8_t> plain(input.size() / cipher_block_size * plain_block_size);
  // Blocks are independent: check them all and fail once, so the loop has no early exit and
  // several blocks are in flight.
  std::uint32_t bad = 0;
  // The offset counts cipher bytes already handled, and the scalar loop continues from there, or
  // from 0 when SSE2 cannot be used.
  std::size_t at = can_decrypt_sse2(*this) ? decrypt_sse2(*this, input, plain.data(), bad) : 0;
  const PreparedKeys keys{*this};
  for (; at < input.size(); at += cipher_block_size) {
    // Mismatches are gathered with OR, so a later good block cannot clear an earlier bad one.
    // Offset 22 in the input writes to offset 16 in the output.
    bad |= decrypt_block(keys, input.data() + at, plain.data() + at / cipher_block_size * plain_block_size);
  }
  // One bad block discards the whole result; no partly decrypted data is returned.
  if (bad != 0) return std::unexpected(CryptoError::validation_failed());
  return plain;
}

std::expected<std::vector<std::uint8_t>, CryptoError> KeySet::encrypt(std::span<const std::uint8_t> input) const {
  if (input.size() % plain_block_size != 0) {
    return std::unexpected(CryptoError::with_message(CryptoError::EncryptionFailed,
                                                     "input is not a whole number of 8-byte blocks"));
  }
  if (has_zero_modulus(*this)) return std::unexpected(zero_modulus());
  std::vector<std::uint8_t> out(input.size() / plain_block_size * cipher_block_size);
  const PreparedKeys keys{*this};
  for (std::size_t at = 0; at < input.size(); at += plain_block_size) {
    encrypt_block(keys, input.data() + at, out.data() + at / plain_block_size * cipher_block_size);
  }
  return out;
}

}  // namespace ovrid_client::ovriddec
