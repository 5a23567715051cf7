/*
 * Runs the window's front screen for one frame. It first takes in any published server address,
 * then reduces the session and snapshot to a few flags, from which a pure function picks the
 * screen. The switch draws that screen and turns its result into at most one user action for the
 * caller. The choice also guarantees the pointers and optionals each case dereferences, so its
 * conditions and the cases must change together.
 */
#include "app/front_screen.hpp"

#include <imgui.h>

#include "app/app.hpp"
#include "update/ui/update_prompts.hpp"
#include "login/panel.hpp"
#include "select/character_select.hpp"
#include "tables/client_tables.hpp"
#include "update/ui/update_ui.hpp"
#include "world/show/show_world.hpp"

namespace ovrid_gui::app {

using select::Rect;

namespace {

namespace client = ovrid_client::client;

// Every waiting message; an address replaces the server field, a failure marks it. The receiver
// goes once a server is known.
void take_server_address(app::App& app) {
  if (!app.server_address_rx) return;
  // Drains the queue without waiting; with several addresses queued, the last one wins.
  while (auto message = app.server_address_rx->try_receive()) {
    if (*message) {
      app.login_form.server = std::move(**message);
    } else {
      app.login_form.address_failed = true;
    }
  }
  // Tests the field, not the message, so a server already filled in also ends the listening after
  // one drain. After a failure with an empty field, polling goes on next frame.
  if (!app.login_form.server.empty()) app.server_address_rx.reset();
}

// Converts position and size to corners: a window at (10, 20) sized 800 by 600 gives (10, 20, 810,
// 620).
Rect window_area() {
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  return {pos.x, pos.y, pos.x + size.x, pos.y + size.y};
}

std::optional<vocab::UserAction> from_select(std::optional<vocab::SelectAction> action) {
  if (!action) return std::nullopt;
  return vocab::to_user_action(std::move(*action));
}

}  // namespace

FrontScreen choose_front_screen(const FrontInputs& in) {
  if (!in.session || in.status == nullptr) return FrontScreen::Login;
  // Comes before the status checks so that a held world stays on screen even when the status is
  // already the character list.
  if (in.gui && in.frozen) return FrontScreen::World;
  if (in.status->is<client::ClientStatus::CharacterList>()) return FrontScreen::CharacterSelect;
  if (in.status->is<client::ClientStatus::InWorld>()) return in.gui ? FrontScreen::World : FrontScreen::Nothing;
  // Any other status lands here; a chosen character name decides between the overlay and the
  // connecting panel.
  return in.entering ? FrontScreen::EnteringOverlay : FrontScreen::Connecting;
}

std::optional<vocab::UserAction> front_screen(App& app, const std::optional<client::Snapshot>& snapshot) {
  take_server_address(app);
  auto* session = app.session ? &*app.session : nullptr;
  const client::ClientStatus* status = snapshot ? &(*snapshot)->status : nullptr;
  // Each flag tests the session pointer first, so without a session all of them are false.
  const FrontInputs inputs{
      .session = session != nullptr,
      .gui = session && session->gui.has_value(),
      .frozen = session && session->frozen_snapshot.has_value(),
      .entering = session && session->entering_name.has_value(),
      .status = status,
  };
  switch (choose_front_screen(inputs)) {
    case FrontScreen::Login:
      // The same panel serves two screens: here it gets no status but the update notice, while
      // connecting passes the status and no notice.
      if (login::show_login_panel(app.login_form, nullptr, app.update_notice) == login::PanelRequest::StartSession) {
        return vocab::action::StartSession{};
      }
      return std::nullopt;
    case FrontScreen::Connecting:
      if (login::show_login_panel(app.login_form, status, std::nullopt) == login::PanelRequest::Cancel) {
        return vocab::action::EndSession{};
      }
      return std::nullopt;
    case FrontScreen::EnteringOverlay:
      // Both dereferences hold because this screen is chosen only with a status and an entering
      // name.
      if (login::entering_overlay(*status, *session->entering_name)) return vocab::action::BackToLogin{};
      return std::nullopt;
    case FrontScreen::CharacterSelect: {
      const auto& list = status->get_if<client::ClientStatus::CharacterList>()->characters;
      return from_select(character_select(app.select_screen, session->entering_name, list, window_area(),
                                          ImGui::GetTime()));
    }
    case FrontScreen::Nothing:
      // The world goes on screen in the frame update, once the own character is known.
      return std::nullopt;
    case FrontScreen::World: {
      // The frozen world is only shown: its clicks and keys do nothing.
      const client::Snapshot& shown = session->frozen_snapshot ? *session->frozen_snapshot : *snapshot;
      const Rect area = window_area();
      auto frame = world::show::show_world({
          .region = {area.left, area.top, area.right, area.bottom},
          .snapshot = *shown,
          .gui = *session->gui,
          .grid = shown->own_character ? session->client->terrain(shown->own_character->map) : nullptr,
          .switches = {.auto_hunt = app.auto_hunt, .pk = app.pk, .music = app.music, .sound = app.sound_on},
          .item_attrs = *tables::built_in_client_tables().item_attrs,
          .textures = app.textures,
          .now = app.now(),
          .ping = session->client->read_timed_mark(),
          .save = [&](const config::Char&) { app.save_char_settings(); },
          .keys = session->frozen_snapshot ? nullptr : &app.frame_keys,
          .update_notice = [&] { return update::show_update_notice(session->gui->update, app.update_host.running); },
          .update_notice_width = update::notice_width(session->gui->update.phase, app.update_host.running),
      });
      app.pointer_shape = frame.pointer;
      // Leaves before the settings and the action are looked at, so a frozen world neither saves
      // nor acts; only the pointer shape is taken over.
      if (session->frozen_snapshot) return std::nullopt;
      // Saved before the return, so a frame that changes settings and also gives an action loses
      // neither.
      if (frame.settings_changed) app.save_char_settings();
      return std::move(frame.action);
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::app
