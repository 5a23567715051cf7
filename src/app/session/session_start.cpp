/*
 * Turns a filled login form into a running session. The form becomes a client configuration, the
 * starter makes a client from it, and only a client that started replaces the session record. A
 * failed start changes nothing but the notice.
 */
#include "app/session/session_start.hpp"

#include "login/form_check.hpp"
#include "ovrid_client/client/built_in_terrain.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::app {

namespace client = ovrid_client::client;

client::ClientConfig client_config_from(const login::LoginForm& form) {
  client::ClientConfig config;
  config.server_addr = std::string(login::trim_unicode_space(form.server));
  config.account = std::string(login::trim_unicode_space(form.account));
  config.password = client::Password(form.password);
  config.data_path = "data";
  config.character = std::nullopt;
  config.pause_ms = {500, 1500};
  config.step_ms = 330;
  config.swing_ms = 800;
  config.packet_steps = 4;
  config.notice_wait_secs = 300;
  client::use_built_in_terrain(config);
  config.status_secs = 60;
  config.keepalive_secs = 10;
  config.pause_one_in = 0;
  config.choose_manually = true;
  config.create_class = std::nullopt;
  tables::hand_over(config);
  return config;
}

void start_session(std::optional<session::Session>& session, std::optional<std::string>& notice,
                   const login::LoginForm& form, asio::any_io_executor executor, const ClientStarter& starter,
                   vocab::ClockHandle clock) {
  client::ClientConfig config = client_config_from(form);
  // Taken before config is moved into the starter. The account is the trimmed one, so " ann " is
  // kept as "ann".
  session::LoginToSave login{config.account, form.password};
  auto started = starter(std::move(config), executor);
  if (!started) {
    notice = std::string(LOGIN_FAILED_NOTICE);
    return;
  }
  notice.reset();
  // Destroying the old record first asks its tasks to abort before the new one is built.
  session.reset();
  session.emplace(std::move(*started), std::move(login), std::move(executor), std::move(clock));
}

}  // namespace ovrid_gui::app
