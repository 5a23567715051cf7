#include "update/start_up.hpp"

#include <variant>

#include "update/files/download.hpp"
#include "update/files/finish.hpp"
#include "update/files/lock.hpp"

namespace ovrid_gui::update {

namespace {

// Under the lock: a record for a version not newer than the running one goes with the part file
// and "<exe>.new", and so does a "<exe>.new" that no ready record names.
void remove_stale(const std::filesystem::path& folder, const Host& host) {
  const auto fresh = exe_with_suffix(*host.exe, ".new");
  // Left by an installation that was cut off.
  files::remove_entry(exe_with_suffix(fresh, files::unchecked_suffix));
  const auto state = files::load_state(folder);
  if (state) {
    const auto version = parse_version(state->version);
    if (!version || !(*version > host.running)) {
      files::discard(folder);
      files::remove_entry(fresh);
      return;
    }
  }
  if (!state || !state->ready) files::remove_entry(fresh);
}

}  // namespace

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
  const auto old = exe_with_suffix(*host.exe, ".old");
  if (const auto taken = files::lock(*folder); taken && std::holds_alternative<files::Locked>(*taken)) {
    files::remove_entry(old);
    remove_stale(*folder, host);
  }
  // Still there: the old build may be ending yet, or another copy holds the lock while it swaps.
  if (files::entry_exists(old)) {
    host.detach([old, folder = *folder, pause = host.pause] { remove_old_build(old, folder, Retries{}, pause); });
  }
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

void remove_old_build(const std::filesystem::path& old, const std::filesystem::path& folder, Retries retries,
                      const std::function<void(std::chrono::milliseconds)>& pause) {
  for (int attempt = 1;; ++attempt) {
    {
      // A swap in progress holds the lock and may still need its ".old" to roll back.
      const auto taken = files::lock(folder);
      if (taken && std::holds_alternative<files::Locked>(*taken) && files::remove_entry(old)) return;
    }
    if (!files::entry_exists(old) || attempt >= retries.tries) return;
    pause(retries.pause);
  }
}

}  // namespace ovrid_gui::update
