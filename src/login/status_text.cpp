/*
 * Turns disconnect codes and client states into the lines the player reads. Both reason functions
 * look the code up in one table and differ in their text for a code beyond it; the status line
 * picks its text by state and uses them for a reconnecting or stopped client.
 */
#include "login/status_text.hpp"

#include <array>
#include <cstdint>

namespace ovrid_gui::login {
namespace {

namespace client = ovrid_client::client;

// By code 0 to 10; both tables agree on them. Code 1 is not assigned by the client, but has its
// text all the same.
constexpr std::array<std::string_view, 11> shared_reason_texts{
    "无法连接服务器", "连接中断 客户端/服务器不匹配", "账号已在线",     "服务器已满",
    "账号在别处登录", "已被 GM 踢出",                "密码错误",       "账号不存在",
    "账号已被封停",   "客户端版本与服务器不符",      "进入游戏多次超时",
};

std::optional<std::string_view> shared_text(DisconnectReason code) {
  // The unsigned cast rules out a negative index, so one upper bound is enough: 10 is the last
  // code with a text, 11 gives none.
  const auto index = static_cast<std::uint8_t>(code);
  if (index < shared_reason_texts.size()) return shared_reason_texts[index];
  return std::nullopt;
}

}  // namespace

std::string_view stop_reason_text(std::optional<DisconnectReason> code) {
  if (!code) return "已断开连接";
  return shared_text(*code).value_or("登录失败");
}

std::string_view reconnect_reason_text(DisconnectReason code) { return shared_text(code).value_or("连接中断"); }

std::string connection_status_line(const client::ClientStatus& status) {
  if (status.is<client::ClientStatus::Connecting>()) return "正在连接服务器…";
  if (status.is<client::ClientStatus::Connected>() || status.is<client::ClientStatus::CharacterList>()) return "正在登录…";
  if (status.is<client::ClientStatus::InWorld>()) return "已进入游戏";
  if (const auto* reconnecting = status.get_if<client::ClientStatus::Reconnecting>()) {
    return std::string(reconnect_reason_text(reconnecting->code)) + "，稍后自动重试…";
  }
  // Stopped is taken as the one state left after the tests above. The pointer is not checked, so a
  // new state needs its own branch before this line.
  const auto& stopped = *status.get_if<client::ClientStatus::Stopped>();
  return std::string(stop_reason_text(stopped.reason ? std::optional(stopped.reason->code) : std::nullopt));
}

}  // namespace ovrid_gui::login
