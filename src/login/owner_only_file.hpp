#pragma once
// Writing a file that only its owner may read, one form per platform (owner_only_file_posix.cpp,
// owner_only_file_win32.cpp).

#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace ovrid_gui::login {

// Replaces `file` through a temporary file beside it and a rename: a crash leaves the old file or
// the new one, never a part; nobody but the owner can read either.
[[nodiscard]] std::expected<void, std::error_code> write_owner_only(const std::filesystem::path& file,
                                                                    std::string_view content);

}  // namespace ovrid_gui::login
