/*
 * Converts between hex text and bytes, so that tests can write and print frames readably. The
 * output of to_hex can be read back by from_hex.
 */
#include "hex.hpp"

#include <gtest/gtest.h>

namespace ovrid_client::test {
namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Bytes from_hex(std::string_view hex) {
  Bytes bytes;
  // The first digit of a pair waiting for its second, or -1 when none is. In "c1", 'c' is held as
  // 12 and '1' completes it: 12 << 4 | 1 is 0xc1.
  int high = -1;
  for (char c : hex) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (high >= 0) ADD_FAILURE() << "hex string splits a byte: " << hex;
      continue;
    }
    const int value = digit_value(c);
    if (value < 0) {
      ADD_FAILURE() << "not a hex digit '" << c << "' in: " << hex;
      return bytes;
    }
    if (high < 0) {
      high = value;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | value));
      high = -1;
    }
  }
  // A last digit without a partner is reported and adds no byte.
  if (high >= 0) ADD_FAILURE() << "odd number of hex digits: " << hex;
  return bytes;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

}  // namespace ovrid_client::test
