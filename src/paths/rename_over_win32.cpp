#if defined(_WIN32)
#include "paths/rename_over.hpp"

#include <windows.h>

namespace ovrid_gui::paths {

std::expected<void, std::error_code> rename_over(const std::filesystem::path& from, const std::filesystem::path& to,
                                                 const std::function<void()>& pause) {
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    // An open `to` gives a refusal of access; one opened without sharing, a sharing violation.
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!held || attempt >= rename_attempts) return std::unexpected(std::error_code{static_cast<int>(error), std::system_category()});
    pause();
  }
}

}  // namespace ovrid_gui::paths
#endif
