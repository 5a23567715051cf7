#pragma once
// The built-in terrain set as the client library links it: one blob of terrain files and a C++
// source that embeds the blob with the assembler's .incbin and lists each file's slice of it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace terrain_gen {

// A terrain file: its 3 header bytes, the grid and any trailing bytes; or the number of the file
// whose bytes it shares.
struct TerrainFile {
  std::vector<std::uint8_t> bytes;
  int same_as = 0;
};

// Writes both; a fault text when a file cannot be written.
[[nodiscard]] std::string write_terrain_set(const std::map<int, TerrainFile>& files, const std::string& blob_path,
                                            const std::string& source_path);

}  // namespace terrain_gen
