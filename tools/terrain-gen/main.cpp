// Builds the client's terrain files from the map descriptions and writes them as the blob and the
// source that the client library links in.
//
//   ovrid_terrain_gen <descriptions folder> <blob path> <source path>
//
// Every file that the map table names needs a description; a description whose places break
// their rules (an arrival outside the safe zone, a gate that cannot be reached from the town)
// stops the build with the faults.

#include <iostream>
#include <map>

#include "build.hpp"
#include "emit.hpp"
#include "library.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace {

using namespace terrain_gen;

constexpr std::array<std::uint8_t, 3> FILE_HEADER{0x00, 0xFF, 0xFF};

TerrainFile terrain_file(const Description& description, const Authored& map) {
  TerrainFile file;
  file.bytes.assign(FILE_HEADER.begin(), FILE_HEADER.end());
  file.bytes.insert(file.bytes.end(), map.attributes.begin(), map.attributes.end());
  file.bytes.resize(file.bytes.size() + static_cast<std::size_t>(description.trailing_bytes), 0);
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: ovrid_terrain_gen <descriptions folder> <blob path> <source path>\n";
    return 2;
  }
  const auto library = read_library(argv[1], &ovrid_client::terrain::terrain_file_of_map);
  if (!library) {
    std::cerr << library.error() << "\n";
    return 1;
  }
  std::map<int, TerrainFile> files;
  bool failed = false;
  for (const auto& [number, entry] : library->descriptions) {
    if (entry.description.same_as) {
      files[number].same_as = *entry.description.same_as;
      continue;
    }
    const std::vector<GateRect> gates =
        gates_of_file(number, ovrid_client::data::GATES, &ovrid_client::terrain::terrain_file_of_map);
    const Authored map = build_map(entry.description, gates);
    for (const std::string& fault : map.faults) {
      std::cerr << entry.path << ": " << fault << "\n";
      failed = true;
    }
    files[number] = terrain_file(entry.description, map);
  }
  if (failed) return 1;
  if (const std::string fault = write_terrain_set(files, argv[2], argv[3]); !fault.empty()) {
    std::cerr << fault << "\n";
    return 1;
  }
  return 0;
}
