#pragma once
// Reading lasting files as text and replacing them whole.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace ovrid_gui::paths {

enum class ReadError {
  Missing,     // nothing of that name, or not a regular file
  Unreadable,  // exists but could not be read
  NotText,     // read, but not UTF-8
};
[[nodiscard]] std::string_view error_text(ReadError error);

// The whole file as UTF-8 text.
[[nodiscard]] std::expected<std::string, ReadError> read_text_file(const std::filesystem::path& file);

// Writes `content` to a fresh temporary file beside `file`, flushes it to disk and renames it over
// `file`, so a crash leaves the old or the new content, never a part, and two writers never mix
// their bytes (the last rename wins). The error is the system's text.
[[nodiscard]] std::expected<void, std::string> replace_file(const std::filesystem::path& file, std::string_view content);

}  // namespace ovrid_gui::paths
