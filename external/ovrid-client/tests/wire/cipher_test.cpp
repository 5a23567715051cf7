/*
 * Tests a block cipher that turns 8 plain bytes into 11 enciphered ones, together with its bit
 * copying, error texts and key set checks. The fixture derives the server's key sets by inverting
 * the client's, so data enciphered by one side can be opened by the other. Slow reference versions
 * of both directions, built on copy_bits and plain remainders, are then compared with the real
 * ones on random and extreme blocks. Their check constant is read from the cipher's own output for
 * a zero block.
 */
#include <gtest/gtest.h>

#include <random>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/ovriddec/copy_bits.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::ovriddec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The standard fixes the output of mt19937 for a given seed, so a failing case repeats with the
// same bytes everywhere.
Bytes random_bytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 random{seed};
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

class Cipher : public testing::Test {
 protected:
  // Must stay declared before the two server key sets: members are initialised in declaration
  // order and both initialisers read through this pointer.
  std::shared_ptr<const CipherContext> context = make_cipher_context();
  // What the server uses: the inverse of each of the client's sets.
  KeySet server_encrypt = test::invert(context->decrypt_keys);
  KeySet server_decrypt = test::invert(context->encrypt_keys);
};

TEST_F(Cipher, RoundTripsThroughTheInverseKeySets) {
  // 5958 blocks are one more than the largest C4 frame can hold. Neither 23 nor 5958 is a multiple
  // of four, so 3 and 2 blocks are left over after groups of four.
  for (std::size_t blocks : {1u, 2u, 23u, 5958u}) {
    const Bytes plain = random_bytes(blocks * 8, static_cast<std::uint32_t>(blocks));
    const auto to_server = context->encrypt_keys.encrypt(plain);
    ASSERT_TRUE(to_server);
    ASSERT_EQ(to_server->size(), blocks * 11);
    EXPECT_EQ(server_decrypt.decrypt(*to_server), plain);

    const auto from_server = server_encrypt.encrypt(plain);
    ASSERT_TRUE(from_server);
    EXPECT_EQ(context->decrypt_keys.decrypt(*from_server), plain);
  }
  // Extreme words pass too.
  const Bytes edges{0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(context->decrypt_keys.decrypt(*server_encrypt.encrypt(edges)), edges);
}

// Empty input is valid in both directions. The error carries the remainder, not the whole length:
// 23 bytes are two blocks of 11 and 1 over, so the actual length reported is 1. Enciphering
// refuses 9 bytes because it takes whole 8-byte blocks and does not pad.
TEST_F(Cipher, LengthsAndLengthErrors) {
  EXPECT_EQ(context->encrypt_keys.encrypt(Bytes{})->size(), 0u);
  EXPECT_EQ(context->encrypt_keys.encrypt(Bytes(16))->size(), 22u);
  EXPECT_EQ(context->decrypt_keys.decrypt(Bytes{})->size(), 0u);
  EXPECT_EQ(context->decrypt_keys.decrypt(*server_encrypt.encrypt(Bytes(16)))->size(), 16u);
  EXPECT_EQ(context->decrypt_keys.decrypt(Bytes(23)).error(), CryptoError::invalid_length(11, 1));
  EXPECT_EQ(context->decrypt_keys.decrypt(Bytes(5)).error(), CryptoError::invalid_length(11, 5));
  EXPECT_EQ(context->encrypt_keys.encrypt(Bytes(9)).error(), CryptoError::EncryptionFailed);
}

TEST_F(Cipher, LengthIsCheckedBeforeAnyBlock) {
  auto bytes = *server_encrypt.encrypt(Bytes(8));
  bytes[10] ^= 0xFF;  // a bad check byte in the first block
  // Now 12 bytes with two faults, one over a whole block and a wrong check byte; the length error
  // has to win.
  bytes.push_back(0);
  EXPECT_EQ(context->decrypt_keys.decrypt(bytes).error(), CryptoError::invalid_length(11, 1));
}

TEST_F(Cipher, EveryFlippedCheckBitFails) {
  const auto block = *server_encrypt.encrypt(random_bytes(8, 7));
  for (int bit = 0; bit < 8; ++bit) {
    auto bad = block;
    bad[10] ^= static_cast<std::uint8_t>(1 << bit);
    EXPECT_EQ(context->decrypt_keys.decrypt(bad).error(), CryptoError::validation_failed()) << bit;
  }
  // A bad block anywhere fails the whole body.
  auto body = *server_encrypt.encrypt(random_bytes(64, 8));
  // Byte 87, the check byte of the eighth and last block: seven good blocks before it must not
  // yield partial output.
  body[7 * 11 + 10] ^= 0x80;
  EXPECT_FALSE(context->decrypt_keys.decrypt(body));
}

TEST_F(Cipher, ZeroModulusIsRefusedNotDividedBy) {
  KeySet broken = context->decrypt_keys;
  broken.moduli[2] = 0;
  EXPECT_EQ(broken.decrypt(Bytes(11)).error(), CryptoError::InvalidKey);
  EXPECT_EQ(broken.encrypt(Bytes(8)).error(), CryptoError::InvalidKey);
}

// Enciphering written out step by step as the block is described (plain % and copy_bits runs),
// to hold the shift-and-multiply version to it.
Bytes reference_encrypt(const KeySet& keys, const Bytes& plain, std::uint8_t check_seed, std::uint8_t size_mask) {
  Bytes out;
  // Needs a length that is a multiple of 8, since the words are read without a bounds check.
  for (std::size_t at = 0; at < plain.size(); at += 8) {
    std::uint32_t w[4], e[4], s[4];
    for (int k = 0; k < 4; ++k) w[k] = plain[at + 2 * k] | plain[at + 2 * k + 1] << 8;
    // Starts at zero for each block, so blocks do not depend on one another.
    std::uint32_t chain = 0;
    for (int k = 0; k < 4; ++k) {
      // The chain carries the low 16 bits of the previous remainder, taken before the mixing
      // below. The product is unsigned 32-bit and wraps on overflow.
      const std::uint32_t product = (w[k] ^ keys.masks[k] ^ chain) * keys.multipliers[k];
      e[k] = product % keys.moduli[k];
      chain = e[k] & 0xFFFF;
    }
    // Each of the first three values is mixed with its still unmixed successor, while the last
    // stays as it is. That gives deciphering a place to start: it reads the fourth value and works
    // back to the first.
    s[0] = e[0] ^ (e[1] & 0xFFFF) ^ keys.masks[0];
    s[1] = e[1] ^ (e[2] & 0xFFFF) ^ keys.masks[1];
    s[2] = e[2] ^ keys.masks[2] ^ (e[3] & 0xFFFF);
    s[3] = e[3];
    Bytes block(11, 0);
    std::size_t bit = 0;
    // Packs 18 bits of each value, 72 bits in all, into bytes 0 to 8. Bits are counted from the
    // top of each byte, so source bits 22 and 23 are value bits 17 and 16. The second value
    // therefore starts at bit 18, inside byte 2, which works because copy_bits ORs into a zeroed
    // block.
    for (int k = 0; k < 4; ++k) {
      const std::array<std::uint8_t, 4> le{static_cast<std::uint8_t>(s[k]), static_cast<std::uint8_t>(s[k] >> 8),
                                           static_cast<std::uint8_t>(s[k] >> 16), static_cast<std::uint8_t>(s[k] >> 24)};
      bit = copy_bits(block, bit, le, 0, 8);
      bit = copy_bits(block, bit, le, 8, 8);
      bit = copy_bits(block, bit, le, 22, 2);
    }
    // Both trailing bytes depend on the XOR of the eight plain bytes, not on the enciphered ones,
    // so they can be checked only after deciphering.
    std::uint8_t c = 0;
    for (int i = 0; i < 8; ++i) c ^= plain[at + i];
    block[9] = static_cast<std::uint8_t>(8 ^ c ^ size_mask);
    block[10] = static_cast<std::uint8_t>(c ^ check_seed);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

TEST_F(Cipher, MatchesTheStepByStepDescription) {
  // A zero block shows the two constants: its check byte is check_seed, its size byte 8 ^ size_mask.
  const Bytes zero_block = *context->encrypt_keys.encrypt(Bytes(8));
  // For zero input the XOR is 0, which leaves byte 10 as the bare seed and byte 9 as 8 ^
  // size_mask. The comparison thus holds for whatever constants the cipher uses, provided both key
  // sets share them.
  const std::uint8_t check_seed = zero_block[10];
  const std::uint8_t size_mask = zero_block[9] ^ 8;
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    // Two blocks, so that a chain wrongly carried from the first into the second would show.
    const Bytes plain = random_bytes(16, seed);
    EXPECT_EQ(context->encrypt_keys.encrypt(plain), reference_encrypt(context->encrypt_keys, plain, check_seed, size_mask));
    EXPECT_EQ(server_encrypt.encrypt(plain), reference_encrypt(server_encrypt, plain, check_seed, size_mask));
  }
}

// Deciphering written out step by step, for any block: reads the values through copy_bits and
// does plain 32-bit arithmetic with %.
Bytes reference_decrypt(const KeySet& keys, const Bytes& body) {
  // Reads neither byte 9 nor byte 10 and reports no errors; the body must be whole blocks of 11
  // bytes.
  Bytes out;
  for (std::size_t at = 0; at < body.size(); at += 11) {
    const std::span<const std::uint8_t> block{body.data() + at, 11};
    std::uint32_t u[4];
    for (int k = 0; k < 4; ++k) {
      std::array<std::uint8_t, 4> le{};
      // Value k starts at bit 18 * k; the fourth begins at bit 54 and ends at bit 71. Only two
      // bits land in le[2], so u[k] is at most 0x3FFFF.
      copy_bits(le, 0, block, 18 * k, 8);
      copy_bits(le, 8, block, 18 * k + 8, 8);
      copy_bits(le, 22, block, 18 * k + 16, 2);
      u[k] = le[0] | le[1] << 8 | le[2] << 16;
    }
    const auto& m = keys.moduli;
    const auto& k = keys.multipliers;
    const auto& x = keys.masks;
    // Undoes the mixing from the back: each step needs the low 16 bits of the value recovered just
    // before it, so the order t2, t1, t0 cannot change.
    const std::uint32_t t2 = (u[3] & 0xFFFF) ^ u[2] ^ x[2];
    const std::uint32_t t1 = (t2 & 0xFFFF) ^ u[1] ^ x[1];
    const std::uint32_t t0 = (t1 & 0xFFFF) ^ u[0] ^ x[0];
    // XORing with the preceding t removes the chain. Bits above 15 may remain in these words, but
    // only the low two bytes are written out.
    const std::uint32_t o[4] = {((t0 * k[0]) % m[0]) ^ x[0], ((t1 * k[1]) % m[1]) ^ x[1] ^ t0,
                                ((t2 * k[2]) % m[2]) ^ x[2] ^ t1, ((u[3] * k[3]) % m[3]) ^ x[3] ^ t2};
    for (std::uint32_t word : o) {
      out.push_back(static_cast<std::uint8_t>(word));
      out.push_back(static_cast<std::uint8_t>(word >> 8));
    }
  }
  return out;
}

// Random blocks whose check bytes are set to pass, so any field values reach the arithmetic.
Bytes passing_garbage(const KeySet& keys, std::size_t blocks, std::uint8_t check_seed, std::uint32_t seed) {
  Bytes body = random_bytes(blocks * 11, seed);
  // The check byte can be patched afterwards because reference_decrypt never reads it, so the
  // plain bytes it must match stay the same. Byte 9 keeps its random value.
  const Bytes plain = reference_decrypt(keys, body);
  for (std::size_t b = 0; b < blocks; ++b) {
    std::uint8_t c = 0;
    for (int i = 0; i < 8; ++i) c ^= plain[b * 8 + i];
    body[b * 11 + 10] = static_cast<std::uint8_t>(c ^ check_seed);
  }
  return body;
}

TEST_F(Cipher, DecipheringMatchesTheStepByStepDescriptionForAnyBlock) {
  const std::uint8_t check_seed = (*context->encrypt_keys.encrypt(Bytes(8)))[10];
  KeySet small = context->decrypt_keys;  // moduli outside the usual range take the general path
  small.moduli = {1000, 7, 0xFFFF, 0x7FFFFFFF};
  KeySet large_masks = context->decrypt_keys;  // 32-bit masks: the products wrap
  large_masks.masks = {0xFFFF0000, 0x12345678, 0x80000001, 0xFFFFFFFF};
  for (const KeySet& keys : {context->decrypt_keys, small, large_masks}) {
    // One and 3 blocks are fewer than the four the vector path handles together, 4 and 64 are
    // whole groups, and 9 leaves one block over.
    for (std::size_t blocks : {1u, 3u, 4u, 9u, 64u}) {
      const Bytes body = passing_garbage(keys, blocks, check_seed, static_cast<std::uint32_t>(blocks * 31));
      EXPECT_EQ(keys.decrypt(body), reference_decrypt(keys, body)) << blocks << " blocks";
    }
  }
  // A product that is an exact multiple of its modulus: t0 = M0 (fields chosen so t2 = t1 = 0).
  const KeySet& keys = context->decrypt_keys;
  Bytes exact(4 * 11, 0);
  for (std::size_t b = 0; b < 4; ++b) {
    // With the last field 0, t2 = x2 ^ x2 = 0, then t1 = x1 ^ x1 = 0, and t0 = M0 ^ x0 ^ x0 = M0.
    // The remainder must come out as 0; a multiply-and-shift quotient that is one too small would
    // leave M0 instead.
    const std::uint32_t values[4] = {keys.moduli[0] ^ keys.masks[0], keys.masks[1], keys.masks[2], 0};
    // 88 bits are the 11 bytes of a block; the loop fills the first 72 and leaves the trailing
    // bytes at zero.
    std::size_t bit = b * 88;
    for (std::uint32_t v : values) {
      const std::array<std::uint8_t, 4> le{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                           static_cast<std::uint8_t>(v >> 16), 0};
      bit = copy_bits(exact, bit, le, 0, 8);
      bit = copy_bits(exact, bit, le, 8, 8);
      bit = copy_bits(exact, bit, le, 22, 2);
    }
    const Bytes plain = reference_decrypt(keys, Bytes(exact.begin() + b * 11, exact.begin() + b * 11 + 11));
    std::uint8_t c = 0;
    for (std::uint8_t p : plain) c ^= p;
    exact[b * 11 + 10] = static_cast<std::uint8_t>(c ^ check_seed);
  }
  EXPECT_EQ(keys.decrypt(exact), reference_decrypt(keys, exact));
  // The vector path's lanes fail alone: a bad check in any of four blocks fails the body.
  for (std::size_t bad_block = 0; bad_block < 5; ++bad_block) {
    Bytes body = passing_garbage(context->decrypt_keys, 5, check_seed, 99);
    body[bad_block * 11 + 10] ^= 0x10;
    EXPECT_EQ(context->decrypt_keys.decrypt(body).error(), CryptoError::validation_failed()) << bad_block;
  }
}

TEST(CopyBits, MovesOnlyTheRun) {
  // 0x00030000 little-endian: value bits 17 and 16 set, at source bits 22 and 23.
  const std::array<std::uint8_t, 4> value{0x00, 0x00, 0x03, 0x00};
  std::array<std::uint8_t, 2> out{};
  // The return value is the destination position after the run, 3 + 2 = 5, which lets callers
  // chain copies.
  EXPECT_EQ(copy_bits(out, 3, value, 22, 2), 5u);
  EXPECT_EQ(out[0], 0b0001'1000);

  const std::array<std::uint8_t, 2> ones{0xFF, 0xFF};
  std::array<std::uint8_t, 2> dest{0x00, 0x00};
  // Destination bits 6 to 9 are the two lowest bits of the first byte and the two highest of the
  // second.
  EXPECT_EQ(copy_bits(dest, 6, ones, 1, 4), 10u);  // across a byte edge
  EXPECT_EQ(dest[0], 0b0000'0011);
  EXPECT_EQ(dest[1], 0b1100'0000);

  std::array<std::uint8_t, 1> kept{0b1000'0001};  // OR keeps what was there
  copy_bits(kept, 2, ones, 0, 2);
  EXPECT_EQ(kept[0], 0b1011'0001);
}

TEST(CryptoError, DebugAndDisplayForms) {
  // The debug form escapes quotes and newlines in the message, while the display form prints them
  // as they are; the InvalidKey case holds both.
  struct Case { CryptoError error; std::string debug; std::string display; };
  const Case cases[] = {
      {CryptoError::invalid_length(11, 1), "InvalidLength { expected: 11, actual: 1 }",
       "Invalid data length: expected 11, got 1"},
      {CryptoError::validation_failed(), "DecryptionFailed { message: \"Validation failed during C3 decryption\" }",
       "Decryption failed: Validation failed during C3 decryption"},
      {CryptoError::with_message(CryptoError::InvalidKey, "a \"b\"\n"), "InvalidKey { message: \"a \\\"b\\\"\\n\" }",
       "Invalid key data: a \"b\"\n"},
      {CryptoError::with_message(CryptoError::EncryptionFailed, "e"), "EncryptionFailed { message: \"e\" }",
       "Encryption failed: e"},
      {CryptoError::with_message(CryptoError::BufferError, "b"), "BufferError { message: \"b\" }",
       "Buffer operation failed: b"},
      {CryptoError::with_message(CryptoError::Generic, "g"), "Generic { message: \"g\" }", "Error: g"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.debug_string(), c.debug);
    EXPECT_EQ(c.error.to_string(), c.display);
  }
  const auto io = CryptoError::io_error(std::make_error_code(std::errc::connection_reset));
  // The system's text for the error differs between platforms, so only the prefix is fixed here
  // and the display form is compared with the library's own message.
  EXPECT_TRUE(io.debug_string().starts_with("IoError(")) << io.debug_string();
  EXPECT_EQ(io.to_string(), "IO error: " + std::make_error_code(std::errc::connection_reset).message());
}

TEST(KeySets, ValidityAndInverse) {
  const auto context = make_cipher_context();
  for (const KeySet& keys : {context->decrypt_keys, context->encrypt_keys}) {
    EXPECT_TRUE(is_valid_key_set(keys));
    const auto inverse = inverse_key_set(keys);
    ASSERT_TRUE(inverse);
    EXPECT_TRUE(is_valid_key_set(*inverse));
    // Inverting twice must give back the same set, which is what lets client and server derive
    // their keys from one another.
    EXPECT_EQ(inverse_key_set(*inverse), keys);
    EXPECT_EQ(key_set_from_bytes(key_set_to_bytes(keys)), keys);
  }
  KeySet bad = context->decrypt_keys;
  // With this modulus the inputs 0 and 0xFFFF both leave remainder 0, so two different words would
  // encipher alike.
  bad.moduli[0] = 0xFFFF;  // a 16-bit word could reach the modulus
  EXPECT_FALSE(is_valid_key_set(bad));
  bad = context->decrypt_keys;
  // One past the largest 16-bit mask; bit 16 lies outside a plain word.
  bad.masks[1] = 0x10000;
  EXPECT_FALSE(is_valid_key_set(bad));
  bad = context->decrypt_keys;
  bad.moduli[3] = 0x20000;
  bad.multipliers[3] = 0x100;  // shares a factor with the modulus: no inverse
  EXPECT_FALSE(is_valid_key_set(bad));
  // 3 * 5 = 15 = 2 * 7 + 1. For 4 and 8 the products leave only 0 or 4, never 1, so there is no
  // inverse.
  EXPECT_EQ(inverse_modulo(3, 7), 5u);
  EXPECT_FALSE(inverse_modulo(4, 8));
}

}  // namespace
}  // namespace ovrid_client::ovriddec
