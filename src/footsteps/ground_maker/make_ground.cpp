// Writes the embedded map files: our own ground layers, scrambled as the client reads them, one
// file after the other.
//
//   make_ground <blob path>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

#include "footsteps/ground_maker/ground_layout.hpp"
#include "footsteps/map_file.hpp"

int main(int argc, char** argv) {
  using namespace ovrid_gui::footsteps;
  if (argc != 2) {
    std::cerr << "usage: make_ground <blob path>\n";
    return 2;
  }
  std::ofstream blob(argv[1], std::ios::binary | std::ios::trunc);
  for (int number : {1, 3, 4}) {
    std::uint8_t chain = MAP_CHAIN_START;
    const std::vector<std::uint8_t> file = scramble_bytes(layout::plain_map_file(number), 0, chain);
    blob.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  blob.close();
  if (!blob) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
