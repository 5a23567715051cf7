#pragma once
// The character select screen's state, kept by the application between frames. The frame update
// resets the whole record when the session ends.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace ovrid_gui::select {

struct CreateWindow {
  std::uint8_t class_index = 1;  // into CREATE_CLASSES
  bool busy = false;             // a create request is on its way
  bool input_focused = false;    // the name field got its first keyboard focus
  std::optional<std::string> error;
  std::string input;             // the name as typed
  friend bool operator==(const CreateWindow&, const CreateWindow&) = default;
};

struct DeleteWindow {
  bool busy = false;  // a delete request is on its way
  std::optional<std::string> error;
  std::string input;  // the name of the character to delete
  friend bool operator==(const DeleteWindow&, const DeleteWindow&) = default;
};

using SelectWindow = std::variant<std::monostate, CreateWindow, DeleteWindow>;

struct SelectScreen {
  std::optional<std::string> chosen_name;
  std::optional<std::string> notice;  // the last failure to enter the world
  SelectWindow window;
};

// Both clear the notice and replace any window that was open.
void open_create_window(SelectScreen& screen);
void open_delete_window(SelectScreen& screen, std::string name);

}  // namespace ovrid_gui::select
