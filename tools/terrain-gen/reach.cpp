/*
 * Flood-fills from a start tile over walkable neighbours and marks the tiles it meets.
 */
#include "reach.hpp"

namespace terrain_gen {

std::vector<std::uint8_t> reachable_from(const Tiles& attributes, int x, int y) {
  std::vector<std::uint8_t> reached(TILES, 0);
  if (!on_map(x, y) || !walkable(attributes[at(x, y)])) return reached;
  std::vector<std::size_t> queue{at(x, y)};
  reached[at(x, y)] = 1;
  const auto open = [&](int tx, int ty) { return on_map(tx, ty) && walkable(attributes[at(tx, ty)]); };
  // Nothing is popped: an index walks the queue as it grows and stays valid when push_back
  // reallocates. Marking on push lets each tile in once.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int cx = static_cast<int>(queue[next] % SIDE);
    const int cy = static_cast<int>(queue[next] / SIDE);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = cx + dx, ny = cy + dy;
        if ((dx == 0 && dy == 0) || !open(nx, ny) || reached[at(nx, ny)] != 0) continue;
        // A step from (10, 10) to (11, 11) needs both (11, 10) and (10, 11) open.
        if (dx != 0 && dy != 0 && !(open(nx, cy) && open(cx, ny))) continue;
        reached[at(nx, ny)] = 1;
        queue.push_back(at(nx, ny));
      }
    }
  }
  return reached;
}

}  // namespace terrain_gen
