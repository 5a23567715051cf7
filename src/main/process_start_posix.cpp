/*
 * Copies the arguments unchanged and needs no console work.
 */
#include "main/process_start.hpp"

namespace ovrid_gui::main {

Utf8Arguments utf8_arguments(int argc, char** argv) {
  Utf8Arguments arguments;
  arguments.texts.assign(argv, argv + argc);
  // Taken once `texts` is complete, since growing it could move the characters.
  for (const std::string& text : arguments.texts) arguments.pointers.push_back(text.c_str());
  return arguments;
}

void use_parent_console() {}

}  // namespace ovrid_gui::main
