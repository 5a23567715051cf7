#pragma once
// What the updater takes from the running program: its own path, the per-user folder, the update
// platform, the release keys, its version and its command line. The running program's are
// gathered afresh by running_program(); tests build their own in temporary folders.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/release/keys.hpp"
#include "update/release/version.hpp"

namespace ovrid_gui::update {

// Runs a job on a detached thread of its own; a thread that cannot start is fatal.
void detach_thread(std::function<void()> job);

// `detach` runs the removal of the old build; tests run it in place.
struct Host {
  std::optional<std::filesystem::path> exe;       // the running executable; none when unknown
  std::optional<std::filesystem::path> user_dir;  // none: not an installed copy, no self-update
  std::optional<std::string> platform;            // none: this build runs no offered build
  std::vector<PublicKey> keys;
  BuildVersion running;
  std::vector<std::string> args;                  // the command line without the program name
  std::function<void(std::function<void()>)> detach = detach_thread;
};

[[nodiscard]] Host running_program();

// The updater's folder: "update" in the per-user folder; none without one.
[[nodiscard]] std::optional<std::filesystem::path> update_dir(const Host& host = running_program());

// The path with `suffix` appended to its file name ("client.exe" and ".new": "client.exe.new").
[[nodiscard]] std::filesystem::path exe_with_suffix(const std::filesystem::path& exe, std::string_view suffix);

}  // namespace ovrid_gui::update
