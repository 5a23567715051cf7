#include "update/files/lock.hpp"

namespace ovrid_gui::update::files {

IoResult<LockOutcome> lock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return std::unexpected(error);
  auto file = File::open_update(folder / lock_file_name);
  if (!file) return std::unexpected(file.error());
  const auto taken = file->try_lock();
  if (!taken) return std::unexpected(taken.error());
  if (!*taken) return HeldElsewhere{};
  return Locked{std::move(*file)};
}

}  // namespace ovrid_gui::update::files
