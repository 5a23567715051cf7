/*
 * Tests the writers of C1, C3 and C4 frames at their size limits, then opens their output with the
 * server-side helper to compare the bodies. C1 bodies are scrambled, while C3 and C4 bodies are
 * padded to 8-byte blocks that grow to 11 bytes each. Too long and empty bodies both give a
 * too_long error.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ovrid_client/proto/frame_writer.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::proto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Neighbouring bytes differ, so a shifted or swapped byte shows up in a comparison.
Bytes counting(std::size_t n, std::uint8_t first = 0) {
  Bytes bytes(n);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

class FrameWriter : public testing::Test {
 protected:
  std::shared_ptr<const ovriddec::CipherContext> context = ovriddec::make_cipher_context();
  test::ServerCrypto server{*context};
};

TEST_F(FrameWriter, C1SizesAndLimits) {
  // 253 body bytes and two of header reach 255, the most a one-byte size can state.
  const auto full = write_c1_frame(context->scramble_table, counting(253));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->size(), 255u);
  EXPECT_EQ((*full)[0], 0xC1);
  EXPECT_EQ((*full)[1], 255);
  EXPECT_EQ(write_c1_frame(context->scramble_table, counting(254)).error(), FrameError::too_long(FrameKind::C1, 256));
  // For an empty C1 body the error reports the bare header size, 2; C3 and C4 report 0.
  EXPECT_EQ(write_c1_frame(context->scramble_table, Bytes{}).error(), FrameError::too_long(FrameKind::C1, 2));
}

TEST_F(FrameWriter, C3SizesAndLimits) {
  struct Case { std::size_t body; std::size_t frame; };
  // Nine bytes pad to 16, two blocks: 2 * 11 + 2 = 24. The largest, 184, makes 23 blocks: 253 + 2
  // = 255. One byte more needs a 24th block and gives 266.
  for (const Case& c : {Case{1, 13}, Case{8, 13}, Case{9, 24}, Case{48, 68}, Case{184, 255}}) {
    const auto frame = write_c3_frame(*context, counting(c.body));
    ASSERT_TRUE(frame) << c.body;
    EXPECT_EQ(frame->size(), c.frame) << c.body;
    EXPECT_EQ((*frame)[1], c.frame) << c.body;
  }
  EXPECT_EQ(write_c3_frame(*context, counting(185)).error(), FrameError::too_long(FrameKind::C3, 266));
  EXPECT_EQ(write_c3_frame(*context, Bytes{}).error(), FrameError::too_long(FrameKind::C3, 0));
}

TEST_F(FrameWriter, C4SizesAndLimits) {
  // The writer puts a leading byte before the body, so 2 bytes pad to one block: 11 + 3 = 14, or
  // 0x0E.
  const auto one = write_c4_frame(*context, Bytes{0x42});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->size(), 14u);
  EXPECT_EQ(Bytes(one->begin(), one->begin() + 3), (Bytes{0xC4, 0x00, 0x0E}));
  // 47,655 bytes + the leading byte pad to 47,656: 5,957 blocks, 65,527 enciphered bytes, the largest.
  const auto largest = write_c4_frame(*context, Bytes(47'655, 0x20));
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->size(), 65'530u);
  EXPECT_EQ((*largest)[1] << 8 | (*largest)[2], 65'530);
  // With the leading byte this is 47,657, one past 5,957 blocks; 5,958 * 11 + 3 = 65,541 no longer
  // fits a 16-bit size.
  EXPECT_EQ(write_c4_frame(*context, Bytes(47'656, 0x20)).error(), FrameError::too_long(FrameKind::C4, 65'541));
  EXPECT_EQ(write_c4_frame(*context, Bytes{}).error(), FrameError::too_long(FrameKind::C4, 0));
}

TEST_F(FrameWriter, ServerOpensWhatTheClientWrites) {
  const Bytes c1_body{0xD7, 0x10, 0x20, 0x30, 0x40};
  const auto c1 = write_c1_frame(context->scramble_table, c1_body);
  EXPECT_NE(Bytes(c1->begin() + 2, c1->end()), c1_body);  // scrambled on the wire
  EXPECT_EQ(server.open_client_frame(*c1), (test::ClientFrame{FrameKind::C1, c1_body}));

  const Bytes c3_plain = counting(9);  // 00 01 02 ...: the leading byte is the caller's
  Bytes padded = c3_plain;
  padded.resize(16);
  EXPECT_EQ(server.open_client_frame(*write_c3_frame(*context, c3_plain)), (test::ClientFrame{FrameKind::C3, padded}));

  const Bytes c4_body = counting(20, 0x30);
  // Unlike the C3 writer, the C4 writer adds the leading zero itself: 1 + 20 bytes pad to 24.
  Bytes c4_plain{0x00};
  c4_plain.insert(c4_plain.end(), c4_body.begin(), c4_body.end());
  c4_plain.resize(24);
  EXPECT_EQ(server.open_client_frame(*write_c4_frame(*context, c4_body)), (test::ClientFrame{FrameKind::C4, c4_plain}));
}

}  // namespace
}  // namespace ovrid_client::proto
