/*
 * Rebuilds the arguments from the wide command line and, when neither output handle is usable,
 * writes to the parent's console. The char arguments serve only when splitting the wide line
 * fails.
 */
#include "main/process_start.hpp"

#include <cstdio>

#include <windows.h>
#include <shellapi.h>

namespace ovrid_gui::main {
namespace {

std::string utf8_of(const wchar_t* wide) {
  // With the length -1 the size counts the terminating NUL, so 1 means an empty text and 0 a
  // failure; both give an empty string.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back();  // the terminating NUL
  return text;
}

bool usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

Utf8Arguments utf8_arguments(int argc, char** argv) {
  Utf8Arguments arguments;
  int count = 0;
  if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count); wide != nullptr) {
    for (int i = 0; i < count; ++i) arguments.texts.push_back(utf8_of(wide[i]));
    ::LocalFree(wide);
  } else {
    arguments.texts.assign(argv, argv + argc);
  }
  // Taken once `texts` is complete: growing it could move short strings together with the
  // characters inside them.
  for (const std::string& text : arguments.texts) arguments.pointers.push_back(text.c_str());
  return arguments;
}

void use_parent_console() {
  // Output redirected to a file or a pipe arrives through the handles already.
  if (usable(::GetStdHandle(STD_OUTPUT_HANDLE)) || usable(::GetStdHandle(STD_ERROR_HANDLE))) return;
  // Fails when the parent has no console; the streams then stay as they are.
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // Attaching does not redirect stdout and stderr, which the C runtime set up earlier, so both are
  // reopened on the console.
  std::FILE* ignored = nullptr;
  ::freopen_s(&ignored, "CONOUT$", "w", stdout);
  ::freopen_s(&ignored, "CONOUT$", "w", stderr);
}

}  // namespace ovrid_gui::main
