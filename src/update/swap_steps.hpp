#pragma once
// The file steps of a swap as this system allows them. The program's path holds a whole build at
// every moment, so a crash anywhere leaves a program to start.

#include <expected>
#include <filesystem>
#include <functional>
#include <string>

#include "update/host.hpp"

namespace ovrid_gui::update {

struct SwapFiles {
  std::filesystem::path exe;    // the running build
  std::filesystem::path fresh;  // "<exe>.new", checked
  std::filesystem::path old;    // "<exe>.old", not there
};

// Gives ".new" the program's name and keeps the running build as ".old", telling `step` of each
// moment between its steps. The errors: "rename to .old: " or "rename .new: " with the cause;
// the files are then as they were.
[[nodiscard]] std::expected<void, std::string> swap_in(const SwapFiles& files,
                                                       const std::function<void(SwapStep)>& step);

// Puts the kept build back in the program's place and the new one at ".new" again, as far as it
// can.
void swap_back(const SwapFiles& files);

}  // namespace ovrid_gui::update
