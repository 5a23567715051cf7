#pragma once
// Reading an arts folder: its entries in a fixed order, and one look file's bytes. Everything here
// is the player's input: listings and files are bounded, and only regular files are opened, so a
// pipe or a device named like a look cannot stall the start.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arts/parse/look_file.hpp"
#include "text/file_list.hpp"

namespace ovrid_gui::arts {

inline constexpr std::size_t MAX_FOLDER_ENTRIES = 2000;
inline constexpr std::size_t MAX_LOOK_FILE_BYTES = 65536;

// The first entries the system lists (names not beginning with "."), sorted by the bytes of their
// names, ties by path. A folder that does not exist gives nothing; one that cannot be read gives
// nothing and adds "{display}/: cannot read the folder: {reason}" to `skipped`.
[[nodiscard]] std::vector<text::FolderEntry> list_folder(const std::filesystem::path& folder, std::string_view display,
                                                         std::vector<std::string>& skipped);

// The bytes of a look file of at most 64 KB.
[[nodiscard]] std::expected<std::string, parse::LookFault> read_look_file(const std::filesystem::path& file);

// The name without a final ".txt" in any letter case, and whether it had one.
[[nodiscard]] std::pair<std::string_view, bool> strip_txt(std::string_view name);

}  // namespace ovrid_gui::arts
