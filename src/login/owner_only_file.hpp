#pragma once
// Writing a file that only its owner may read: the saved login lies beside the executable, in a
// folder other users of the machine may see.

#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace ovrid_gui::login {

// Replaces `file` with `content` through a fresh temporary file beside it, flushed to disk and
// renamed over it, so a crash leaves the old content or the new, never a part. The file is for
// its owner alone: mode 0600 on POSIX, a security descriptor granting the owner only (and none of
// the folder's inherited entries) on Windows.
[[nodiscard]] std::expected<void, std::error_code> write_owner_only(const std::filesystem::path& file,
                                                                      std::string_view content);

}  // namespace ovrid_gui::login
