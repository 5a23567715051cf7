/*
 * Draws a centred login panel each frame; the text fields edit app.login_form in place, so typed
 * text lasts between frames.
 */
#include "select/screen.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/app.hpp"

namespace ovrid_gui::select {

void screen(app::App& app) {
  const ImVec2 area = ImGui::GetContentRegionAvail();
  const ImVec2 panel{320.0f, 210.0f};
  ImGui::SetCursorPos({(area.x - panel.x) * 0.5f, (area.y - panel.y) * 0.5f});
  ImGui::BeginChild("login", panel, true);
  ImGui::TextUnformatted("青岚幻纪");
  ImGui::Separator();
  auto& form = app.login_form;
  ImGui::InputText("服务器", &form.server);
  ImGui::InputText("账号", &form.account);
  ImGui::InputText("密码", &form.password, ImGuiInputTextFlags_Password);
  if (form.server.empty()) ImGui::TextDisabled("正在获取服务器地址，请稍候");
  // The notice is passed as an argument, not as the format, so a percent sign in it is shown as it
  // is.
  if (app.update_notice) ImGui::TextColored({240 / 255.0f, 112 / 255.0f, 96 / 255.0f, 1.0f}, "%s", app.update_notice->c_str());
  ImGui::BeginDisabled();
  ImGui::Button("登录", {120.0f, 0.0f});
  ImGui::EndDisabled();
  ImGui::EndChild();
}

}  // namespace ovrid_gui::select
