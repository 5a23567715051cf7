/*
 * Reads the toolkit's keyboard and mouse state into one WorldInput in two steps. read_keys makes
 * the record and fills its keyboard part, which needs no widget of the world view.
 * read_view_pointer later adds the pointer part to the same record, and its hover test refers to
 * the item submitted last, so no other item may come between the view's area and that call.
 */
#include "world/show/read_input.hpp"

#include <SDL_scancode.h>
#include <imgui.h>

#include <array>
#include <utility>

namespace ovrid_gui::world::show {
namespace {

// Scancodes name physical positions, so Key::Q is the key at the US layout's Q whatever letter it
// types. The array's size is Key::Count: a new Key without a row here leaves a zeroed pair at the
// end, which would overwrite the bit of the key numbered 0.
constexpr std::array<std::pair<Key, SDL_Scancode>, static_cast<std::size_t>(Key::Count)> SCANCODES{{
    {Key::I, SDL_SCANCODE_I},           {Key::V, SDL_SCANCODE_V},           {Key::M, SDL_SCANCODE_M},
    {Key::C, SDL_SCANCODE_C},           {Key::N, SDL_SCANCODE_N},           {Key::P, SDL_SCANCODE_P},
    {Key::G, SDL_SCANCODE_G},           {Key::F, SDL_SCANCODE_F},           {Key::Q, SDL_SCANCODE_Q},
    {Key::W, SDL_SCANCODE_W},           {Key::E, SDL_SCANCODE_E},           {Key::X, SDL_SCANCODE_X},
    {Key::Space, SDL_SCANCODE_SPACE},   {Key::Escape, SDL_SCANCODE_ESCAPE}, {Key::F4, SDL_SCANCODE_F4},
    {Key::Digit0, SDL_SCANCODE_0},      {Key::Digit1, SDL_SCANCODE_1},      {Key::Digit2, SDL_SCANCODE_2},
    {Key::Digit3, SDL_SCANCODE_3},      {Key::Digit4, SDL_SCANCODE_4},      {Key::Digit5, SDL_SCANCODE_5},
    {Key::Digit6, SDL_SCANCODE_6},      {Key::Digit7, SDL_SCANCODE_7},      {Key::Digit8, SDL_SCANCODE_8},
    {Key::Digit9, SDL_SCANCODE_9},      {Key::Up, SDL_SCANCODE_UP},         {Key::Down, SDL_SCANCODE_DOWN},
    {Key::Left, SDL_SCANCODE_LEFT},     {Key::Right, SDL_SCANCODE_RIGHT},
}};

}  // namespace

WorldInput read_keys() {
  const ImGuiIO& io = ImGui::GetIO();
  WorldInput input;
  for (const auto& [key, code] : SCANCODES) {
    const auto bit = static_cast<std::size_t>(key);
    // Without repeat a held key reports one press; the next set also gets the toolkit's repeats
    // while it stays down.
    input.pressed.set(bit, ImGui::IsKeyPressed(code, false));
    input.pressed_repeat.set(bit, ImGui::IsKeyPressed(code, true));
    input.held.set(bit, ImGui::IsKeyDown(code));
  }
  input.alt_held = io.KeyAlt;
  input.widget_focused = io.WantTextInput;
  input.keyboard_claimed = ImGui::IsAnyItemActive() && !ImGui::IsItemActive();
  return input;
}

void read_view_pointer(WorldInput& input, bool covered) {
  input.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) && !covered;
  // A charge ends wherever the button comes up.
  input.secondary_released = ImGui::IsMouseReleased(ImGuiMouseButton_Right);
  // Off the view the pointer stays unset and no click is recorded, so the picks made from this
  // record come out empty.
  if (!input.hovered) return;
  input.pointer = paint::Point{ImGui::GetIO().MousePos.x, ImGui::GetIO().MousePos.y};
  input.primary_clicked = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  input.secondary_clicked = ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  input.secondary_pressed = input.secondary_clicked;
}

}  // namespace ovrid_gui::world::show
