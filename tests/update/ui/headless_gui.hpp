#pragma once
// A GUI context without a window for a whole test suite: the program's fonts, no settings file,
// every key index mapped to itself so that a test can hold any key.

#include <imgui.h>

#include "app/fonts.hpp"

namespace ovrid_gui::update::testing {

class HeadlessGui {
 public:
  static void open() {
    context_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    app::install_fonts();
    for (int key = 0; key < ImGuiKey_COUNT; ++key) ImGui::GetIO().KeyMap[key] = key;
  }
  static void close() { ImGui::DestroyContext(context_); }
  [[nodiscard]] static ImGuiContext* context() { return context_; }

 private:
  static inline ImGuiContext* context_ = nullptr;
};

}  // namespace ovrid_gui::update::testing
