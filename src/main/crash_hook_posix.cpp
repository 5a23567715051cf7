#include "main/crash_hook.hpp"

#include <csignal>
#include <exception>

#include <unistd.h>

namespace ovrid_gui::main {
namespace {

// Async-signal-safe: a fixed text written straight to the descriptor, then an immediate exit.
[[noreturn]] void crash() {
  const char* text = crash_line.data();
  std::size_t left = crash_line.size();
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written <= 0) break;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
  ::_exit(crash_status);
}

void on_fatal_signal(int) { crash(); }

}  // namespace

void install_crash_hook() {
  std::set_terminate(&crash);
  for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(signal, &on_fatal_signal);
}

void fatal_error() { std::terminate(); }

}  // namespace ovrid_gui::main
