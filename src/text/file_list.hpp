#pragma once
// Folder listing rules of the user-picture loader.

#include <filesystem>
#include <string>
#include <vector>

namespace ovrid_gui::text {

struct FolderEntry {
  std::string name;  // UTF-8; bytes that are not text are replaced
  std::filesystem::path path;
};

// The entries of `folder` whose name does not begin with "."; none when it cannot be listed.
[[nodiscard]] std::vector<FolderEntry> visible_entries(const std::filesystem::path& folder);

// The entries named "*.txt" in any letter case that are regular files.
[[nodiscard]] std::vector<FolderEntry> txt_files(const std::vector<FolderEntry>& entries);

}  // namespace ovrid_gui::text
