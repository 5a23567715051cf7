#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>

#include "kit/imgui_harness.hpp"
#include "login/panel.hpp"

namespace ovrid_gui::login {
namespace {

class LoginFormLayoutTest : public test::ImGuiHarness {
 protected:
  // The widths the form's two columns (label, field) are given in one frame.
  std::array<float, 2> column_widths() {
    std::array<float, 2> widths{};
    idle([&](input::FrameInput&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::Begin("login");
      (void)form(login);
      const ImGuiTable* table = ImGui::TableFindByID(ImGui::GetID("login-form"));
      EXPECT_NE(table, nullptr);
      if (table != nullptr) widths = {table->Columns[0].WidthGiven, table->Columns[1].WidthGiven};
      ImGui::End();
    });
    return widths;
  }

  LoginForm login;
};

// A window that waits for events may show its first frame for a long time: the labels and the
// fields must have their width in it already, not one frame later.
TEST_F(LoginFormLayoutTest, TheFirstFrameAlreadyHasTheSettledWidths) {
  const std::array<float, 2> first = column_widths();
  std::array<float, 2> settled{};
  for (int k = 0; k < 4; ++k) settled = column_widths();
  EXPECT_GT(first[0], ImGui::CalcTextSize("账号").x - 1.0f);
  EXPECT_GE(first[1], 220.0f);
  EXPECT_EQ(first, settled);
}

}  // namespace
}  // namespace ovrid_gui::login
