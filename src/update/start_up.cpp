#include "update/start_up.hpp"

#include <thread>
#include <variant>

#include "update/files/download.hpp"
#include "update/files/finish.hpp"
#include "update/files/lock.hpp"

namespace ovrid_gui::update {

bool apply_at_start(const Host& host) {
  const auto folder = update_dir(host);
  if (!folder) return false;
  const auto state = files::load_state(*folder);
  if (!state || !state->ready) return false;
  return apply_new_build(host).has_value();
}

void clean_up(const Host& host) {
  const auto folder = update_dir(host);
  if (!host.exe || !folder) return;
  if (const auto old = exe_with_suffix(*host.exe, ".old"); files::entry_exists(old)) {
    host.detach([old] {
      remove_with_retries(old, Retries{}, [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
    });
  }
  const auto taken = files::lock(*folder);
  if (!taken || !std::holds_alternative<files::Locked>(*taken)) return;
  const auto fresh = exe_with_suffix(*host.exe, ".new");
  // Left by an installation that was cut off.
  files::remove_entry(exe_with_suffix(fresh, files::unchecked_suffix));
  const auto state = files::load_state(*folder);
  if (state) {
    const auto version = parse_version(state->version);
    if (!version || !(*version > host.running)) {
      files::discard(*folder);
      files::remove_entry(fresh);
      return;
    }
  }
  if (!state || !state->ready) files::remove_entry(fresh);
}

bool can_write_program_dir(const Host& host) {
  if (!host.exe) return false;
  const auto probe = exe_with_suffix(*host.exe, ".write-test");
  auto file = files::File::create_fresh(probe);
  if (!file) return false;
  (void)file->close();
  files::remove_entry(probe);
  return true;
}

void remove_with_retries(const std::filesystem::path& file, Retries retries,
                         const std::function<void(std::chrono::milliseconds)>& sleep) {
  for (int attempt = 1;; ++attempt) {
    if (files::remove_entry(file) || !files::entry_exists(file) || attempt >= retries.tries) return;
    sleep(retries.pause);
  }
}

}  // namespace ovrid_gui::update
