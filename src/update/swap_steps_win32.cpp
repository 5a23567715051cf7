#if defined(_WIN32)
#include "update/swap_steps.hpp"

#include <windows.h>

#include <system_error>

#include "paths/rename_over.hpp"

namespace ovrid_gui::update {
namespace {

std::string system_text(DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()).message(); }

// One call renames the program to the backup name and the replacement into its place: a running
// program may be renamed but not replaced, so no other call can take its name.
DWORD replace(const std::filesystem::path& target, const std::filesystem::path& replacement,
              const std::filesystem::path& backup) {
  if (ReplaceFileW(target.c_str(), replacement.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr)) {
    return ERROR_SUCCESS;
  }
  const DWORD error = GetLastError();
  // The program went to the backup name and the replacement did not follow: it comes back at once.
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) (void)paths::rename_over(backup, target);
  return error;
}

}  // namespace

std::expected<void, std::string> swap_in(const SwapFiles& files, const std::function<void(SwapStep)>&) {
  const DWORD error = replace(files.exe, files.fresh, files.old);
  if (error == ERROR_SUCCESS) return {};
  if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    return std::unexpected("rename .new: " + system_text(error));
  }
  return std::unexpected("rename to .old: " + system_text(error));
}

// The new build gets its ".new" name back as a second name first; then the kept build, which runs,
// is renamed over the program's name in one step (a running program may be renamed, and the new
// build does not run). Where the volume has no second names the new build is moved away first.
void swap_back(const SwapFiles& files) {
  if (!CreateHardLinkW(files.fresh.c_str(), files.exe.c_str(), nullptr)) (void)paths::rename_over(files.exe, files.fresh);
  (void)paths::rename_over(files.old, files.exe);
}

}  // namespace ovrid_gui::update
#endif
