#pragma once
// The character select screen's state, kept by the application between frames.

#include <optional>
#include <string>

namespace ovrid_gui::select {

struct SelectScreen {
  std::optional<std::string> chosen_name;
  std::optional<std::string> notice;  // the last failure to enter the world
};

}  // namespace ovrid_gui::select
