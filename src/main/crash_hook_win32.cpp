#include "main/crash_hook.hpp"

#include <csignal>
#include <cstdlib>
#include <exception>

#include <windows.h>

namespace ovrid_gui::main {
namespace {

// The fixed text written straight to the standard error handle, then the process ends at once.
[[noreturn]] void crash() {
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    ::WriteFile(error, crash_line.data(), static_cast<DWORD>(crash_line.size()), &written, nullptr);
  }
  ::TerminateProcess(::GetCurrentProcess(), crash_status);
  std::_Exit(crash_status);
}

void on_fatal_signal(int) { crash(); }

// Faults that raise no signal (a stack overflow, a bad access in a thread of the system's) end
// here instead of in the system's error report.
LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS*) { crash(); }

}  // namespace

void install_crash_hook() {
  std::set_terminate(&crash);
  for (int signal : {SIGSEGV, SIGILL, SIGFPE, SIGABRT}) std::signal(signal, &on_fatal_signal);
  // The runtime's own abort message goes to the console, not into a message box.
  _set_error_mode(_OUT_TO_STDERR);
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  ::SetUnhandledExceptionFilter(&on_unhandled_exception);
}

void fatal_error() { std::terminate(); }

}  // namespace ovrid_gui::main
