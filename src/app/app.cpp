#include "app/app.hpp"

#include <imgui.h>

#include "app/fonts.hpp"
#include "app/key_filter.hpp"
#include "app/login_prefill.hpp"
#include "app/pacing.hpp"
#include "app/pointer.hpp"
#include "app/window_rules.hpp"
#include "paths/folders.hpp"
#include "select/screen.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::app {
namespace {

constexpr std::string_view title_music = "OvridTheme.mp3";
constexpr std::string_view restart_failed_notice = "更新失败，请到官网下载新版本";

}  // namespace

UpdateMode update_mode(bool has_platform, bool has_user_dir, bool program_dir_writable) {
  if (!has_platform) return UpdateMode::NoPlatform;
  if (!has_user_dir || !program_dir_writable) return UpdateMode::AnnounceOnly;
  return UpdateMode::Install;
}

App::App(StartUp start_up, std::optional<login::SavedLogin> saved_login)
    : runtime(std::move(start_up.runtime)),
      server_address_rx(std::move(start_up.server_address_rx)),
      sound(sound::Sound::create(start_up.data_dir)),
      frame_interval(app::frame_interval(start_up.fps)),
      fetching_server_address(server_address_rx.has_value()),
      auto_update(start_up.auto_update) {
  auto prefill = login_prefill(start_up.username, saved_login);
  login_form.server = std::move(start_up.server);
  login_form.account = std::move(prefill.account);
  login_form.password = std::move(prefill.password);
  const bool has_platform = update::platform_id().has_value();
  const bool has_user_dir = has_platform && paths::user_dir().has_value();
  update_mode = app::update_mode(has_platform, has_user_dir, has_user_dir && update::can_write_program_dir());
}

void App::update(shell::Context& context, shell::Frame& frame) {
  fit_zoom(context);
  toggle_fullscreen(context, frame);
  exit_if_requested(frame);
  choose_music(context);
  show_screen();
  pace(frame);
  paint_pointer();
}

void App::filter_input(shell::Context& context, shell::RawInput& input) {
  (void)context;
  // No chat line exists outside the world, and none can have focus before it does.
  constexpr bool chat_input_focused = false;
  if (filters_tab(session.has_value(), chat_input_focused)) remove_tab_keys(input.events);
}

bool App::in_world_mode() const { return false; }

// Without a session the window closes at once; with one, once the client has stopped. A wanted
// restart into a downloaded build that fails keeps the window open with a notice.
void App::exit_if_requested(shell::Frame& frame) {
  if (!exit_requested || session) return;
  if (restart_requested) {
    restart_requested = false;
    if (!update::apply_new_build()) {
      exit_requested = false;
      session.reset();
      select_screen = {};
      update_notice = std::string(restart_failed_notice);
      return;
    }
  }
  frame.send(shell::ViewportCommand::Close);
}

void App::choose_music(const shell::Context& context) {
  if (!sound.has_output()) return;
  const bool focused = context.focused();
  if (last_focused_ && *last_focused_ != focused) {
    sound.set_paused(!focused);
    if (focused) {
      sound.resume_music();
    } else {
      sound.pause_music();
    }
  }
  last_focused_ = focused;
  sound.play_music(music ? std::optional<std::string_view>(title_music) : std::nullopt);
}

// The whole window is one panel: bare in the world and on the select screen, framed otherwise.
void App::show_screen() {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->Pos);
  ImGui::SetNextWindowSize(viewport->Size);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
  const bool bare = in_world_mode();
  if (bare) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::SetNextWindowBgAlpha(0.0f);
  }
  ImGui::Begin("central", nullptr, flags);
  if (bare) ImGui::PopStyleVar();
  select::screen(*this);
  ImGui::End();
}

void App::pace(shell::Frame& frame) const {
  const ScreenMode mode = in_world_mode() ? ScreenMode::World
                          : session       ? ScreenMode::SessionOutside
                                          : ScreenMode::NoSession;
  const RepaintAsk ask = repaint_ask(mode, frame_interval);
  if (std::holds_alternative<RepaintNow>(ask)) frame.request_repaint();
  if (const auto* after = std::get_if<RepaintAfter>(&ask)) frame.request_repaint_after(*after);
}

std::unique_ptr<App> create_app(shell::Context& context, StartUp start_up) {
  (void)context;
  install_fonts();
  install_gui_options();
  return std::make_unique<App>(std::move(start_up), login::load_saved_login());
}

}  // namespace ovrid_gui::app
