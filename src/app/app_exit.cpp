// The application's end: a close asked for by the window or the player, the quit it sends, the
// wait for the client to stop and a restart into a downloaded build; and a session that ends
// because its client stopped on its own.

#include <string>
#include <string_view>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>

#include "app/action/quit_task.hpp"
#include "app/app.hpp"
#include "login/status_text.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::app {
namespace {

namespace client = ovrid_client::client;

constexpr std::string_view restart_failed_notice = "更新失败，请到官网下载新版本";

}  // namespace

bool App::close_now() {
  request_exit();
  return !session;
}

void App::request_exit() {
  if (exit_requested) return;  // a second close click changes nothing
  exit_requested = true;
  exit_requested_at = now_;
  if (!session) return;
  session->stop_hunt(now_);
  // Not tracked: dropping the session must not cut the quit short.
  asio::co_spawn(runtime->executor(), action::quit(session->client), asio::detached);
}

// Without a session the window closes at once; with one, once the client has stopped and the
// frozen world has been shown for its hold, or when the exit limit has passed. A wanted restart
// into a downloaded build that fails keeps the window open with a notice.
void App::exit_if_requested(shell::Frame& frame) {
  if (!exit_requested) return;
  if (session) {
    const bool stopped = status()->is<client::ClientStatus::Stopped>();
    const bool ended = stopped && session->freeze_over(now_);
    if (!ended && now_ - exit_requested_at < EXIT_LIMIT) return;
  }
  if (restart_requested) {
    restart_requested = false;
    if (!update::apply_new_build(update_host)) {
      exit_requested = false;
      session.reset();
      snapshot_.reset();
      select_screen = {};
      update_notice = std::string(restart_failed_notice);
      return;
    }
  }
  frame.send(shell::ViewportCommand::Close);
}

// A client that stopped on its own ends the session and leaves its reason on the login panel.
void App::end_if_stopped() {
  if (exit_requested || !session) return;
  const auto* stopped = status()->get_if<client::ClientStatus::Stopped>();
  if (!stopped) return;
  update_notice = std::string(
      login::stop_reason_text(stopped->reason ? std::optional(stopped->reason->code) : std::nullopt));
  session.reset();
  select_screen = {};
  snapshot_.reset();
}

}  // namespace ovrid_gui::app
