/*
 * Tests cutting frames off the front of a byte stream and the texts of the errors this can give.
 * Frames are written out in hex or built by a server-side helper that shares the client's cipher
 * context, and cut_frame deciphers C3 and C4 bodies with the client's decrypt keys. Cipher errors
 * come back as frame errors that carry their debug text.
 */
#include <gtest/gtest.h>

#include <asio/error.hpp>

#include "hex.hpp"
#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame_split.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::proto {
namespace {

using test::from_hex;

TEST(FrameKind, TextAndLeadByte) {
  struct Case { FrameKind kind; std::string_view text; std::uint8_t lead; };
  for (const Case& c : {Case{FrameKind::C1, "C1", 0xC1}, Case{FrameKind::C2, "C2", 0xC2},
                        Case{FrameKind::C3, "C3", 0xC3}, Case{FrameKind::C4, "C4", 0xC4}}) {
    EXPECT_EQ(to_string(c.kind), c.text);
    EXPECT_EQ(lead_byte(c.kind), c.lead);
  }
}

TEST(FrameError, Texts) {
  EXPECT_EQ(FrameError::io(asio::error::eof).to_string(), "io: End of file");
  EXPECT_EQ(FrameError::unknown_lead(0x05).to_string(), "unknown frame lead byte 0x05");
  EXPECT_EQ(FrameError::unknown_lead(0xAB).to_string(), "unknown frame lead byte 0xAB");
  EXPECT_EQ(FrameError::bad_size(FrameKind::C1, 2).to_string(), "C1 frame with bad size 2");
  EXPECT_EQ(FrameError::decrypt("X").to_string(), "decrypt failed: X");
  EXPECT_EQ(FrameError::encrypt("Y").to_string(), "encrypt failed: Y");
  EXPECT_EQ(FrameError::too_long(FrameKind::C3, 266).to_string(), "C3 frame too long: 266 bytes");
}

class FrameSplit : public testing::Test {
 protected:
  // cut_frame moves the span it is given past the frame; here that span is local, so whatever
  // follows the first frame is dropped.
  std::expected<Frame, FrameError> cut(const std::vector<std::uint8_t>& bytes) {
    std::span<const std::uint8_t> stream{bytes};
    return cut_frame(stream, context->decrypt_keys);
  }
  // Declared before `server`, whose initialiser dereferences it.
  std::shared_ptr<const ovriddec::CipherContext> context = ovriddec::make_cipher_context();
  test::ServerCrypto server{*context};
};

TEST_F(FrameSplit, PlainFramesAndHeaderErrors) {
  // The size counts the header: 3 is two header bytes and one of body. C2 has a three-byte header
  // with the high size byte first, so 00 05 leaves two body bytes.
  EXPECT_EQ(cut(from_hex("c1 03 42")), (Frame{FrameKind::C1, {0x42}}));
  EXPECT_EQ(cut(from_hex("c2 00 05 f3 00")), (Frame{FrameKind::C2, {0xF3, 0x00}}));
  // A size that covers only the header is refused, so a frame has at least one body byte.
  EXPECT_EQ(cut(from_hex("c1 02")).error(), FrameError::bad_size(FrameKind::C1, 2));
  EXPECT_EQ(cut(from_hex("c2 00 03")).error(), FrameError::bad_size(FrameKind::C2, 3));
  EXPECT_EQ(cut(from_hex("c3 00")).error(), FrameError::bad_size(FrameKind::C3, 0));
  EXPECT_EQ(cut(from_hex("05 03 42")).error(), FrameError::unknown_lead(0x05));
  // One byte is enough for this error: the lead is judged before the missing size is noticed.
  EXPECT_EQ(cut(from_hex("ab")).error(), FrameError::unknown_lead(0xAB));
  // The stream ending before or inside a frame is an I/O error, never a silent end.
  for (const char* cut_short : {"", "c1", "c2 00", "c1 05 01 02"}) {
    EXPECT_EQ(cut(from_hex(cut_short)).error(), FrameError::io(asio::error::eof)) << cut_short;
  }
}

TEST_F(FrameSplit, EncipheredFramesAreDeciphered) {
  const auto plain = from_hex("00 f1 00 01 02 03 04 05 06 07 08 09");
  auto padded = plain;
  // Twelve bytes fill two 8-byte blocks. The zero padding stays in the body, because the frame
  // does not record the plain length.
  padded.resize(16);
  EXPECT_EQ(cut(server.c3_frame(plain)), (Frame{FrameKind::C3, padded}));
  EXPECT_EQ(cut(server.c4_frame(plain)), (Frame{FrameKind::C4, padded}));
}

TEST_F(FrameSplit, CipherFaultsBecomeDecryptErrors) {
  auto frame = server.c3_frame(from_hex("00 f1 00 01"));
  frame.push_back(0);  // 12 body bytes
  // The size must be raised along with the extra byte; otherwise the frame would be cut at its old
  // end and decipher normally. Twelve body bytes are one block of 11 and 1 over.
  frame[1] = static_cast<std::uint8_t>(frame.size());
  EXPECT_EQ(cut(frame).error(), FrameError::decrypt("InvalidLength { expected: 11, actual: 1 }"));

  frame = server.c3_frame(from_hex("00 f1 00 01"));
  frame.back() ^= 0x01;  // the check byte
  EXPECT_EQ(cut(frame).error().to_string(),
            "decrypt failed: DecryptionFailed { message: \"Validation failed during C3 decryption\" }");
}

TEST_F(FrameSplit, CutsOneFrameAtATime) {
  auto bytes = from_hex("c1 03 42 c2 00 04 43");
  const auto c3 = server.c3_frame(from_hex("00 44"));
  bytes.insert(bytes.end(), c3.begin(), c3.end());
  std::span<const std::uint8_t> stream{bytes};
  // These calls share one span and depend on their order: if one consumed a byte too many or too
  // few, the next would read a wrong lead byte.
  EXPECT_EQ(cut_frame(stream, context->decrypt_keys), (Frame{FrameKind::C1, {0x42}}));
  EXPECT_EQ(cut_frame(stream, context->decrypt_keys), (Frame{FrameKind::C2, {0x43}}));
  EXPECT_EQ(cut_frame(stream, context->decrypt_keys), (Frame{FrameKind::C3, from_hex("00 44 00 00 00 00 00 00")}));
  EXPECT_TRUE(stream.empty());
}

}  // namespace
}  // namespace ovrid_client::proto
