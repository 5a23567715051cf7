/*
 * Takes the update lock, checks the recorded build, swaps it into the program's path and starts
 * it. Failures before swap_in leave the program's file untouched and need no undoing; a failed
 * start is undone by swapping back and saving the record again.
 */
#include "update/swap.hpp"

#include <variant>

#include "update/files/download.hpp"
#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/process.hpp"
#include "update/swap_steps.hpp"

namespace ovrid_gui::update {
namespace {

using Failure = std::unexpected<std::string>;

}  // namespace

std::expected<void, std::string> apply_new_build(const Host& host) {
  const auto folder = update_dir(host);
  if (!folder) return Failure("not a package");
  const auto taken = files::lock(*folder);
  if (!taken) return Failure(taken.error().message());
  // A lock held elsewhere arrives as a value, not as an error, so it needs its own test.
  if (std::holds_alternative<files::HeldElsewhere>(*taken)) return Failure("another copy holds the update lock");
  const auto state = files::load_state(*folder);
  if (!state) return Failure("nothing downloaded");
  if (!verify_new_build(*state, host)) return Failure("the new build does not check out");
  if (!host.exe) return Failure("no executable");

  const auto& exe = *host.exe;
  const SwapFiles swap{exe, exe_with_suffix(exe, ".new"), exe_with_suffix(exe, ".old")};
  // A backup left by an earlier swap has to go first: link() refuses a name that exists.
  files::remove_entry(swap.old);
  if (auto swapped = swap_in(swap, host.step); !swapped) return Failure(swapped.error());
  (void)files::sync_folder(exe.parent_path());
  if (host.step) host.step(SwapStep::NewInPlace);
  files::discard(*folder);
  if (host.step) host.step(SwapStep::RecordConsumed);
  if (auto started = start_process(exe, host.args); !started) {
    // The record on disk is gone by now, but the state loaded above is still in memory and is
    // written back after the files.
    swap_back(swap);
    (void)files::save_state(*folder, *state);
    return Failure("start the new build: " + started.error().message());
  }
  return {};
}

}  // namespace ovrid_gui::update
