#pragma once
// Start-up, in order: crash hook, command line, settings, pending update, data folder, user
// pictures, the server-address fetch (unless a server was given), the task runtime, the window.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/settings.hpp"
#include "main/args.hpp"
#include "paths/system.hpp"
#include "shell/native.hpp"

namespace ovrid_gui::main {

// The window's title is this and the running version ("青岚幻纪 v0.2.3").
inline constexpr std::string_view window_title_prefix = "青岚幻纪 v";
inline constexpr std::string_view app_id = "com.kestro.OvridGui";
// Test runs set it to a frame count: the window paints continuously and closes after that many.
inline constexpr std::string_view exit_after_frames_variable = "KESTRO_EXIT_AFTER_FRAMES";

// The server text to use as typed, or none when the option is missing or blank (then the
// published address is fetched).
[[nodiscard]] std::optional<std::string> given_server(const std::optional<std::string>& option);

// The `data-dir` option unchanged when given, else the folder search of the program's folders.
[[nodiscard]] std::filesystem::path choose_data_dir(const std::optional<std::filesystem::path>& option,
                                                    const paths::System& system = paths::host_system());

// Full screen opens at 800 by 600 for when it is left; the window never gets smaller than that.
[[nodiscard]] shell::WindowOptions window_options(const config::Config& settings);

// A positive frame count from the variable's text; none otherwise.
[[nodiscard]] std::optional<int> exit_after_frames(const char* text);

// The whole of `main`; returns the process status.
[[nodiscard]] int run(int argc, const char* const* argv);

}  // namespace ovrid_gui::main
