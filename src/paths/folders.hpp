#pragma once
// Where the executable, the shipped files, the per-user folder and the data folder are.
//
// A plain folder holds the executable, its "data" folder and the shipped files side by side. In a
// macOS bundle the executable lies in X.app/Contents/MacOS and the shipped files in
// Contents/Resources. Only a bundle or an installed copy (a "data" folder with "sound" beside the
// executable) has a per-user folder; any other copy keeps its per-user files in the working
// directory. Nothing here creates a folder. Every function asks the system afresh.

#include <filesystem>
#include <optional>
#include <string_view>

#include "paths/system.hpp"

namespace ovrid_gui::paths {

using std::filesystem::path;

// The running executable, made canonical when that works; none when the system cannot tell.
[[nodiscard]] std::optional<path> exe_path(const System& system = host_system());

// The "Contents" folder when `exe` lies in X.app/Contents/MacOS (names and extension exact).
[[nodiscard]] std::optional<path> bundle_contents(const path& exe);

// The executable's folder; the working directory when it cannot be had.
[[nodiscard]] path exe_dir(const System& system = host_system());

// Where the shipped file `name` lies (it need not exist); none when the executable's folder is unknown.
[[nodiscard]] std::optional<path> resource_file(std::string_view name, const System& system = host_system());

// The per-user folder: $HOME/Library/Application Support/Kestro in a bundle, %APPDATA%/Kestro
// for an installed copy, none otherwise.
[[nodiscard]] std::optional<path> user_dir(const System& system = host_system());

// The per-user folder, or the working directory when there is none.
[[nodiscard]] path user_dir_or_cwd(const System& system = host_system());

// The data folder when the command line names none: "data" in the per-user folder (or working
// directory) when it holds "sound", else the shipped "data" when that holds "sound", else the first.
[[nodiscard]] path find_data_dir(const System& system = host_system());

}  // namespace ovrid_gui::paths
