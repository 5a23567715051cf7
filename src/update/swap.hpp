#pragma once
// The swap that makes a ready build the program: the running file becomes "<exe>.old", the
// checked "<exe>.new" takes its name, and it is started with this process's arguments.

#include <expected>
#include <string>

#include "update/host.hpp"

namespace ovrid_gui::update {

// Swaps in and starts the ready build; on success the caller ends this process. Holds the update
// lock throughout and checks the build right before the renames. The record is consumed before
// the new build starts (its own start-up must not find it) and put back with every file when the
// start fails. The errors: "not a package", "another copy holds the update lock" (or the lock's
// I/O error), "nothing downloaded", "the new build does not check out", "no executable", and
// "rename to .old: ", "rename .new: " or "start the new build: " with the cause.
[[nodiscard]] std::expected<void, std::string> apply_new_build(const Host& host = running_program());

}  // namespace ovrid_gui::update
