#pragma once
// The process-wide fatal-error hook: a crash prints one fixed line, never a message, a location
// or a backtrace, and ends the process with a failure status.

#include <string_view>

namespace ovrid_gui::main {

inline constexpr std::string_view crash_line = "Kestro crashed\n";
inline constexpr int crash_status = 101;

// Installs the hook for std::terminate (uncaught exceptions and the like) and for the fatal
// signals (bad memory access, abort, illegal instruction, arithmetic fault).
void install_crash_hook();

// Ends the process through the hook, for errors start-up cannot recover from.
[[noreturn]] void fatal_error();

}  // namespace ovrid_gui::main
