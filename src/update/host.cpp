/*
 * Gathers what the updater needs to know about the running program into one Host, and derives the
 * update folder and sibling file names from it. Each running_program() call builds a new Host, but
 * the keys and version inside come from values parsed once.
 */
#include "update/host.hpp"

#include <exception>
#include <thread>

#include "paths/folders.hpp"
#include "update/platform.hpp"
#include "update/process.hpp"

namespace ovrid_gui::update {

Host running_program() {
  Host host;
  host.exe = paths::exe_path();
  host.user_dir = paths::user_dir();
  if (const auto platform = platform_id()) host.platform = std::string(*platform);
  host.keys = release_keys();
  host.running = own_version();
  host.args = own_arguments();
  return host;
}

void detach_thread(std::function<void()> job) {
  try {
    std::thread(std::move(job)).detach();
  } catch (...) {
    // The caller gets no result to check, so a job that never started must not pass unnoticed.
    std::terminate();
  }
}

void pause_thread(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

std::optional<std::filesystem::path> update_dir(const Host& host) {
  if (!host.user_dir) return std::nullopt;
  return *host.user_dir / "update";
}

std::filesystem::path exe_with_suffix(const std::filesystem::path& exe, std::string_view suffix) {
  // Appending keeps the old extension; replace_extension would turn "client.exe" into
  // "client.new".
  auto name = exe.filename();
  name += suffix;
  return exe.parent_path() / name;
}

}  // namespace ovrid_gui::update
