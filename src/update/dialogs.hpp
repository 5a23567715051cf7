#pragma once
// The two questions of the updater, as plain layouts that update/ui paints inside a modal window:
// the restart into a downloaded build, and the one-time question whether to download new builds
// on their own.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "update/release/version.hpp"

namespace ovrid_gui::update {

// A modal window's answer in one frame; the caller starts each frame with NoAnswer.
enum class ModalAnswer : std::uint8_t { Cancel = 0, Confirm = 1, NoAnswer = 2 };

struct DialogLine {
  std::string text;
  float space_after = 0;
};

struct DialogLayout {
  float width = 0;
  std::string title;  // in the heading style
  float title_space = 0;
  std::vector<DialogLine> lines;
  std::array<std::string, 2> buttons;  // confirm, then cancel, in one row
};

[[nodiscard]] DialogLayout restart_dialog_layout(BuildVersion offered);
[[nodiscard]] DialogLayout auto_update_dialog_layout();

}  // namespace ovrid_gui::update
