/*
 * Loads a folder of descriptions into a map keyed by terrain file number and refuses the whole set
 * at the first fault it finds. Reading and parsing come first, then the checks between files,
 * which need the complete map. Those checks are what let the lookup resolve a shared file in a
 * single step.
 */
#include "library.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace terrain_gen {

const Description* Library::find(int file) const {
  const auto found = descriptions.find(file);
  if (found == descriptions.end()) return nullptr;
  const Description& description = found->second.description;
  if (!description.same_as) return &description;
  // One step is enough: read_library rejects a twin that itself has same-as, so no chain or
  // self-reference gets here.
  const auto twin = descriptions.find(*description.same_as);
  return twin == descriptions.end() ? nullptr : &twin->second.description;
}

std::expected<Library, std::string> read_library(const std::filesystem::path& folder, FileOfMap file_of_map) {
  std::error_code error;
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  if (error) return std::unexpected("cannot list " + folder.string() + ": " + error.message());
  // Directory order is unspecified; sorting fixes which fault is reported first and which of two
  // duplicates is blamed.
  std::ranges::sort(paths);

  Library library;
  for (const std::filesystem::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in && !in.eof()) return std::unexpected("cannot read " + path.string());
    auto description = parse_description(text);
    if (!description) {
      return std::unexpected(path.string() + ":" + std::to_string(description.error().line) + ": " +
                             description.error().text);
    }
    // Copied out first, since the fault text below needs the number after the description has been
    // moved from.
    const int file = description->file;
    if (!library.descriptions.emplace(file, LibraryEntry{path, std::move(*description)}).second) {
      return std::unexpected(path.string() + ": a second description of file " + std::to_string(file));
    }
  }

  // A set, because several maps may name one file.
  std::set<int> named;
  for (int map = 0; map < 256; ++map) {
    if (const auto file = file_of_map(static_cast<std::uint8_t>(map))) named.insert(*file);
  }
  for (const int file : named) {
    if (!library.descriptions.contains(file)) return std::unexpected("no description of terrain file " + std::to_string(file));
  }
  for (const auto& [file, entry] : library.descriptions) {
    if (!named.contains(file)) return std::unexpected(entry.path.string() + ": no map uses file " + std::to_string(file));
    if (const auto twin = entry.description.same_as) {
      const auto found = library.descriptions.find(*twin);
      if (found == library.descriptions.end() || found->second.description.same_as) {
        return std::unexpected(entry.path.string() + ": same-as names no described file");
      }
    }
  }
  return library;
}

}  // namespace terrain_gen
