#include "search_window.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "ovrid_client/data/gate.hpp"

namespace ovrid_client::region::search {

namespace {

// Vector loads may read this far past the last cell.
constexpr Local lane_count = 16;

typedef std::uint8_t Lanes __attribute__((vector_size(lane_count)));

Lanes load(const std::uint8_t* at) {
  Lanes v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <class T>
void grow(std::vector<T>& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

// Bit i set for each of the eight attribute bytes (first byte in bit 0) that is walkable (0 or 1).
unsigned walkable_bits(const std::uint8_t* attributes) {
  std::uint64_t v = 0;
  std::memcpy(&v, attributes, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = std::byteswap(v);
  constexpr std::uint64_t low7 = 0x7F7F'7F7F'7F7F'7F7FULL;
  constexpr std::uint64_t high = 0x8080'8080'8080'8080ULL;
  const std::uint64_t above_one = v & ~0x0101'0101'0101'0101ULL;
  const std::uint64_t blocked = (((above_one & low7) + low7) | above_one) & high;
  // Gathers the top bit of each byte into the top byte.
  return static_cast<unsigned>(((~blocked & high) >> 7) * 0x0102'0408'1020'4080ULL >> 56);
}

}  // namespace

void SearchWindow::place(Box interior, Tile start) {
  x0_ = interior.x0;
  y0_ = interior.y0;
  width_ = interior.x1 - interior.x0 + 1;
  height_ = interior.y1 - interior.y0 + 1;
  stride_ = height_ + 2;
  cells_ = static_cast<Local>((width_ + 2) * stride_);
  for (std::size_t d = 0; d < step_.size(); ++d) step_[d] = DIRECTION_STEPS[d].dx * stride_ + DIRECTION_STEPS[d].dy;
  for (auto* v : {&walkable_, &base_open_, &open_}) {
    grow(*v, cells_ + lane_count);
    std::fill_n(v->begin(), cells_, 0);
  }
  start_ = local(start);
}

void SearchWindow::cover_square(const terrain::TerrainGrid& grid, Tile start) {
  place(Box::around(start, search_radius), start);
  square_ = true;
  const Box in = interior();
  for (int y = in.y0; y <= in.y1; ++y) {
    const std::uint8_t* row = &grid.cells[static_cast<std::size_t>(y * grid_side)];
    std::uint8_t* cell = &walkable_[local(Tile{static_cast<std::uint8_t>(in.x0), static_cast<std::uint8_t>(y)})];
    for (int x = in.x0; x <= in.x1; ++x, cell += stride_) *cell = terrain::is_walkable(row[x]) ? 1 : 0;
  }
  // Sixteen cells at a time, borders included (never entered, so what they get does not matter):
  // a straight step needs its tile walkable, a diagonal one its two side tiles too.
  const std::uint8_t* w = walkable_.data();
  const auto s = step_;
  const std::uint8_t* end = w + cells_ - stride_ - 1;
  std::uint8_t* out = base_open_.data() + stride_ + 1;
  for (const std::uint8_t* at = w + stride_ + 1; at < end; at += lane_count, out += lane_count) {
    const Lanes n0 = load(at + s[0]), n1 = load(at + s[1]), n2 = load(at + s[2]), n3 = load(at + s[3]);
    const Lanes n4 = load(at + s[4]), n5 = load(at + s[5]), n6 = load(at + s[6]), n7 = load(at + s[7]);
    const Lanes straight = n1 << 1 | n3 << 3 | n5 << 5 | n7 << 7;
    const Lanes diagonal = (n0 & n7 & n1) | (n2 & n1 & n3) << 2 | (n4 & n3 & n5) << 4 | (n6 & n5 & n7) << 6;
    const Lanes open = (straight | diagonal) & -load(at);
    std::memcpy(out, &open, sizeof open);
  }
  // A walker on a blocked tile may leave it in any direction.
  if (w[start_] == 0) {
    unsigned open = 0;
    for (Direction d = 0; d < 8; ++d) open |= static_cast<unsigned>(w[start_ + s[d]]) << d;
    base_open_[start_] = static_cast<std::uint8_t>(open);
  }
  flood_square(grid, start);
}

namespace {

// The runs of set bits of `row` that hold a bit of `seeds`: upward by the carry of an addition,
// downward by doubling shifts.
template <class Row>
Row runs_holding(Row row, Row seeds) {
  const Row upward = (row & ~(row + seeds)) | seeds;
  Row down = seeds;
  Row through = row;
#pragma GCC unroll 7
  for (int shift = 1; shift < 128; shift *= 2) {
    down |= (down >> shift) & through;
    through &= through >> shift;
  }
  return upward | down;
}

}  // namespace

// Diagonal steps that cut no corner connect nothing that straight steps do not, so the region is
// the tiles joined to the start's seeds through edges: filled a row at a time, whole runs at once.
void SearchWindow::flood_square(const terrain::TerrainGrid& grid, Tile start) {
  const Box in = interior();
  for (int y = 0; y < height_; ++y) {
    Row row = 0;
    const int grid_y = y0_ + y;
    for (int x = in.x0; grid_y >= in.y0 && grid_y <= in.y1 && x <= in.x1; x += 8) {
      const int count = std::min(8, in.x1 - x + 1);
      // Never read past the grid's last row.
      std::array<std::uint8_t, 8> attributes{};
      std::memcpy(attributes.data(), &grid.cells[static_cast<std::size_t>(grid_y * grid_side + x)],
                  x + 8 <= grid_side ? 8 : static_cast<std::size_t>(count));
      row |= static_cast<Row>(walkable_bits(attributes.data()) & ((1U << count) - 1)) << (x - x0_);
    }
    walkable_rows_[static_cast<std::size_t>(y)] = row;
    region_rows_[static_cast<std::size_t>(y)] = 0;
    seed_rows_[static_cast<std::size_t>(y)] = 0;
  }

  Row pending = 0;  // bit y: row y has seeds to fill from
  const auto seed = [&](int x, int y) {
    seed_rows_[static_cast<std::size_t>(y)] |= Row{1} << x;
    pending |= Row{1} << y;
  };
  const int sx = start.x - x0_;
  const int sy = start.y - y0_;
  if (grid.walkable(start)) {
    seed(sx, sy);
  } else {
    for (const StepOffset off : DIRECTION_STEPS) seed(sx + off.dx, sy + off.dy);  // the square has room
  }
  const auto spread = [&](Row run, int y) {
    const auto at = static_cast<std::size_t>(y);
    const Row reached = run & walkable_rows_[at] & ~region_rows_[at];
    if (reached == 0) return;
    seed_rows_[at] |= reached;
    pending |= Row{1} << y;
  };
  while (pending != 0) {
    const auto low = static_cast<std::uint64_t>(pending);
    const int y = low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(pending >> 64));
    pending &= pending - 1;
    const auto at = static_cast<std::size_t>(y);
    const Row seeds = std::exchange(seed_rows_[at], 0) & walkable_rows_[at] & ~region_rows_[at];
    if (seeds == 0) continue;
    const Row runs = runs_holding(walkable_rows_[at], seeds);
    region_rows_[at] |= runs;
    if (y > 0) spread(runs, y - 1);
    if (y + 1 < height_) spread(runs, y + 1);
  }
}

void SearchWindow::cover_region(const Region& region, const terrain::TerrainGrid& grid, Tile start) {
  Box bounds{start.x, start.y, start.x, start.y};
  const std::span<const std::uint8_t> mask = region.mask();
  for (int y = 0; y < grid_side && !mask.empty(); ++y) {
    const auto row = mask.subspan(static_cast<std::size_t>(y * grid_side), grid_side);
    const auto first = std::find_if(row.begin(), row.end(), [](std::uint8_t m) { return m != 0; });
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), [](std::uint8_t m) { return m != 0; });
    bounds = {std::min(bounds.x0, static_cast<int>(first - row.begin())), std::min(bounds.y0, y),
              std::max(bounds.x1, static_cast<int>(row.rend() - last) - 1), std::max(bounds.y1, y)};
  }
  place(bounds, start);
  square_ = false;
  for (int x = bounds.x0; x <= bounds.x1; ++x) {
    for (int y = bounds.y0; y <= bounds.y1; ++y) {
      const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      base_open_[local(tile)] = region.open_directions(tile.cell());
    }
  }
  // Only the start may lie outside the region (a walker on a blocked tile).
  if (!region.contains(start)) {
    unsigned open = 0;
    for (Direction d = 0; d < 8; ++d) open |= static_cast<unsigned>(region.step(grid, start, d).has_value()) << d;
    base_open_[start_] = static_cast<std::uint8_t>(open);
  }
  flood_region();
  region_[start_] = region.contains(start) ? 1 : 0;
}

void SearchWindow::flood_region() {
  grow(region_, cells_);
  grow(queue_, cells_);
  std::fill_n(region_.begin(), cells_, 0);
  Local head = 0;
  Local tail = 0;
  region_[start_] = 1;
  queue_[tail++] = start_;
  while (head < tail) {
    const Local cell = queue_[head++];
    for (unsigned ways = base_open_[cell]; ways != 0; ways &= ways - 1) {
      const Local next = cell + static_cast<Local>(step_[static_cast<std::size_t>(std::countr_zero(ways))]);
      if (region_[next] != 0) continue;
      region_[next] = 1;
      queue_[tail++] = next;
    }
  }
}

void SearchWindow::restrict_to(const Passability& pass) {
  std::copy_n(base_open_.begin(), cells_, open_.begin());
  // Only tiles in move gates can be refused.
  const Box in = interior();
  for (const data::Gate& gate : data::GATES) {
    const Box part{std::max<int>(gate.x0, in.x0), std::max<int>(gate.y0, in.y0), std::min<int>(gate.x1, in.x1),
                   std::min<int>(gate.y1, in.y1)};
    for (int x = part.x0; x <= part.x1; ++x) {
      for (int y = part.y0; y <= part.y1; ++y) {
        const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        if (pass.allows(tile)) continue;
        const Local refused = local(tile);
        for (std::size_t d = 0; d < step_.size(); ++d) {
          open_[refused - static_cast<Local>(step_[d])] &= static_cast<std::uint8_t>(~(1U << d));
        }
      }
    }
  }
}

}  // namespace ovrid_client::region::search
