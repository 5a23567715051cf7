#pragma once
// The updater's steps while the program starts, before the window opens: applying a ready build,
// cleaning up after an earlier update, and testing whether the program's folder can be written.
// With the swap and the platform id they are all that start-up and the application call.

#include <chrono>
#include <filesystem>
#include <functional>

#include "update/host.hpp"
#include "update/platform.hpp"
#include "update/swap.hpp"

namespace ovrid_gui::update {

// Swaps in a ready build and starts it; true when it did and this process must end. Any failure
// is dropped: the old build runs and the record stays for the update task.
[[nodiscard]] bool apply_at_start(const Host& host = running_program());

// Under the update lock: removes "<exe>.old", and deletes a record for a version not newer than
// the running one with the part file and "<exe>.new", and a "<exe>.new" that no ready record
// names. An ".old" still there afterwards is left to a thread of its own that retries. Leaves
// everything to another copy that holds the lock.
void clean_up(const Host& host = running_program());

// Whether a probe file can be created beside the program (never through a link) and removed.
[[nodiscard]] bool can_write_program_dir(const Host& host = running_program());

// How the leftover old build is removed: it may still be running for a moment after the swap.
struct Retries {
  int tries = 20;
  std::chrono::milliseconds pause{500};
};

// Deletes the old build `old` under the lock of the update folder `folder`, trying again after a
// pause while it is still there, up to `retries.tries` times; a try on which another copy holds
// the lock counts as failed.
void remove_old_build(const std::filesystem::path& old, const std::filesystem::path& folder, Retries retries,
                      const std::function<void(std::chrono::milliseconds)>& pause);

}  // namespace ovrid_gui::update
