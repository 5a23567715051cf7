#include <gtest/gtest.h>

#include <random>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/ovriddec/copy_bits.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::ovriddec {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes random_bytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 random{seed};
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

class Cipher : public testing::Test {
 protected:
  std::shared_ptr<const CipherContext> context = make_cipher_context();
  // What the server uses: the inverse of each of the client's sets.
  KeySet server_encrypt = test::invert(context->decrypt_keys);
  KeySet server_decrypt = test::invert(context->encrypt_keys);
};

TEST_F(Cipher, RoundTripsThroughTheInverseKeySets) {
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
  for (std::size_t at = 0; at < plain.size(); at += 8) {
    std::uint32_t w[4], e[4], s[4];
    for (int k = 0; k < 4; ++k) w[k] = plain[at + 2 * k] | plain[at + 2 * k + 1] << 8;
    std::uint32_t chain = 0;
    for (int k = 0; k < 4; ++k) {
      const std::uint32_t product = (w[k] ^ keys.masks[k] ^ chain) * keys.multipliers[k];
      e[k] = product % keys.moduli[k];
      chain = e[k] & 0xFFFF;
    }
    s[0] = e[0] ^ (e[1] & 0xFFFF) ^ keys.masks[0];
    s[1] = e[1] ^ (e[2] & 0xFFFF) ^ keys.masks[1];
    s[2] = e[2] ^ keys.masks[2] ^ (e[3] & 0xFFFF);
    s[3] = e[3];
    Bytes block(11, 0);
    std::size_t bit = 0;
    for (int k = 0; k < 4; ++k) {
      const std::array<std::uint8_t, 4> le{static_cast<std::uint8_t>(s[k]), static_cast<std::uint8_t>(s[k] >> 8),
                                           static_cast<std::uint8_t>(s[k] >> 16), static_cast<std::uint8_t>(s[k] >> 24)};
      bit = copy_bits(block, bit, le, 0, 8);
      bit = copy_bits(block, bit, le, 8, 8);
      bit = copy_bits(block, bit, le, 22, 2);
    }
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
  const std::uint8_t check_seed = zero_block[10];
  const std::uint8_t size_mask = zero_block[9] ^ 8;
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    const Bytes plain = random_bytes(16, seed);
    EXPECT_EQ(context->encrypt_keys.encrypt(plain), reference_encrypt(context->encrypt_keys, plain, check_seed, size_mask));
    EXPECT_EQ(server_encrypt.encrypt(plain), reference_encrypt(server_encrypt, plain, check_seed, size_mask));
  }
}

TEST(CopyBits, MovesOnlyTheRun) {
  // 0x00030000 little-endian: value bits 17 and 16 set, at source bits 22 and 23.
  const std::array<std::uint8_t, 4> value{0x00, 0x00, 0x03, 0x00};
  std::array<std::uint8_t, 2> out{};
  EXPECT_EQ(copy_bits(out, 3, value, 22, 2), 5u);
  EXPECT_EQ(out[0], 0b0001'1000);

  const std::array<std::uint8_t, 2> ones{0xFF, 0xFF};
  std::array<std::uint8_t, 2> dest{0x00, 0x00};
  EXPECT_EQ(copy_bits(dest, 6, ones, 1, 4), 10u);  // across a byte edge
  EXPECT_EQ(dest[0], 0b0000'0011);
  EXPECT_EQ(dest[1], 0b1100'0000);

  std::array<std::uint8_t, 1> kept{0b1000'0001};  // OR keeps what was there
  copy_bits(kept, 2, ones, 0, 2);
  EXPECT_EQ(kept[0], 0b1011'0001);
}

TEST(CryptoError, DebugAndDisplayForms) {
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
    EXPECT_EQ(inverse_key_set(*inverse), keys);
    EXPECT_EQ(key_set_from_bytes(key_set_to_bytes(keys)), keys);
  }
  KeySet bad = context->decrypt_keys;
  bad.moduli[0] = 0xFFFF;  // a 16-bit word could reach the modulus
  EXPECT_FALSE(is_valid_key_set(bad));
  bad = context->decrypt_keys;
  bad.masks[1] = 0x10000;
  EXPECT_FALSE(is_valid_key_set(bad));
  bad = context->decrypt_keys;
  bad.moduli[3] = 0x20000;
  bad.multipliers[3] = 0x100;  // shares a factor with the modulus: no inverse
  EXPECT_FALSE(is_valid_key_set(bad));
  EXPECT_EQ(inverse_modulo(3, 7), 5u);
  EXPECT_FALSE(inverse_modulo(4, 8));
}

}  // namespace
}  // namespace ovrid_client::ovriddec
