#pragma once
// The select screen's rules for one frame, apart from any drawing: what may be done, which
// button is enabled and why not, where the arrow keys move the choice, what the windows send.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vocab/character_actions.hpp"
#include "select/card_layout.hpp"
#include "select/select_screen.hpp"

namespace ovrid_gui::select {

inline constexpr std::uint16_t DELETE_LEVEL_LIMIT = 220;

// Step 1 and 2 of a frame: forgets an entering name the whole list no longer holds and a chosen
// name no shown card holds.
void forget_vanished_names(std::span<const CharacterEntry> list, std::span<const CharacterEntry> cards,
                           std::optional<std::string>& entering_name, SelectScreen& screen);

struct ScreenFlags {
  bool entering = false;
  bool interactive = false;
  bool can_create = false;
};

[[nodiscard]] ScreenFlags screen_flags(std::span<const CharacterEntry> list, std::size_t card_count,
                                       const std::optional<std::string>& entering_name, const SelectScreen& screen);

[[nodiscard]] const CharacterEntry* find_card(std::span<const CharacterEntry> cards, std::string_view name);

enum class RowButton : std::uint8_t { Create, Back, Enter, Delete };

struct ButtonState {
  std::string_view label;
  float left = 0;  // from the screen's left or right edge, see row_button_left
  bool enabled = false;
  std::optional<std::string> disabled_hover;
};

[[nodiscard]] std::array<ButtonState, 4> button_row(const ScreenFlags& flags, std::span<const CharacterEntry> cards,
                                                    const SelectScreen& screen);
// Top-left corners of the four 100 by 30 buttons.
[[nodiscard]] std::array<std::array<float, 2>, 4> row_button_corners(const Rect& screen);

// The name the arrow keys choose, or none when there is no card; back wins over forward.
[[nodiscard]] std::optional<std::string> arrow_choice(std::span<const CharacterEntry> cards,
                                                      const std::optional<std::string>& chosen, bool back, bool forward);

enum class StatusTone : std::uint8_t { Entering, Failure, Welcome };
struct StatusLine {
  std::string text;
  StatusTone tone = StatusTone::Welcome;
};
[[nodiscard]] StatusLine status_line(const ScreenFlags& flags, const std::optional<std::string>& entering_name,
                                     const SelectScreen& screen);

// The create window's submit: checks the trimmed name against the shown cards and the name rules;
// on success marks the window busy and gives the request.
[[nodiscard]] std::optional<vocab::action::CreateCharacter> submit_create(CreateWindow& window,
                                                                        std::span<const CharacterEntry> cards);

// The listed character a delete window is for: the first with exactly that name.
[[nodiscard]] bool deletable(const CharacterEntry* target);
[[nodiscard]] std::optional<vocab::action::DeleteCharacter> submit_delete(DeleteWindow& window,
                                                                        const CharacterEntry* target);

}  // namespace ovrid_gui::select
