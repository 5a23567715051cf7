#pragma once
// The built-in terrain files, generated at build time (tools/terrain-gen) and linked in as one
// blob with a table of slices by file number.

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovrid_client::terrain::built_in {

struct FileSlice {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;  // 0 for numbers without a file
};

inline constexpr std::size_t file_count = 55;  // file numbers 0 to 54; 0 is never used

extern const std::array<FileSlice, file_count> files;
[[nodiscard]] const std::uint8_t* blob();

}  // namespace ovrid_client::terrain::built_in
