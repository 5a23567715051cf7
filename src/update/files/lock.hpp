#pragma once
// The lock that lets one running copy of the program download, install or swap at a time: an
// exclusive lock on "lock" in the update folder, held for as long as its file stays open.

#include <filesystem>
#include <string_view>
#include <variant>

#include "update/files/file.hpp"

namespace ovrid_gui::update::files {

inline constexpr std::string_view lock_file_name = "lock";

// The lock is ours until this is dropped.
struct Locked {
  File file;
};
// Another open file holds it: another copy of the program, or another part of this one.
struct HeldElsewhere {};

using LockOutcome = std::variant<Locked, HeldElsewhere>;

// Takes the lock without waiting; creates the folder (see prepare_folder) and the lock file when
// missing. A folder that is not the user's own is an error.
[[nodiscard]] IoResult<LockOutcome> lock(const std::filesystem::path& folder);

}  // namespace ovrid_gui::update::files
