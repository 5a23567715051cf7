/*
 * Prepares the folder, opens the lock file in it and tries the lock once; moving the open file
 * into the result keeps the lock held after the return.
 */
#include "update/files/lock.hpp"

#include "update/files/folder.hpp"

namespace ovrid_gui::update::files {

IoResult<LockOutcome> lock(const std::filesystem::path& folder) {
  if (auto made = prepare_folder(folder); !made) return std::unexpected(made.error());
  auto file = File::open_update(folder / lock_file_name);
  if (!file) return std::unexpected(file.error());
  const auto taken = file->try_lock();
  if (!taken) return std::unexpected(taken.error());
  if (!*taken) return HeldElsewhere{};
  return Locked{std::move(*file)};
}

}  // namespace ovrid_gui::update::files
