// Makes a fresh key file for the client library: a scramble table, both key sets of the block
// cipher (valid ones: moduli within 18 bits above any 16-bit word, 16-bit masks, multipliers whose
// inverses exist, no product leaving 32 bits), the cipher's two constants, the login key pieces
// and a client serial. Prints the key sets the server must use to pair with it.
//
//   ovrid_keygen [--force] <key file>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "ovrid_client/ovriddec/key_set.hpp"

namespace {

using ovrid_client::ovriddec::KeySet;

// The program's one source of randomness: keys, single bytes and the serial all draw from it
// through uniform(), with no seeded generator in between.
std::random_device entropy;

// Both ends can come up: uniform(0, 255) gives 0 and 255 as well.
std::uint32_t uniform(std::uint32_t low, std::uint32_t high) {
  return std::uniform_int_distribution<std::uint32_t>{low, high}(entropy);
}

// Draws each byte as a 32-bit number from 0 to 255 and narrows it, because the standard
// distribution is not defined for 8-bit types.
template <std::size_t N>
std::array<std::uint8_t, N> random_bytes() {
  std::array<std::uint8_t, N> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(uniform(0, 255));
  return bytes;
}

// Draws whole sets until is_valid_key_set accepts one; a refused set is dropped entirely, not
// mended. main relies on this when it dereferences the result of inverse_key_set without a test.
KeySet random_key_set() {
  KeySet keys;
  do {
    for (std::size_t k = 0; k < 4; ++k) {
      // The lowest modulus, 0x10001, is already above the largest 16-bit word, 0xFFFF. The modulus
      // has to be drawn before the multiplier, whose upper end is one less than it.
      keys.moduli[k] = uniform(0x10001, 0x3FFFF);
      keys.multipliers[k] = uniform(2, keys.moduli[k] - 1);
      keys.masks[k] = uniform(0, 0xFFFF);
    }
  } while (!ovrid_client::ovriddec::is_valid_key_set(keys));
  return keys;
}

// Two digits per byte with single spaces between: the bytes 10 and 255 give "0a ff", and no bytes
// give an empty string.
std::string hex(std::span<const std::uint8_t> bytes) {
  std::string out;
  char digits[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", b);
    if (!out.empty()) out += ' ';
    out += digits;
  }
  return out;
}

std::string hex(std::uint8_t byte) { return hex(std::span{&byte, 1}); }

// Five digits fit the largest modulus, 0x3ffff, and zero padding keeps the printed columns
// aligned: 0x41 appears as 0x00041.
std::string words(const std::array<std::uint32_t, 4>& values) {
  std::string out;
  char text[16];
  for (std::uint32_t v : values) {
    std::snprintf(text, sizeof text, "%s0x%05x", out.empty() ? "" : " ", v);
    out += text;
  }
  return out;
}

// The title is a view with no promised terminator, so its length is passed along with it.
void print_key_set(std::string_view title, const KeySet& keys) {
  std::printf("%.*s\n  moduli      %s\n  multipliers %s\n  masks       %s\n  bytes       %s\n",
              static_cast<int>(title.size()), title.data(), words(keys.moduli).c_str(),
              words(keys.multipliers).c_str(), words(keys.masks).c_str(),
              hex(ovrid_client::ovriddec::key_set_to_bytes(keys)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  bool force = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--force") {
      force = true;
    } else if (path.empty() && !arg.starts_with("-")) {
      path = arg;
    } else {
      // An unknown option or a second path clears the path, so both end in the usage text below.
      path.clear();
      break;
    }
  }
  if (path.empty()) {
    std::fprintf(stderr, "usage: ovrid_keygen [--force] <key file>\n");
    return 2;
  }
  // Tested before the file is opened, since opening truncates it and would lose the old keys.
  if (!force && std::filesystem::exists(path)) {
    std::fprintf(stderr, "%s exists; give --force to replace it\n", path.c_str());
    return 1;
  }

  const KeySet decrypt_keys = random_key_set();
  const KeySet encrypt_keys = random_key_set();
  std::array<std::uint8_t, 16> serial{};
  constexpr std::string_view serial_chars = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The upper end is the last index, 35, because uniform includes it.
  for (auto& c : serial) c = static_cast<std::uint8_t>(serial_chars[uniform(0, serial_chars.size() - 1)]);

  std::ofstream file(path, std::ios::trunc);
  file << "# Protocol key material of the client library, made by ovrid_keygen. It must match the game\n"
          "# server's. One \"name = hex bytes\" line per setting; key sets are moduli, multipliers and\n"
          "# masks, four little-endian u32 each. The login key is login_key_a XOR login_key_b.\n"
       << "scramble_table = " << hex(random_bytes<32>()) << "\n"
       << "decrypt_keys = " << hex(ovrid_client::ovriddec::key_set_to_bytes(decrypt_keys)) << "\n"
       << "encrypt_keys = " << hex(ovrid_client::ovriddec::key_set_to_bytes(encrypt_keys)) << "\n"
       << "check_seed = " << hex(random_bytes<1>()[0]) << "\n"
       << "size_mask = " << hex(random_bytes<1>()[0]) << "\n"
       << "login_key_a = " << hex(random_bytes<3>()) << "\n"
       << "login_key_b = " << hex(random_bytes<3>()) << "\n"
       << "client_serial = " << hex(serial) << "\n";
  // Closing flushes what is still buffered, so a late write failure shows in the test that
  // follows.
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }

  std::printf("wrote %s\n", path.c_str());
  // The server gets the inverse of each set: what the client deciphers with decrypt_keys must be
  // enciphered with their inverse.
  print_key_set("server enciphers with (pairs with decrypt_keys):",
                *ovrid_client::ovriddec::inverse_key_set(decrypt_keys));
  print_key_set("server deciphers with (pairs with encrypt_keys):",
                *ovrid_client::ovriddec::inverse_key_set(encrypt_keys));
  return 0;
}
