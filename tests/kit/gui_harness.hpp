#pragma once
// A GUI context without a window for the window bodies: each frame runs a body inside a
// full-screen window as the game screen would, with the pointer and the key presses the test sets.
// Widgets are found where the bodies reported them in the frame before.

#include <gtest/gtest.h>
#include <imgui.h>

#include <string_view>
#include <vector>

#include "fonts/atlas.hpp"
#include "input/frame_input.hpp"
#include "modals/item_probe.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::windows_test {

// A colour word as the toolkit writes it, 0xAABBGGRR, as our colour.
inline paint::Colour abgr(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
          static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
}

class GuiHarness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gui_ = ImGui::CreateContext();
    fonts::install(1.0f);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {1024, 768};
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    io.Fonts->Build();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_); }

  void SetUp() override { modals::install_probe(&probe_); }
  void TearDown() override {
    modals::install_probe(nullptr);
    // The next test starts without the windows of this one.
    for (int i = 0; i < 3; ++i) frame([](input::FrameInput&) {});
  }

  // One frame; `keys` are this frame's presses, and what the body left of them stays in `keys_left`.
  template <class Body>
  void frame(Body&& body, std::vector<input::KeyPress> keys = {}) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = pointer_;
    io.MouseDown[0] = left_down_;
    io.MouseDown[1] = right_down_;
    probe_.clear();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    input::FrameInput input(std::move(keys));
    body(input);
    keys_left = input.presses();
    ImGui::End();
    ImGui::Render();
  }

  // A few frames without input, so windows appear and settle their size.
  template <class Body>
  void settle(Body&& body) {
    for (int i = 0; i < 3; ++i) frame(body);
  }

  // The pointer moves onto the widget, presses and releases; the body runs every frame.
  template <class Body>
  void click(std::string_view label, Body&& body, int button = 0) {
    const auto at = probe_.centre(label);
    ASSERT_TRUE(at) << "no widget " << label;
    click_at(*at, body, button);
  }

  // The pointer rests on the widget for a few frames.
  template <class Body>
  void hover(std::string_view label, Body&& body) {
    const auto at = probe_.centre(label);
    ASSERT_TRUE(at) << "no widget " << label;
    pointer_ = *at;
    settle(body);
  }

  template <class Body>
  void click_at(ImVec2 at, Body&& body, int button = 0) {
    pointer_ = at;
    frame(body);
    (button == 0 ? left_down_ : right_down_) = true;
    frame(body);
    left_down_ = right_down_ = false;
    frame(body);
  }

  // The press reaches our readers and, as the system's key event does, the toolkit too.
  template <class Body>
  void press(input::Key key, Body&& body) {
    ImGuiIO& io = ImGui::GetIO();
    const int toolkit_key = key == input::Key::Enter ? ImGuiKey_Enter : key == input::Key::Escape ? ImGuiKey_Escape : -1;
    if (toolkit_key >= 0) io.KeysDown[toolkit_key] = true;
    frame(body, {{key, false, {}}});
    if (toolkit_key >= 0) io.KeysDown[toolkit_key] = false;
  }

  template <class Body>
  void type(const char* text, Body&& body) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame(body);
  }

  [[nodiscard]] bool enabled(std::string_view label) const {
    const modals::ProbedItem* item = probe_.find(label);
    return item != nullptr && item->enabled;
  }
  [[nodiscard]] bool shown(std::string_view label) const { return probe_.find(label) != nullptr; }

  static inline ImGuiContext* gui_ = nullptr;
  modals::ItemProbe probe_;
  ImVec2 pointer_{-1000, -1000};
  bool left_down_ = false;
  bool right_down_ = false;
  std::vector<input::KeyPress> keys_left;
};

}  // namespace ovrid_gui::windows_test
