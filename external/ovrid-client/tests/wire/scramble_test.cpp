/*
 * Checks the chained XOR that masks outgoing bytes: from a start index on, a byte is combined with
 * the already scrambled byte before it and with a table entry chosen by its index plus a shift.
 * The first three tests rebuild that chain by hand, and the last one reverses it with the test
 * server's routine.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ovrid_client/proto/scramble.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::proto {
namespace {

// A table whose bytes all differ, so a wrong index shows.
ScrambleTable sample_table() {
  ScrambleTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(0x11 * (i + 1) + i / 15);
  return table;
}

TEST(Scramble, C1FrameChainsFromIndexThree) {
  const auto t = sample_table();
  std::vector<std::uint8_t> frame{0xC1, 0x05, 0xD7, 0x10, 0x20};
  xor32_scramble(t, frame, 3, 0);
  // With t[3] = 0x44 and t[4] = 0x55: 0x10 ^ 0xD7 ^ 0x44 = 0x83, then 0x20 ^ 0x83 ^ 0x55 = 0xF6.
  const std::uint8_t s3 = 0x10 ^ 0xD7 ^ t[3];
  const std::uint8_t s4 = 0x20 ^ s3 ^ t[4];
  EXPECT_EQ(frame, (std::vector<std::uint8_t>{0xC1, 0x05, 0xD7, s3, s4}));

  // The frame ends where scrambling would start, so it must stay as it is.
  std::vector<std::uint8_t> head_only{0xC1, 0x03, 0x0E};
  xor32_scramble(t, head_only, 3, 0);
  EXPECT_EQ(head_only, (std::vector<std::uint8_t>{0xC1, 0x03, 0x0E}));
}

TEST(Scramble, IndexWrapsAtThirtyTwo) {
  const auto t = sample_table();
  std::vector<std::uint8_t> frame(40, 0);
  std::vector<std::uint8_t> expected = frame;
  xor32_scramble(t, frame, 3, 0);
  for (std::size_t i = 3; i < expected.size(); ++i) expected[i] = expected[i] ^ expected[i - 1] ^ t[i % 32];
  EXPECT_EQ(frame, expected);
  // 35 % 32 = 3, so table entry 3 serves again.
  EXPECT_EQ(frame[35], frame[34] ^ t[3]);
}

TEST(Scramble, C3AndC4PlainTextsUseTheirShifts) {
  const auto t = sample_table();
  for (std::size_t shift : {1u, 2u}) {
    std::vector<std::uint8_t> plain{0x00, 0x30, 0, 0, 0, 0, 0, 0};
    xor32_scramble(t, plain, 2, shift);
    std::uint8_t previous = 0x30;
    EXPECT_EQ(plain[0], 0x00);
    EXPECT_EQ(plain[1], 0x30);
    for (std::size_t i = 2; i < 8; ++i) {
      // Byte 2 takes t[3] under shift 1 and t[4] under shift 2.
      EXPECT_EQ(plain[i], previous ^ t[i + shift]) << "shift " << shift << " byte " << i;
      previous = plain[i];
    }
  }
}

TEST(Scramble, ServerSideUndoesIt) {
  const auto t = sample_table();
  std::vector<std::uint8_t> original(300);
  std::iota(original.begin(), original.end(), 0);
  for (std::size_t shift : {0u, 1u, 2u}) {
    auto bytes = original;
    xor32_scramble(t, bytes, 3, shift);
    // A scramble that did nothing would otherwise pass the round trip.
    EXPECT_NE(bytes, original);
    test::unscramble(t, bytes, 3, shift);
    EXPECT_EQ(bytes, original);
  }
}

}  // namespace
}  // namespace ovrid_client::proto
