// The login form's checks and field limit, the connection status line and the stop notices.

#include <gtest/gtest.h>

#include "login/form_check.hpp"
#include "login/panel_rules.hpp"
#include "login/status_text.hpp"

namespace ovrid_gui::login {
namespace {

namespace client = ovrid_client::client;

// One form and the problem expected of it; no problem means that the form may be sent.
struct FormCase {
  const char* server;
  const char* account;
  const char* password;
  bool address_failed;
  std::optional<std::string_view> problem;
};

// The order is address, account, password: the first row lacks all three and reports the address.
// A failed address fetch matters only while the server is blank, as the last row shows, and it
// changes the wording from "wait" to "failed".
TEST(LoginForm, FirstProblemWins) {
  const FormCase cases[] = {
      {"", "", "", true, "无法获取服务器地址，请检查网络，稍后再试"},
      {" \t", "a", "p", false, "正在获取服务器地址，请稍候"},
      {"\u3000", "a", "p", false, "正在获取服务器地址，请稍候"},
      {"h:1", "", "", false, "请填写账号"},
      {"h:1", "  \u00a0", "p", false, "请填写账号"},
      {"h:1", "a", "", false, "请填写密码"},
      {"h:1", "a", "   ", false, std::nullopt},  // a password of spaces is a password
      {"h:1", " a ", "p", true, std::nullopt},
  };
  for (const FormCase& c : cases) {
    const LoginForm form{c.server, c.account, c.password, c.address_failed, false};
    EXPECT_EQ(check_form(form), c.problem) << c.server << "|" << c.account << "|" << c.password;
  }
}

// Only the ends are trimmed: the space inside "a b" stays.
TEST(LoginForm, TrimsUnicodeSpaceOnly) {
  EXPECT_EQ(trim_unicode_space("\u3000 账号\u2003\n"), "账号");
  EXPECT_EQ(trim_unicode_space("a b"), "a b");
  EXPECT_EQ(trim_unicode_space("\u200b"), "\u200b");  // zero width space is not white space
  EXPECT_EQ(trim_unicode_space(""), "");
}

// The login body carries 10 bytes of each field: a longer field would be sent cut.
TEST(LoginForm, FieldsHoldTenBytesCutAtWholeCharacters) {
  // The limit counts UTF-8 bytes, and each of these Chinese characters takes three. Three of them
  // make 9 bytes and a fourth would make 12, so the cut falls at 9 rather than inside a character.
  EXPECT_EQ(clip_utf8("abcdefghijk", FIELD_MAX_BYTES), "abcdefghij");
  EXPECT_EQ(clip_utf8("abcdefghij", FIELD_MAX_BYTES), "abcdefghij");
  EXPECT_EQ(clip_utf8("青岚幻纪", FIELD_MAX_BYTES), "青岚幻");     // 12 bytes: the fourth does not fit
  EXPECT_EQ(clip_utf8("a青岚幻纪", FIELD_MAX_BYTES), "a青岚幻");   // exactly 10
  EXPECT_EQ(clip_utf8("abcdefghi青", FIELD_MAX_BYTES), "abcdefghi");
}

// A refused submit keeps saying why across frames, as the problem now stands, until it is gone.
TEST(LoginPanel, ARefusedSubmitStaysOnShowWhileItsProblemLasts) {
  const std::optional<std::string> notice = "密码错误";
  LoginForm form{"", "a", "p", false, false};
  // Without a submit the stored notice shows, although the form already has a problem.
  EXPECT_EQ(choose_submit(form, false, notice), (SubmitChoice{false, notice}));
  EXPECT_EQ(choose_submit(form, true, notice), (SubmitChoice{false, "正在获取服务器地址，请稍候"}));
  // The same arguments as in the first call now give another answer: the refusal is remembered
  // from one call to the next.
  EXPECT_EQ(choose_submit(form, false, notice), (SubmitChoice{false, "正在获取服务器地址，请稍候"}));
  form.address_failed = true;
  EXPECT_EQ(choose_submit(form, false, notice), (SubmitChoice{false, "无法获取服务器地址，请检查网络，稍后再试"}));
  form.server = "h:1";  // an address came after all: the stored notice again
  // With the problem gone the refusal is forgotten too, which is why the blank account set next
  // brings no message until another submit.
  EXPECT_EQ(choose_submit(form, false, notice), (SubmitChoice{false, notice}));
  form.account = " ";
  EXPECT_EQ(choose_submit(form, false, std::nullopt), (SubmitChoice{false, std::nullopt}));  // no submit, no word
  EXPECT_EQ(choose_submit(form, true, std::nullopt), (SubmitChoice{false, "请填写账号"}));
  form.account = "a";
  EXPECT_EQ(choose_submit(form, false, std::nullopt), (SubmitChoice{false, std::nullopt}));
  // An accepted submit also takes the old notice off the show.
  EXPECT_EQ(choose_submit(form, true, notice), (SubmitChoice{true, std::nullopt}));
}

TEST(LoginPanel, GapsGrowWithHalfTheHeightBeyond600) {
  EXPECT_EQ(top_gap(LOGIN_TOP_GAP, 800), 210.0f);
  EXPECT_EQ(top_gap(OVERLAY_TOP_GAP, 800), 330.0f);
  EXPECT_EQ(top_gap(LOGIN_TOP_GAP, 600), 110.0f);
  EXPECT_EQ(top_gap(OVERLAY_TOP_GAP, 480), 230.0f);
  EXPECT_EQ(top_gap(LOGIN_TOP_GAP, 600.05f), 110.03125f);
}

using Reason = client::DisconnectReason;

// A stop with or without a reason. The server's text has a "%s" in it, and no expected line
// repeats that text: the wording follows from the code alone.
client::ClientStatus stopped(std::optional<Reason> code) {
  if (!code) return client::ClientStatus::Stopped{};
  return client::ClientStatus::Stopped{client::ClientStopReason{"server text %s", *code}};
}

// The same reason reads differently by status: a lost connection is named while the client
// retries, but once it has stopped the line is the general login failure.
TEST(ConnectionStatus, LineForEachStatus) {
  const std::pair<client::ClientStatus, std::string> cases[] = {
      {client::ClientStatus::Connecting{}, "正在连接服务器…"},
      {client::ClientStatus::Connected{}, "正在登录…"},
      {client::ClientStatus::CharacterList{}, "正在登录…"},
      {client::ClientStatus::InWorld{}, "已进入游戏"},
      {client::ClientStatus::Reconnecting{"x", Reason::ConnectFailed}, "无法连接服务器，稍后自动重试…"},
      {client::ClientStatus::Reconnecting{"x", Reason::ConnectionLost}, "连接中断，稍后自动重试…"},
      {client::ClientStatus::Reconnecting{"x", Reason::LoggedInElsewhere}, "账号在别处登录，稍后自动重试…"},
      {stopped(std::nullopt), "已断开连接"},
      {stopped(Reason::WrongPassword), "密码错误"},
      {stopped(Reason::ConnectionLost), "登录失败"},
  };
  for (const auto& [status, line] : cases) EXPECT_EQ(connection_status_line(status), line);
}

TEST(ConnectionStatus, StopTextForEveryCode) {
  // The position in this table is the numeric value of the reason, 0 to 11, so the order must
  // follow the enum's values.
  const std::string_view texts[] = {
      "无法连接服务器", "连接中断 客户端/服务器不匹配", "账号已在线",   "服务器已满",
      "账号在别处登录", "已被 GM 踢出",                "密码错误",     "账号不存在",
      "账号已被封停",   "客户端版本与服务器不符",      "进入游戏多次超时", "登录失败",
  };
  // The code is printed as an int because a stream would write a std::uint8_t as a character.
  for (std::uint8_t code = 0; code < std::size(texts); ++code) {
    EXPECT_EQ(stop_reason_text(static_cast<Reason>(code)), texts[code]) << int(code);
  }
  EXPECT_EQ(stop_reason_text(std::nullopt), "已断开连接");
  // A value outside the table, such as 200, still gets a line: the general login failure for a
  // stop, the plain lost connection for a retry.
  EXPECT_EQ(stop_reason_text(static_cast<Reason>(200)), "登录失败");
  EXPECT_EQ(reconnect_reason_text(static_cast<Reason>(200)), "连接中断");
}

}  // namespace
}  // namespace ovrid_gui::login
