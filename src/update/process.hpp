#pragma once
// Starting the new build: the executable with an argument list, never through a shell.

#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace ovrid_gui::update {

// Starts `exe` with the arguments after the program name (the program name is `exe` itself). The
// new process inherits the environment and none of this process's files.
[[nodiscard]] std::expected<void, std::error_code> start_process(const std::filesystem::path& exe,
                                                                 std::span<const std::string> args);

// This process's command-line arguments after the program name, as the system holds them.
[[nodiscard]] std::vector<std::string> own_arguments();

#if defined(_WIN32)
// The one string a Windows program takes its arguments from: the program's path in quotes, then
// each argument (UTF-8) quoted so that CommandLineToArgvW and the C runtime split it back unchanged.
[[nodiscard]] std::wstring command_line(const std::filesystem::path& exe, std::span<const std::string> args);
#endif

}  // namespace ovrid_gui::update
