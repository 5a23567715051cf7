/*
 * Builds the application and runs its frame: each update takes what the tasks posted, reads one
 * snapshot of the client, brings the session, address and music up to date, draws the screen and
 * then carries out the action the user chose there. The later steps share that snapshot through
 * status() and in_world_mode(), so read_snapshot has to run before them and again when the session
 * is replaced in mid-frame. The server address follows a slower path over several frames: a failed
 * connection starts a new fetch, and its answer may restart the session.
 */
#include "app/app.hpp"

#include <imgui.h>

#include "app/dispatch.hpp"
#include "app/fonts.hpp"
#include "app/key_filter.hpp"
#include "app/login_prefill.hpp"
#include "app/pacing.hpp"
#include "app/pointer.hpp"
#include "update/ui/update_prompts.hpp"
#include "app/window_rules.hpp"
#include "footsteps/grids.hpp"
#include "input/chat_fields.hpp"
#include "paths/folders.hpp"
#include "app/front_screen.hpp"
#include "sound/music_track.hpp"
#include "tables/client_tables.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::app {
namespace {

namespace client = ovrid_client::client;

}  // namespace

// The platform is tested first and outweighs the rest: without one the answer is NoPlatform
// whatever the folders allow. With a platform and a user folder but a program folder that cannot
// be written, it is AnnounceOnly; only all three together give Install.
UpdateMode update_mode(bool has_platform, bool has_user_dir, bool program_dir_writable) {
  if (!has_platform) return UpdateMode::NoPlatform;
  if (!has_user_dir || !program_dir_writable) return UpdateMode::AnnounceOnly;
  return UpdateMode::Install;
}

namespace {

// The sounds' copy limits go by the application's clock.
sound::SoundClock sound_clock(vocab::ClockHandle clock) {
  // The closure owns its copy of the handle, so it does not depend on the caller's variable.
  return [clock = std::move(clock)] { return clock->now(); };
}

}  // namespace

// Members are initialized in the order of their declaration in the class, not of this list. The
// clock, which has a default there, is therefore ready for the sound, and the address receiver has
// been moved in before fetching_server_address looks at it. The sound starts with no output.
App::App(StartUp start_up, std::optional<login::SavedLogin> saved_login)
    : runtime(std::move(start_up.runtime)),
      server_address_rx(std::move(start_up.server_address_rx)),
      sound(start_up.data_dir, nullptr, sound_clock(clock)),
      frame_interval(app::frame_interval(start_up.fps)),
      update_host(update::running_program()),
      fetching_server_address(server_address_rx.has_value()),
      auto_update(start_up.auto_update) {
  auto prefill = login_prefill(start_up.username, saved_login);
  login_form.server = std::move(start_up.server);
  login_form.account = std::move(prefill.account);
  login_form.password = std::move(prefill.password);
  const bool has_platform = update_host.platform.has_value();
  const bool has_user_dir = has_platform && update_host.user_dir.has_value();
  // The write test runs only when there is a platform with a user folder. The qualified name is
  // needed because the member update_mode hides the function.
  update_mode = app::update_mode(has_platform, has_user_dir, has_user_dir && update::can_write_program_dir(update_host));
}

void App::update(shell::Context& context, shell::Frame& frame) {
  now_ = frame.now();
  // On the first frame the flag is still false, so the output is opened on the second. Clearing
  // the path keeps it from being opened again.
  if (sound_to_open_ && first_frame_updated_) {
    sound = sound::Sound::create(*sound_to_open_, sound_clock(clock));
    sound_to_open_.reset();
  }
  first_frame_updated_ = true;
  textures = context.textures();
  fit_zoom(context);
  toggle_fullscreen(context, frame);
  // Messages come before the snapshot because routing an outcome can change the session, and the
  // snapshot should be that of the session which is left.
  take_messages();
  read_snapshot();
  stop_hunt_in_trade();
  enter_world_state();
  leave_world_state();
  apply_events_and_sounds();
  send_close_request();
  save_login_once();
  copy_update_status();
  take_refetched_address();
  start_address_refetch();
  exit_if_requested(frame);
  end_if_stopped();
  choose_music(context);
  // Set back every frame before drawing, so a shape asked for by a screen lasts for that frame
  // only; paint_pointer reads it at the end.
  pointer_shape = vocab::PointerShape::Arrow;
  std::optional<vocab::UserAction> action = show_screen();
  show_update_choice();
  if (action) {
    // Carried out after the drawing is complete, so the session does not change under a half-drawn
    // screen. The repaint shows the effect without waiting for the normal pace.
    carry_out(*this, std::move(*action));
    frame.request_repaint();
  }
  pace(frame);
  paint_pointer(pointer_shape);
}

void App::filter_input(shell::Context& context, shell::RawInput& input) {
  (void)context;
  // The keys are read before Tab is removed, so the application's own key queries still see it
  // while the GUI does not.
  frame_keys = input::FrameInput::from_events(input.events);
  if (filters_tab(session.has_value(), input::chat_input_focused())) remove_tab_keys(input.events);
}

bool App::rebuild_fonts(float pixels_per_point) {
  install_fonts(pixels_per_point);
  return true;
}

// Points into snapshot_, so it must not be kept across a read_snapshot. Null when there is no
// snapshot.
const client::ClientStatus* App::status() const { return snapshot_ ? &(*snapshot_)->status : nullptr; }

// A frozen snapshot counts as being in the world even after the client's status has moved on.
bool App::in_world_mode() const {
  const client::ClientStatus* now = status();
  return (now && now->is<client::ClientStatus::InWorld>()) || (session && session->frozen_snapshot);
}

// Never waits: only what the tasks have already posted.
void App::take_messages() {
  if (!session) return;
  // The session is tested on each round because routing an outcome may end it, and the queue
  // belongs to it.
  while (session) {
    std::optional<vocab::ActionOutcome> outcome = session->app_messages.try_receive();
    if (!outcome) break;
    route(*this, std::move(*outcome));
  }
}

void App::read_snapshot() {
  if (session) {
    snapshot_ = session->client->build_snapshot();
  } else {
    snapshot_.reset();
  }
}

// Once the server has accepted the login; a failed write is not worth a word.
void App::save_login_once() {
  if (!session) return;
  // The double dereference relies on read_snapshot, which fills snapshot_ earlier in the frame
  // whenever there is a session.
  if (auto login = session->take_login_to_save(**snapshot_)) {
    (void)login::save_login(login->account, login->password, auth_file);
  }
}

static bool still_connecting(const client::ClientStatus& status) {
  return status.is<client::ClientStatus::Connecting>() || status.is<client::ClientStatus::Reconnecting>();
}

// A re-fetched address that differs replaces the form's; a session still trying to connect is
// started again with it.
void App::take_refetched_address() {
  if (!server_address_retry_rx) return;
  std::optional<server_address::AddressMessage> message = server_address_retry_rx->try_receive();
  // No message yet: the receiver is kept for the next frame, unless the fetch has finished and
  // nothing more can come.
  if (!message) {
    if (server_address_retry_rx->finished()) server_address_retry_rx.reset();
    return;
  }
  server_address_retry_rx.reset();
  // An empty message means the fetch gave no address. That and an unchanged address both leave the
  // form and the session alone.
  if (!*message || **message == login_form.server) return;
  login_form.server = std::move(**message);
  // A session that is in the world, entering it or past connecting keeps its connection; the new
  // address then waits in the form for the next login.
  if (session && !in_world_mode() && !session->entering_name && still_connecting(*status())) {
    start_session(session, update_notice, login_form, runtime->executor(), client_starter, clock);
    // The snapshot held so far is from the replaced session, and later steps of this frame read
    // it.
    read_snapshot();
  }
}

// Once per session, when the published address could not be reached.
void App::start_address_refetch() {
  // Needs a session whose address was being fetched at start-up, with no re-fetch under way or
  // already made for it. update calls this after take_refetched_address, so a new fetch is first
  // polled on the next frame.
  if (server_address_retry_rx || !session || !fetching_server_address || session->address_refetched) return;
  if (in_world_mode() || session->entering_name) return;
  const auto* reconnecting = status()->get_if<client::ClientStatus::Reconnecting>();
  // Only a connection that could not be made counts; reconnecting for another reason does not
  // question the address.
  if (!reconnecting || reconnecting->code != client::DisconnectReason::ConnectFailed) return;
  session->address_refetched = true;
  server_address_retry_rx = server_address::spawn_server_address_fetch(server_address::FetchKind::Refetch);
}

// The own character's place chooses the track; just after leaving the world, the frozen one's.
void App::choose_music(const shell::Context& context) {
  if (!sound.has_output()) return;
  const bool focused = context.focused();
  // Acts on a change of focus only. The first pass has nothing to compare with and just records
  // the state.
  if (last_focused_ && *last_focused_ != focused) sound.set_paused(!focused);
  last_focused_ = focused;
  const client::OwnCharacter* own = snapshot_ && (*snapshot_)->own_character ? &*(*snapshot_)->own_character : nullptr;
  if (own == nullptr && session && session->frozen_snapshot && (*session->frozen_snapshot)->own_character) {
    own = &*(*session->frozen_snapshot)->own_character;
  }
  // Without a character, as on the login screen, music_of_moment gets no place.
  const std::optional<sound::Place> place =
      own != nullptr ? std::optional<sound::Place>({own->map, own->x, own->y}) : std::nullopt;
  const bool castle_event = snapshot_ && (*snapshot_)->castle_event.has_value();
  sound.play_music(sound::music_of_moment(footsteps::grids(), place, music, castle_event));
}

// The whole window is one panel: bare in the world and on the select screen, framed otherwise.
std::optional<vocab::UserAction> App::show_screen() {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->Pos);
  ImGui::SetNextWindowSize(viewport->Size);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
  const client::ClientStatus* now = status();
  const bool bare = in_world_mode() || (now && now->is<client::ClientStatus::CharacterList>());
  // The padding has to be pushed before Begin, which reads it, and popped right after, so that
  // windows opened inside keep the normal style. The constant bare keeps push and pop in step.
  if (bare) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::SetNextWindowBgAlpha(0.0f);
  }
  ImGui::Begin("central", nullptr, flags);
  if (bare) ImGui::PopStyleVar();
  std::optional<vocab::UserAction> action = app::front_screen(*this, snapshot_);
  // In the world the prompt layer shows the restart window; elsewhere none may stay up.
  if (!session || !session->gui) (void)update::show_restart_prompt(nullptr);
  ImGui::End();
  return action;
}

void App::pace(shell::Frame& frame) const {
  // The world is tested first because it also has a session and would otherwise be paced as
  // SessionOutside.
  const ScreenMode mode = in_world_mode() ? ScreenMode::World
                          : session       ? ScreenMode::SessionOutside
                                          : ScreenMode::NoSession;
  const RepaintAsk ask = repaint_ask(mode, frame_interval);
  if (std::holds_alternative<RepaintNow>(ask)) frame.request_repaint();
  if (const auto* after = std::get_if<RepaintAfter>(&ask)) frame.request_repaint_after(*after);
}

std::unique_ptr<App> create_app(shell::Context& context, StartUp start_up) {
  (void)context;
  // The fonts follow once the shell knows the window's pixels per point.
  install_gui_options();
  (void)footsteps::grids();  // built once here, not in the middle of a frame
  tables::load_built_in_tables();
  // Copied out before start_up is moved into the application, since the path is needed again
  // afterwards to open the sound.
  std::filesystem::path data_dir = start_up.data_dir;
  auto app = std::make_unique<App>(std::move(start_up), login::load_saved_login());
  app->open_sound_after_first_frame(std::move(data_dir));
  return app;
}

}  // namespace ovrid_gui::app
