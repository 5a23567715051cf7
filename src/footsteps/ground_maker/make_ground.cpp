// Writes the embedded map files: the ground layers that the maps' terrain descriptions paint,
// scrambled as the client reads them, one file after the other.
//
//   make_ground <descriptions folder> <blob path>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

#include "footsteps/ground_maker/ground_layout.hpp"
#include "footsteps/map_file.hpp"

int main(int argc, char** argv) {
  using namespace ovrid_gui::footsteps;
  if (argc != 3) {
    std::cerr << "usage: make_ground <descriptions folder> <blob path>\n";
    return 2;
  }
  std::ofstream blob(argv[2], std::ios::binary | std::ios::trunc);
  for (const MapFileRef& ref : BUILT_IN_MAP_FILES) {
    const auto ground = layout::authored_ground(argv[1], ref.map);
    if (!ground) {
      std::cerr << ground.error() << "\n";
      return 1;
    }
    std::uint8_t chain = MAP_CHAIN_START;
    const std::vector<std::uint8_t> file = scramble_bytes(layout::plain_map_file(ref.file_number, *ground), 0, chain);
    blob.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  blob.close();
  if (!blob) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
