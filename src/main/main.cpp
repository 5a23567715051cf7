/*
 * Readies the console before anything can print, then runs the program on UTF-8 arguments.
 */
#include "main/process_start.hpp"
#include "main/start_up.hpp"

int main(int argc, char** argv) {
  ovrid_gui::main::use_parent_console();
  const auto arguments = ovrid_gui::main::utf8_arguments(argc, argv);
  return ovrid_gui::main::run(static_cast<int>(arguments.pointers.size()), arguments.pointers.data());
}
