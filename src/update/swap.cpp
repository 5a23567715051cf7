#include "update/swap.hpp"

#include <variant>

#include "update/files/download.hpp"
#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/process.hpp"

namespace ovrid_gui::update {
namespace {

using Failure = std::unexpected<std::string>;

}  // namespace

std::expected<void, std::string> apply_new_build(const Host& host) {
  const auto folder = update_dir(host);
  if (!folder) return Failure("not a package");
  const auto taken = files::lock(*folder);
  if (!taken) return Failure(taken.error().message());
  if (std::holds_alternative<files::HeldElsewhere>(*taken)) return Failure("another copy holds the update lock");
  const auto state = files::load_state(*folder);
  if (!state) return Failure("nothing downloaded");
  if (!verify_new_build(*state, host)) return Failure("the new build does not check out");
  if (!host.exe) return Failure("no executable");

  const auto& exe = *host.exe;
  const auto fresh = exe_with_suffix(exe, ".new");
  const auto old = exe_with_suffix(exe, ".old");
  files::remove_entry(old);
  if (auto renamed = files::rename_over(exe, old); !renamed) {
    return Failure("rename to .old: " + renamed.error().message());
  }
  if (auto renamed = files::rename_over(fresh, exe); !renamed) {
    (void)files::rename_over(old, exe);
    return Failure("rename .new: " + renamed.error().message());
  }
  files::discard(*folder);
  (void)files::sync_folder(exe.parent_path());
  if (auto started = start_process(exe, host.args); !started) {
    (void)files::rename_over(exe, fresh);
    (void)files::rename_over(old, exe);
    (void)files::save_state(*folder, *state);
    return Failure("start the new build: " + started.error().message());
  }
  return {};
}

}  // namespace ovrid_gui::update
