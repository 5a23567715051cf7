#pragma once
// The update folder holds a build that the program later starts, so it is used only while it is
// the user's own: a real folder (no link) that this user owns and no one else may write.

#include <filesystem>

#include "update/files/file.hpp"

namespace ovrid_gui::update::files {

// Creates the folder when missing (for its owner alone, whatever the umask; its parents as
// usual), then checks it.
[[nodiscard]] IoResult<void> prepare_folder(const std::filesystem::path& folder);

// The folder as it is: FileError::ForeignFolder unless it is the user's own.
[[nodiscard]] IoResult<void> check_folder(const std::filesystem::path& folder);

}  // namespace ovrid_gui::update::files
