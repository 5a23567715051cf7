#pragma once
// What the program does first on its platform (process_start_posix.cpp, process_start_win32.cpp):
// finds the console its text goes to and reads its arguments as UTF-8.

#include <string>
#include <vector>

namespace ovrid_gui::main {

// The arguments as UTF-8, with the array of pointers that run() takes.
struct Utf8Arguments {
  std::vector<std::string> texts;
  std::vector<const char*> pointers;
};

// POSIX: the arguments as given. Windows: the program's wide command line, since its char
// arguments are in the ANSI code page and lose what that cannot hold.
[[nodiscard]] Utf8Arguments utf8_arguments(int argc, char** argv);

// POSIX: nothing. Windows: the player's program has no console of its own (it would open one
// beside the window); started from a console without redirected output, it writes to that one.
void use_parent_console();

}  // namespace ovrid_gui::main
