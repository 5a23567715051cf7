/*
 * Draws the login panel and the overlay for entering or reconnecting, and turns a frame's input
 * into a result for the caller to act on. The panel edits the caller's form in place and merges
 * Enter in a field with a click on the button into one submit signal, which `choose_submit`
 * judges. A non-null status means a session exists: the fields are then disabled and the same
 * button cancels.
 */
#include "login/panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>

#include "fonts/atlas.hpp"
#include "login/form_check.hpp"
#include "login/panel_rules.hpp"
#include "login/status_text.hpp"

namespace ovrid_gui::login {
namespace {

constexpr float FORM_WIDTH = 260.0f;
constexpr float FIELD_WIDTH = 220.0f;
const ImVec2 BUTTON_SIZE{120.0f, 32.0f};
const ImVec4 MESSAGE_RED{224 / 255.0f, 96 / 255.0f, 80 / 255.0f, 1.0f};

bool enter_pressed() {
  // The false turns key repeat off, so holding Enter does not count again and again.
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

void centre_next(float width) {
  // With a right edge of 400 and a width of 260 the item starts at 70; an item wider than the
  // window starts at 0 instead of left of it.
  ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowContentRegionMax().x - width) * 0.5f));
}

// Plain text: server texts never become format strings.
void centred_text(std::string_view text, float size = fonts::BODY_SIZE) {
  // Pushed before measuring, so the width is that of the font the text is drawn in.
  ImGui::PushFont(fonts::at(size));
  centre_next(ImGui::CalcTextSize(text.data(), text.data() + text.size()).x);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopFont();
}

// One single-line field over a buffer of the wire's byte limit, so the toolkit itself refuses a
// character that would not fit whole. Gaining the focus by keyboard or by code selects it all.
bool text_field(const char* id, std::string& text, bool password, bool take_focus) {
  // A longer text, which the form may already hold, would overrun the buffer in the copy below.
  if (text.size() > FIELD_MAX_BYTES) text = std::string(clip_utf8(text, FIELD_MAX_BYTES));
  // The extra zeroed byte is the terminator; InputText counts it in the size it is given.
  std::array<char, FIELD_MAX_BYTES + 1> buffer{};
  std::copy(text.begin(), text.end(), buffer.begin());
  ImGuiInputTextFlags flags = password ? ImGuiInputTextFlags_Password : ImGuiInputTextFlags_None;
  // Left out while a mouse button is down, so a click can place the cursor instead of selecting
  // everything.
  if (!ImGui::IsAnyMouseDown()) flags |= ImGuiInputTextFlags_AutoSelectAll;
  // Acts on the next item, so it has to come before InputText.
  if (take_focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(FIELD_WIDTH);
  if (ImGui::InputText(id, buffer.data(), buffer.size(), flags)) text = buffer.data();
  // A field also loses the focus through Tab or a click elsewhere; the key test lets only Enter
  // submit.
  return ImGui::IsItemDeactivated() && enter_pressed();
}

}  // namespace

bool form(LoginForm& login) {
  // The focus is placed in the first frame only, in the account field if that is empty and
  // otherwise in the password field. Later frames leave it to the player.
  const bool place_focus = !login.focus_placed;
  login.focus_placed = true;
  bool submit = false;
  // Both columns have their widths from the first frame: fitted to their content, they would
  // measure it in that frame and show the form collapsed until the next one, which a window that
  // waits for events may not paint for a while.
  const float label_width = std::max(ImGui::CalcTextSize("账号").x, ImGui::CalcTextSize("密码").x);
  if (ImGui::BeginTable("login-form", 2, ImGuiTableFlags_SizingFixedFit)) {
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed, label_width);
    ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthFixed, FIELD_WIDTH);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {6.0f, 5.0f});
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("账号");
    ImGui::TableNextColumn();
    // `|=` runs the call in any case; a short-circuiting `||` would leave out the password field
    // in the frame where the account field submits.
    submit |= text_field("##account", login.account, false, place_focus && login.account.empty());
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("密码");
    ImGui::TableNextColumn();
    submit |= text_field("##password", login.password, true, place_focus && !login.account.empty());
    ImGui::PopStyleVar();
    ImGui::EndTable();
  }
  return submit;
}

PanelRequest show_login_panel(LoginForm& login, const ovrid_client::client::ClientStatus* status,
                              const std::optional<std::string>& stored_message) {
  const bool with_session = status != nullptr;
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + top_gap(LOGIN_TOP_GAP, ImGui::GetWindowHeight()));
  centred_text("青岚幻纪", 40.0f);
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  centred_text("Kestro · 2026", 15.0f);
  ImGui::PopStyleColor();
  ImGui::Dummy({0.0f, 36.0f});

  centre_next(FORM_WIDTH);
  ImGui::BeginGroup();
  ImGui::BeginDisabled(with_session);
  bool submitted = form(login);
  ImGui::EndDisabled();
  ImGui::EndGroup();
  // Enter must not start a second session while one exists. The button lies outside the disabled
  // block, so it can still be clicked to cancel.
  if (with_session) submitted = false;
  ImGui::Dummy({0.0f, 20.0f});

  centre_next(BUTTON_SIZE.x);
  const bool clicked = ImGui::Button(with_session ? "取消" : "登录", BUTTON_SIZE);
  ImGui::Dummy({0.0f, 12.0f});

  if (with_session) {
    centred_text(connection_status_line(*status));
    return clicked ? PanelRequest::Cancel : PanelRequest::None;
  }
  // Runs in each frame without a session, not just on a submit, so a message can stay on show in
  // later frames.
  const SubmitChoice choice = choose_submit(login, submitted || clicked, stored_message);
  if (choice.start) return PanelRequest::StartSession;
  if (choice.message) {
    ImGui::PushStyleColor(ImGuiCol_Text, MESSAGE_RED);
    centred_text(*choice.message);
    ImGui::PopStyleColor();
  }
  return PanelRequest::None;
}

bool entering_overlay(const ovrid_client::client::ClientStatus& status, std::string_view name) {
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + top_gap(OVERLAY_TOP_GAP, ImGui::GetWindowHeight()));
  // While reconnecting, the connection status takes the place of the line with the name.
  const std::string line = status.is<ovrid_client::client::ClientStatus::Reconnecting>()
                               ? connection_status_line(status)
                               : "正在进入 " + std::string(name) + "…";
  centred_text(line, 18.0f);
  ImGui::Dummy({0.0f, 24.0f});
  centre_next(BUTTON_SIZE.x);
  return ImGui::Button("返回登录", BUTTON_SIZE);
}

}  // namespace ovrid_gui::login
