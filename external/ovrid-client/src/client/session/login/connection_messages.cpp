// The messages of the connection that every state takes: server notices, banners and the echoes
// of keep-alives.

#include <string_view>

#include "ovrid_client/client/notice_end.hpp"
#include "session/login/login_routes.hpp"

namespace ovrid_client::client {
namespace {

// The echo of a keep-alive older than this is not a latency worth showing.
constexpr std::uint32_t MAX_ECHO_MS = 60'000;

}  // namespace

std::optional<NoticeEnd> notice_end_reason(std::string_view text) {
  if (text == "您的账号在别处登录，本次连接断开") {
    return NoticeEnd{"account logged in elsewhere", DisconnectReason::LoggedInElsewhere};
  }
  if (text == "注意：您已被服务器踢出") return NoticeEnd{"kicked by a GM", DisconnectReason::Kicked};
  return std::nullopt;
}

namespace login {

Step on(Session& session, const M::ServerNotice& notice) {
  if (notice.text.empty()) return std::nullopt;
  if (auto* editing = session.state().get_if<SessionState::Editing>()) editing->notice = notice.text;
  const auto ending = notice_end_reason(notice.text);
  if (notice.type == 0) {
    session.emit_event(ClientEvent::TimedNotice{notice.text});
  } else {
    session.emit_event(ClientEvent::Notice{notice.text});
  }
  if (!ending) return std::nullopt;
  const auto wait = session.timings().config_second * static_cast<long>(session.shared().config.notice_wait_secs);
  return SessionEnd::reconnect(ending->reason, ending->code,
                               std::chrono::duration_cast<std::chrono::milliseconds>(wait));
}

void on(Session& session, const M::BannerNotice& banner) {
  if (!banner.text.empty()) session.emit_event(ClientEvent::Banner{banner.text, banner.colour, banner.repeat});
}

void on(Session& session, const M::KeepAliveEcho& echo) {
  const std::uint32_t elapsed = session.session_millis() - echo.value;  // wraps as the counter does
  if (elapsed <= MAX_ECHO_MS) session.shared().latency->store_measurement(elapsed, session.now());
}

}  // namespace login
}  // namespace ovrid_client::client
