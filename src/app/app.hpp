#pragma once
// The application record: everything the desktop application owns between frames, built once
// by the application creator on the UI thread and updated once per frame.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/pointer.hpp"
#include "app/session/runtime.hpp"
#include "app/session/session.hpp"
#include "app/session/session_start.hpp"
#include "input/frame_input.hpp"
#include "login/login_form.hpp"
#include "login/saved_login.hpp"
#include "paths/system.hpp"
#include "select/select_screen.hpp"
#include "server_address/thread.hpp"
#include "shell/native.hpp"
#include "sound/sound.hpp"
#include "update/host.hpp"
#include "update/status.hpp"
#include "update/task/update_task.hpp"
#include "vocab/clock.hpp"

namespace ovrid_gui::app {

// What start-up hands to the application creator, which owns it from then on.
struct StartUp {
  std::unique_ptr<Runtime> runtime;
  std::optional<server_address::ServerAddressReceiver> server_address_rx;
  std::filesystem::path data_dir;
  std::string server;    // empty when none was given or it was blank
  std::string username;  // account to fill in; empty: the saved one
  std::uint16_t fps = 30;
  std::optional<bool> auto_update;
};

// 0: this build has no update platform; 1: updates can only be announced; 2: they can be installed.
enum class UpdateMode : std::uint8_t { NoPlatform = 0, AnnounceOnly = 1, Install = 2 };

[[nodiscard]] UpdateMode update_mode(bool has_platform, bool has_user_dir, bool program_dir_writable);

// The longest the window waits for a session to end after an exit was asked for: the client's
// logout with its read of the last frames takes 5 s at most, and a stuck client must not keep the
// window open.
inline constexpr std::chrono::seconds EXIT_LIMIT{10};

class App final : public shell::Application {
 public:
  App(StartUp start_up, std::optional<login::SavedLogin> saved_login);

  void update(shell::Context& context, shell::Frame& frame) override;
  void filter_input(shell::Context& context, shell::RawInput& input) override;
  // The window closes at once without a session; with one, once the session has ended in order.
  [[nodiscard]] bool close_now() override;
  [[nodiscard]] bool rebuild_fonts(float pixels_per_point) override;
  // Opens the audio output from the second frame on: opening it can take a tenth of a second
  // (SDL waits out its device probe when there is no device), which the first frame need not wait.
  void open_sound_after_first_frame(std::filesystem::path data_dir) { sound_to_open_ = std::move(data_dir); }

  // Asks the client to quit; the frame update closes the window once it has stopped, or once
  // EXIT_LIMIT has passed.
  void request_exit();
  // The switches: each flips, is saved with the character and starts or stops what it governs.
  void toggle_auto_hunt();
  void toggle_pk();
  void toggle_music();
  void toggle_sound();
  // Writes the switches into the character's table in "states.toml"; a failed write is ignored.
  void save_char_settings();
  void start_update_task();
  void restart_update_task();
  // The instant of the frame being updated.
  [[nodiscard]] std::chrono::steady_clock::time_point now() const { return now_; }

  // The application's one clock: the frame's first instant, the message log, the sounds, the walks
  // and the update task go by it. The steady clock; tests put one they step.
  vocab::ClockHandle clock = ovrid_client::client::steady_client_clock();
  std::unique_ptr<Runtime> runtime;
  std::optional<server_address::ServerAddressReceiver> server_address_rx;
  std::optional<server_address::ServerAddressReceiver> server_address_retry_rx;
  std::optional<session::Session> session;
  // Silent until the application creator opens the audio output.
  sound::Sound sound;
  login::LoginForm login_form;
  select::SelectScreen select_screen;
  std::optional<std::string> update_notice;
  // This frame's key presses; the screens' key queries take from it.
  input::FrameInput frame_keys;
  std::optional<std::chrono::nanoseconds> frame_interval;
  // The one status of the run: every update task writes it, the frame update copies it.
  std::shared_ptr<update::UpdateStatus> update_status = std::make_shared<update::UpdateStatus>();
  // The running program as the updater sees it, and the update task's waits; tests put their own.
  update::Host update_host;
  update::task::UpdateTiming update_timing;
  bool fetching_server_address = false;
  bool exit_requested = false;
  std::chrono::steady_clock::time_point exit_requested_at{};
  bool auto_hunt = false;
  bool pk = false;
  bool music = true;
  bool sound_on = true;
  bool update_choice_pending = false;
  bool restart_requested = false;
  UpdateMode update_mode = UpdateMode::NoPlatform;
  std::optional<bool> auto_update;
  // Starts the client of a login; tests put a client over their own channels here.
  ClientStarter client_starter = &ovrid_client::client::start_client;
  std::filesystem::path auth_file = login::auth_file_path();
  // The picture of this frame's pointer; the world screen shows a grabbing hand while an item is held.
  vocab::PointerShape pointer_shape = vocab::PointerShape::Arrow;
  // The window's texture service for this frame; none in headless runs.
  paint::TextureService* textures = nullptr;
  // Where "states.toml" is looked for; tests put a system over their own folders here.
  const paths::System* system = &paths::host_system();

 private:
  [[nodiscard]] bool in_world_mode() const;
  void take_messages();
  void read_snapshot();
  void stop_hunt_in_trade();
  void enter_world_state();
  void leave_world_state();
  void apply_events_and_sounds();
  void send_close_request();
  void save_login_once();
  void copy_update_status();
  void take_refetched_address();
  void start_address_refetch();
  void exit_if_requested(shell::Frame& frame);
  void end_if_stopped();
  [[nodiscard]] const ovrid_client::client::ClientStatus* status() const;
  void choose_music(const shell::Context& context);
  [[nodiscard]] std::optional<vocab::UserAction> show_screen();
  void show_update_choice();
  void run_update_task(update::task::UpdateMode mode);
  void pace(shell::Frame& frame) const;

  std::optional<bool> last_focused_;
  std::optional<std::filesystem::path> sound_to_open_;
  bool first_frame_updated_ = false;
  std::optional<ovrid_client::client::Snapshot> snapshot_;  // this frame's copy; none without a session
  std::chrono::steady_clock::time_point now_ = clock->now();  // the frame's instant
};

// Installs the fonts and GUI options on the context, prefills the login form and assembles the
// application. Called once by the shell.
[[nodiscard]] std::unique_ptr<App> create_app(shell::Context& context, StartUp start_up);

}  // namespace ovrid_gui::app
