#pragma once
// A GUI context without a window or a renderer: a built font atlas, keys mapped as the SDL
// backend maps them, and frames driven by hand with the keys, text and pointer of each frame.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/frame_input.hpp"

namespace ovrid_gui::test {

struct FrameEvents {
  std::vector<input::KeyPress> keys;  // pressed in this frame (and released before the next)
  std::string text;                   // committed text, as an input method hands it over
  std::optional<ImVec2> pointer;
  int press = -1;  // mouse button pressed this frame
};

class ImGuiHarness : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0F / 60.0F;
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
  }
  void TearDown() override { ImGui::DestroyContext(context_); }

  // One frame: the events reach the toolkit first, then `body` runs with this frame's key list.
  void frame(const FrameEvents& events, const std::function<void(input::FrameInput&)>& body) {
    ImGuiIO& io = ImGui::GetIO();
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    for (const input::KeyPress& key : events.keys) io.KeysDown[scancode(key.key)] = true;
    if (!events.text.empty()) io.AddInputCharactersUTF8(events.text.c_str());
    if (events.pointer) io.MousePos = *events.pointer;
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = b == events.press;
    ImGui::NewFrame();
    input::FrameInput keys(events.keys);
    body(keys);
    ImGui::Render();
  }
  void idle(const std::function<void(input::FrameInput&)>& body) { frame({}, body); }

  static input::KeyPress key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    const std::vector<SDL_Event> events{event};
    return input::FrameInput::from_events(events).presses().front();
  }

 private:
  static SDL_Scancode scancode(input::Key key) {
    switch (key) {
      case input::Key::Tab: return SDL_SCANCODE_TAB;
      case input::Key::Enter: return SDL_SCANCODE_RETURN;
      case input::Key::Escape: return SDL_SCANCODE_ESCAPE;
      case input::Key::ArrowUp: return SDL_SCANCODE_UP;
      case input::Key::ArrowDown: return SDL_SCANCODE_DOWN;
      default: return SDL_SCANCODE_UNKNOWN;
    }
  }

  ImGuiContext* context_ = nullptr;
};

}  // namespace ovrid_gui::test
