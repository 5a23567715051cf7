#pragma once
// The folder of descriptions: one text file per terrain file, checked against the map table.

#include <expected>
#include <filesystem>
#include <map>
#include <string>

#include "build.hpp"
#include "description.hpp"

namespace terrain_gen {

struct LibraryEntry {
  std::filesystem::path path;
  Description description;
};

struct Library {
  std::map<int, LibraryEntry> descriptions;  // by terrain file number

  // The description whose bytes the file holds (following same-as), or null.
  [[nodiscard]] const Description* find(int file) const;
};

// Reads every ".txt" file of the folder. Faults: an unreadable or malformed description, two for
// one file number, a file that the map table names without a description or one it does not name.
[[nodiscard]] std::expected<Library, std::string> read_library(const std::filesystem::path& folder,
                                                               FileOfMap file_of_map);

}  // namespace terrain_gen
