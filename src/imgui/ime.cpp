#include "imgui/ime.hpp"

#include <SDL.h>
#include <imgui.h>

static_assert(IMGUI_VERSION_NUM == 18600, "built against Dear ImGui 1.86");

namespace ovrid_gui::imgui {
namespace {

// ImGui 1.86 gives the position through a plain function pointer, without user data.
const float* ime_zoom = nullptr;

void set_input_position(int x, int y) {
  const float zoom = ime_zoom != nullptr ? *ime_zoom : 1.0f;
  SDL_Rect rect{static_cast<int>(static_cast<float>(x) * zoom), static_cast<int>(static_cast<float>(y) * zoom), 1,
                static_cast<int>(20.0f * zoom)};
  SDL_SetTextInputRect(&rect);
}

}  // namespace

void enable_ime(const float* zoom) {
  ime_zoom = zoom;
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_StartTextInput();
  ImGui::GetIO().ImeSetInputScreenPosFn = &set_input_position;
}

}  // namespace ovrid_gui::imgui
