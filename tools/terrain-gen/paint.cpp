/*
 * Turns a shape into a mask of the tiles it covers, then writes a paint's value through that mask.
 * Most geometric shapes test the tiles of a box clipped to the map, and the bent ones move a
 * tile's position by noise before testing it. Other shapes pick tiles by noise or by what the
 * attribute grid holds.
 */
#include "paint.hpp"

#include <algorithm>
#include <deque>

#include "noise.hpp"

namespace terrain_gen {
namespace {

constexpr std::int64_t HALF = NOISE_TOP / 2 + 1;

struct Box {
  int x0, y0, x1, y1;  // inclusive, on the map
};

// Takes corners in either order. A rectangle wholly off the map ends with its low side past its
// high one, such as 300 to 255, and loops over it run zero times.
Box clipped(int x0, int y0, int x1, int y1) {
  return {std::max(std::min(x0, x1), 0), std::max(std::min(y0, y1), 0), std::min(std::max(x0, x1), SIDE - 1),
          std::min(std::max(y0, y1), SIDE - 1)};
}

template <class Inside>
void fill_box(Mask& mask, Box box, Inside inside) {
  for (int y = box.y0; y <= box.y1; ++y) {
    for (int x = box.x0; x <= box.x1; ++x) {
      if (inside(x, y)) mask[at(x, y)] = 1;
    }
  }
}

// A tile's position with the shape's outline bent by the noise: `rough` tiles at most.
struct Warp {
  std::uint32_t seed;
  int rough;
  int grain;

  [[nodiscard]] std::pair<std::int64_t, std::int64_t> at(int x, int y) const {
    const std::int64_t px = std::int64_t{x} * UNIT;
    const std::int64_t py = std::int64_t{y} * UNIT;
    if (rough == 0) return {px, py};
    // Each axis has its own seed, so the two shifts differ. Centred noise runs from -32768 to
    // 32767: with rough 2 the lowest value moves the position by -512 units, two tiles.
    const std::int64_t nx = fractal_noise(mix_seed(seed, 11), px, py, grain) - HALF;
    const std::int64_t ny = fractal_noise(mix_seed(seed, 12), px, py, grain) - HALF;
    return {px + nx * rough * UNIT / HALF, py + ny * rough * UNIT / HALF};
  }
};

std::int64_t squared(std::int64_t v) { return v * v; }

// Squared distance from a point to the segment a-b, all fixed-point.
std::int64_t segment_distance2(std::int64_t px, std::int64_t py, std::int64_t ax, std::int64_t ay, std::int64_t bx,
                               std::int64_t by) {
  const std::int64_t abx = bx - ax, aby = by - ay;
  const std::int64_t apx = px - ax, apy = py - ay;
  const std::int64_t length2 = abx * abx + aby * aby;
  const std::int64_t along = apx * abx + apy * aby;
  // Before the start or past the end, the nearest point is that end itself. The zero test also
  // keeps a segment with equal ends away from the division below.
  if (length2 == 0 || along <= 0) return squared(apx) + squared(apy);
  if (along >= length2) return squared(px - bx) + squared(py - by);
  const std::int64_t t = along * 65536 / length2;
  const std::int64_t qx = ax + (abx * t >> 16), qy = ay + (aby * t >> 16);
  return squared(px - qx) + squared(py - qy);
}

bool listed(const std::vector<std::uint8_t>& values, std::uint8_t value) {
  return std::ranges::find(values, value) != values.end();
}

void noise_mask(const Shape& shape, std::uint32_t seed, const Tiles& attributes, const std::vector<std::uint8_t>& on,
                Mask& mask) {
  const auto r = shape.within.value_or(std::array<int, 4>{0, 0, SIDE - 1, SIDE - 1});
  const Box box = clipped(r[0], r[1], r[2], r[3]);
  // Tiles outside the candidates take no share of the cover.
  constexpr int LEFT_OUT = -1;
  // One entry per tile of the box in row order, left-out tiles included, because the second pass
  // walks the box again with a running index. The candidates get reordered by nth_element and
  // cannot serve there.
  std::vector<int> values;
  std::vector<int> candidates;
  for (int y = box.y0; y <= box.y1; ++y) {
    for (int x = box.x0; x <= box.x1; ++x) {
      if (!on.empty() && !listed(on, attributes[at(x, y)])) {
        values.push_back(LEFT_OUT);
        continue;
      }
      values.push_back(fractal_noise(seed, std::int64_t{x} * UNIT, std::int64_t{y} * UNIT, shape.grain));
      candidates.push_back(values.back());
    }
  }
  if (candidates.empty() || shape.cover == 0) return;
  // The tiles whose value reaches the cover's share of the highest.
  const std::size_t wanted = std::max<std::size_t>(candidates.size() * static_cast<std::size_t>(shape.cover) / 100, 1);
  std::vector<int>& sorted = candidates;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(wanted - 1), sorted.end(), std::greater<>{});
  // For 10 candidates and cover 25 this is the second highest value. Tiles equal to it are taken
  // as well, so ties can push the count past the share.
  const int threshold = sorted[wanted - 1];
  std::size_t i = 0;
  for (int y = box.y0; y <= box.y1; ++y) {
    for (int x = box.x0; x <= box.x1; ++x) {
      if (values[i] != LEFT_OUT && values[i] >= threshold) mask[at(x, y)] = 1;
      ++i;
    }
  }
}

// Spreads outward from the tiles holding a listed value, all queued at distance 0 before the first
// step, so a tile's first visit gives its distance to the nearest of them. Diagonal steps count as
// one and no attribute blocks the way. Noise then varies the limit per tile.
void near_mask(const Shape& shape, std::uint32_t seed, const Tiles& attributes, Mask& mask) {
  constexpr int UNSEEN = -1;
  std::vector<int> distance(TILES, UNSEEN);
  std::deque<std::pair<int, int>> queue;
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      if (listed(shape.values, attributes[at(x, y)])) {
        distance[at(x, y)] = 0;
        queue.emplace_back(x, y);
      }
    }
  }
  const int reach = shape.width + shape.rough;
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    const int d = distance[at(x, y)];
    if (d >= reach) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (!on_map(nx, ny) || distance[at(nx, ny)] != UNSEEN) continue;
        distance[at(nx, ny)] = d + 1;
        queue.emplace_back(nx, ny);
      }
    }
  }
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      const int d = distance[at(x, y)];
      // Leaves out unreached tiles and the listed ones themselves, so only the band around them is
      // covered.
      if (d <= 0) continue;
      std::int64_t limit = shape.width;
      if (shape.rough > 0) {
        const std::int64_t n = fractal_noise(seed, std::int64_t{x} * UNIT, std::int64_t{y} * UNIT, shape.grain) - HALF;
        limit += n * shape.rough / HALF;
      }
      if (d <= limit) mask[at(x, y)] = 1;
    }
  }
}

}  // namespace

Mask shape_mask(const Shape& shape, std::uint32_t map_seed, const Tiles& attributes,
                const std::vector<std::uint8_t>& on) {
  Mask mask(TILES, 0);
  const std::uint32_t seed = mix_seed(map_seed, shape.seed);
  const Warp warp{seed, shape.rough, shape.grain};
  const std::vector<int>& p = shape.points;
  // Noise moves a position by at most rough tiles, so boxes are widened by this margin to include
  // tiles that bend into the shape.
  const int spread = shape.rough + shape.width + 1;
  switch (shape.kind) {
    case ShapeKind::All:
      std::ranges::fill(mask, 1);
      break;
    case ShapeKind::Rect:
      fill_box(mask, clipped(p[0], p[1], p[2], p[3]), [](int, int) { return true; });
      break;
    case ShapeKind::Ring: {
      // Kept unclipped, so a ring that runs off the map does not gain a border along the map's
      // edge.
      const Box outer{std::min(p[0], p[2]), std::min(p[1], p[3]), std::max(p[0], p[2]), std::max(p[1], p[3])};
      const int w = shape.width;
      fill_box(mask, clipped(outer.x0, outer.y0, outer.x1, outer.y1), [&](int x, int y) {
        return x < outer.x0 + w || x > outer.x1 - w || y < outer.y0 + w || y > outer.y1 - w;
      });
      break;
    }
    case ShapeKind::Grid: {
      const int x0 = std::min(p[0], p[2]), y0 = std::min(p[1], p[3]);
      fill_box(mask, clipped(p[0], p[1], p[2], p[3]), [&](int x, int y) {
        // Both remainders must be small, which gives squares rather than lines: with x0 10, step 4
        // and width 2 the columns are 10, 11, 14, 15 and so on.
        return (x - x0) % shape.step < shape.width && (y - y0) % shape.step < shape.width;
      });
      break;
    }
    case ShapeKind::Disc:
    case ShapeKind::Blob: {
      const std::int64_t cx = std::int64_t{p[0]} * UNIT, cy = std::int64_t{p[1]} * UNIT;
      // A disc of radius r holds the tiles whose centres lie less than r + 1/2 away.
      const std::int64_t limit = squared(std::int64_t{p[2]} * UNIT + UNIT / 2);
      // Radius 1 has its limit at 384 units, which takes in the diagonal neighbours at about 362.
      const int r = p[2] + spread;
      fill_box(mask, clipped(p[0] - r, p[1] - r, p[0] + r, p[1] + r), [&](int x, int y) {
        const auto [wx, wy] = warp.at(x, y);
        return squared(wx - cx) + squared(wy - cy) < limit;
      });
      break;
    }
    case ShapeKind::Line: {
      int x0 = p[0], y0 = p[1], x1 = p[0], y1 = p[1];
      for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        x0 = std::min(x0, p[i]);
        x1 = std::max(x1, p[i]);
        y0 = std::min(y0, p[i + 1]);
        y1 = std::max(y1, p[i + 1]);
      }
      const std::int64_t limit = squared(std::int64_t{shape.width} * UNIT / 2);
      fill_box(mask, clipped(x0 - spread, y0 - spread, x1 + spread, y1 + spread), [&](int x, int y) {
        const auto [wx, wy] = warp.at(x, y);
        // Points are x, y pairs and consecutive segments share one; a lone point has no segment
        // and covers nothing.
        for (std::size_t i = 0; i + 3 < p.size(); i += 2) {
          if (segment_distance2(wx, wy, std::int64_t{p[i]} * UNIT, std::int64_t{p[i + 1]} * UNIT,
                                std::int64_t{p[i + 2]} * UNIT, std::int64_t{p[i + 3]} * UNIT) < limit) {
            return true;
          }
        }
        return false;
      });
      break;
    }
    case ShapeKind::Noise:
      noise_mask(shape, seed, attributes, on, mask);
      break;
    case ShapeKind::Near:
      near_mask(shape, seed, attributes, mask);
      break;
    case ShapeKind::Edge: {
      const std::int64_t far = std::int64_t{SIDE - 1} * UNIT;
      const std::int64_t limit = std::int64_t{shape.width} * UNIT;
      fill_box(mask, clipped(0, 0, SIDE - 1, SIDE - 1), [&](int x, int y) {
        // Skips the noise for tiles too deep inside for a bend to bring them under the limit.
        if (std::min({x, y, SIDE - 1 - x, SIDE - 1 - y}) > spread) return false;
        const auto [wx, wy] = warp.at(x, y);
        return std::min({wx, wy, far - wx, far - wy}) < limit;
      });
      break;
    }
    case ShapeKind::Where:
      for (std::size_t i = 0; i < TILES; ++i) mask[i] = listed(shape.values, attributes[i]) ? 1 : 0;
      break;
  }
  return mask;
}

void apply_paint(const Paint& paint, std::uint32_t map_seed, const Tiles& attributes, Tiles& layer) {
  // The mask is complete before the first write, and each attribute is read before its tile is
  // written, so layer may be the attribute grid itself. The loop tests `on` again because
  // shape_mask heeds it for noise alone.
  const Mask mask = shape_mask(paint.shape, map_seed, attributes, paint.on);
  for (std::size_t i = 0; i < TILES; ++i) {
    if (mask[i] != 0 && (paint.on.empty() || listed(paint.on, attributes[i]))) layer[i] = paint.value;
  }
}

}  // namespace terrain_gen
