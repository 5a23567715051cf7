#include <gtest/gtest.h>

#include "ovrid_client/proto/frame_writer.hpp"
#include "ovrid_client/proto/login.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::proto {
namespace {

class LoginBody : public testing::Test {
 protected:
  // Unmasks a 10-byte field as the server would.
  std::string field(const std::array<std::uint8_t, 48>& body, std::size_t offset) {
    std::string text;
    for (std::size_t i = 0; i < 10; ++i) text += static_cast<char>(body[offset + i] ^ context->login_key[i % 3]);
    return text;
  }
  std::shared_ptr<const ovriddec::CipherContext> context = ovriddec::make_cipher_context();
};

TEST_F(LoginBody, Layout) {
  const auto body = build_login_request(*context, "abc", "secret");
  EXPECT_EQ(body[0], 0x00);
  EXPECT_EQ(body[1], 0xF1);
  EXPECT_EQ(body[2], 0x01);
  EXPECT_EQ(field(body, 3), std::string("abc\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(field(body, 13), std::string("secret\0\0\0\0", 10));
  EXPECT_EQ(std::vector<std::uint8_t>(body.begin() + 23, body.begin() + 27), (std::vector<std::uint8_t>{0x5A, 0x1D, 0x70, 0x00}));
  EXPECT_EQ(std::string(body.begin() + 27, body.begin() + 32), "10223");
  EXPECT_EQ(std::string(body.begin() + 32, body.end()), std::string(context->client_serial.begin(), context->client_serial.end()));
  for (std::uint8_t c : context->client_serial) EXPECT_TRUE(std::islower(c) || std::isdigit(c));
}

TEST_F(LoginBody, MaskingAndCutting) {
  const auto body = build_login_request(*context, "abcdefghijkl", "");
  EXPECT_EQ(field(body, 3), "abcdefghij");  // 12 characters: only the first 10 bytes go
  // Zero padding is masked like the text: an empty password shows the key itself, from key[0].
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(body[13 + i], context->login_key[i % 3]) << i;
  const auto short_account = build_login_request(*context, "abc", "p");
  for (std::size_t i = 3; i < 10; ++i) EXPECT_EQ(short_account[3 + i], context->login_key[i % 3]) << i;
  EXPECT_EQ(short_account[13], 'p' ^ context->login_key[0]);
  // The UTF-8 bytes of the text as stored, cut at 10 bytes even inside a character.
  EXPECT_EQ(field(build_login_request(*context, "中文中文", "x"), 3), std::string("中文中文").substr(0, 10));
}

TEST_F(LoginBody, TravelsInA68ByteC3Frame) {
  const auto body = build_login_request(*context, "account", "password");
  const auto frame = write_c3_frame(*context, body);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->size(), 68u);
  const auto opened = test::ServerCrypto{*context}.open_client_frame(*frame);
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(opened->plain, std::vector<std::uint8_t>(body.begin(), body.end()));
}

}  // namespace
}  // namespace ovrid_client::proto
