#pragma once
// Renaming a fresh file over a lasting one, the last step of replacing it whole.

#include <expected>
#include <filesystem>
#include <functional>
#include <system_error>

namespace ovrid_gui::paths {

// Renames `from` to `to`, replacing a file there. Windows replaces no file that is open, not even
// through a handle that lets others delete it, and another copy of the program may be reading `to`
// just then: a rename refused so is tried again after `pause`, up to `rename_attempts` times in
// all. Elsewhere an open file is replaced at once.
inline constexpr int rename_attempts = 100;
void pause_before_renaming_again();  // 10 ms
[[nodiscard]] std::expected<void, std::error_code> rename_over(
    const std::filesystem::path& from, const std::filesystem::path& to,
    const std::function<void()>& pause = pause_before_renaming_again);

}  // namespace ovrid_gui::paths
