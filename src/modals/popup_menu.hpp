#pragma once
// A column of up to four large buttons; the exit menu is its one user.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "vocab/user_action.hpp"
#include "input/frame_input.hpp"

namespace ovrid_gui::modals {

inline constexpr float POPUP_WIDTH = 160;
inline constexpr std::size_t POPUP_MAX_OPTIONS = 4;

// An option and the action it raises; none just closes the list. An empty label ends a list early.
struct PopupOption {
  std::string_view label;
  std::optional<vocab::UserAction> action;
};

// The exit menu: leave the game, back to the login form, back to the character list, or stay.
[[nodiscard]] std::array<PopupOption, POPUP_MAX_OPTIONS> exit_menu();

struct PopupAnswer {
  std::optional<vocab::UserAction> action;
  bool done = false;  // a choice or the close test: the menu closes
  friend bool operator==(const PopupAnswer&, const PopupAnswer&) = default;
};

// The options as a column of large buttons; a click answers and draws no further options.
[[nodiscard]] PopupAnswer popup_menu(std::span<const PopupOption> options);
// The option list as a modal.
[[nodiscard]] PopupAnswer popup_menu_content(const char* id, std::span<const PopupOption> options,
                                             input::FrameInput& keys);

}  // namespace ovrid_gui::modals
