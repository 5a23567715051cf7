#pragma once
// A column of up to four large buttons; the exit menu is its one user.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "input/frame_input.hpp"

namespace ovrid_gui::modals {

inline constexpr float POPUP_WIDTH = 160;
inline constexpr std::size_t POPUP_MAX_OPTIONS = 4;

enum class ExitChoice : std::uint8_t { Exit, EndSession, BackToCharacterList, Cancel };

struct ExitOption {
  std::string_view label;
  ExitChoice choice;
};

inline constexpr std::array<ExitOption, 4> EXIT_MENU{{
    {"退出游戏", ExitChoice::Exit},
    {"回到登录界面", ExitChoice::EndSession},
    {"回到角色选择", ExitChoice::BackToCharacterList},
    {"取消", ExitChoice::Cancel},
}};

// The index of the option clicked in this frame; the options after it are not drawn then. An
// empty label ends the list early.
[[nodiscard]] std::optional<std::size_t> popup_menu(std::span<const std::string_view> labels);

struct PopupAnswer {
  std::optional<std::size_t> chosen;
  bool done = false;  // a choice or the close test: the menu closes
  friend bool operator==(const PopupAnswer&, const PopupAnswer&) = default;
};

// The option list as a modal.
[[nodiscard]] PopupAnswer popup_menu_content(const char* id, std::span<const std::string_view> labels,
                                             input::FrameInput& keys);
// The exit menu's labels, in order.
[[nodiscard]] std::array<std::string_view, 4> exit_menu_labels();

}  // namespace ovrid_gui::modals
