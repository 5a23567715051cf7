#pragma once
// Folder listing rules of the user-picture loader.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_gui::text {

struct FolderEntry {
  std::string name;  // UTF-8; bytes that are not text are replaced
  std::filesystem::path path;
};

// The path as UTF-8 text, each byte that is not text replaced by U+FFFD.
[[nodiscard]] std::string path_text(const std::filesystem::path& path);

// The path that UTF-8 text names (on Windows a narrow string would be read in the ANSI code page).
[[nodiscard]] std::filesystem::path utf8_path(std::string_view text);

// The file name to give a C library that opens files by a char string: the system's bytes on
// POSIX, UTF-8 on Windows, where SDL and curl turn it into the wide form.
[[nodiscard]] std::string library_file_name(const std::filesystem::path& path);

// Whether the name ends with ".txt" in any letter case.
[[nodiscard]] bool ends_with_txt(std::string_view name);

// The entries of `folder` whose name does not begin with "."; none when it cannot be listed.
[[nodiscard]] std::vector<FolderEntry> visible_entries(const std::filesystem::path& folder);

// The entries named "*.txt" in any letter case that are regular files.
[[nodiscard]] std::vector<FolderEntry> txt_files(const std::vector<FolderEntry>& entries);

}  // namespace ovrid_gui::text
