/*
 * Builds a map in stages, each working on the attribute grid the one before it left: paint, gate
 * floors, connecting paths, then the ground layer and the checks. Connecting keeps a grid of the
 * tiles reached from the town; for each gate or place outside it, a cheapest route is searched,
 * carved open, and the reach measured again. Nothing here stops on a bad result: a target that no
 * route can reach is left as it is, and the checks turn it into a fault text.
 */
#include "build.hpp"

#include <algorithm>
#include <functional>
#include <queue>
#include <string_view>

#include "paint.hpp"
#include "reach.hpp"

namespace terrain_gen {
namespace {

bool in_gate(const GateRect& g, int x, int y) { return x >= g.x0 && x <= g.x1 && y >= g.y0 && y <= g.y1; }

std::string tile_text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string_view kind_text(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Town: return "the town";
    case PlaceKind::Arrival: return "arrival";
    case PlaceKind::Npc: return "npc";
    case PlaceKind::Spawn: return "spawn";
    case PlaceKind::Mark: return "mark";
  }
  return "";
}

// Cheapest route (four directions) from any reached tile to a target tile, through walkable
// ground at 1 a tile and the connect's obstacles at their cost, never through another gate.
std::vector<std::size_t> route(const Tiles& attributes, const std::vector<std::uint8_t>& reached, const Connect& connect,
                               std::span<const GateRect> gates, const std::function<bool(int, int)>& is_target) {
  // Stands both for no cost yet and, in `from`, for no tile before this one.
  constexpr std::uint32_t UNREACHED = 0xFFFFFFFF;
  std::vector<std::uint32_t> cost(TILES, UNREACHED);
  std::vector<std::uint32_t> from(TILES, UNREACHED);
  using Entry = std::pair<std::uint32_t, std::uint32_t>;  // cost, tile: ties go to the lower index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  // Every reached tile starts at cost 0, so the search grows from the whole connected area at once
  // and finds the nearest point to branch off, not the way from the town itself.
  for (std::size_t i = 0; i < TILES; ++i) {
    if (reached[i] != 0) {
      cost[i] = 0;
      open.emplace(0, static_cast<std::uint32_t>(i));
    }
  }
  constexpr std::array<std::pair<int, int>, 4> STEPS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  while (!open.empty()) {
    const auto [c, tile] = open.top();
    open.pop();
    // A tile is queued again whenever a cheaper way to it turns up; the older, dearer entries are
    // dropped here.
    if (c != cost[tile]) continue;
    const int x = static_cast<int>(tile % SIDE), y = static_cast<int>(tile / SIDE);
    // Tested when the tile leaves the queue, not when it is first seen: only then is its cost
    // known to be the lowest.
    if (is_target(x, y)) {
      std::vector<std::size_t> path;
      // Walks back from the target and stops before the first reached tile, so the path holds just
      // the tiles that still have to be joined.
      for (std::uint32_t t = tile; t != UNREACHED && reached[t] == 0; t = from[t]) path.push_back(t);
      return path;
    }
    for (const auto& [dx, dy] : STEPS) {
      const int nx = x + dx, ny = y + dy;
      if (!on_map(nx, ny)) continue;
      const std::uint8_t a = attributes[at(nx, ny)];
      // A blocked tile costs what the connect line gave its attribute; 0 there means it may not be
      // crossed.
      const int step = walkable(a) ? 1 : connect.cost[a];
      if (step == 0) continue;
      // Tiles of the gate being joined pass, since they are targets themselves.
      if (std::ranges::any_of(gates, [&](const GateRect& g) { return in_gate(g, nx, ny) && !is_target(nx, ny); })) continue;
      const std::uint32_t next = c + static_cast<std::uint32_t>(step);
      if (next < cost[at(nx, ny)]) {
        cost[at(nx, ny)] = next;
        from[at(nx, ny)] = tile;
        open.emplace(next, static_cast<std::uint32_t>(at(nx, ny)));
      }
    }
  }
  // No route: carve then has nothing to do, and check reports the target.
  return {};
}

void carve(Tiles& attributes, const Connect& connect, const std::vector<std::size_t>& path) {
  // The brush is centred for an odd width and reaches one tile further right and down for an even
  // one: width 3 gives -1 to 1, width 4 gives -1 to 2.
  const int low = -(connect.width - 1) / 2;
  const int high = connect.width / 2;
  for (const std::size_t tile : path) {
    const int x = static_cast<int>(tile % SIDE), y = static_cast<int>(tile / SIDE);
    for (int dy = low; dy <= high; ++dy) {
      for (int dx = low; dx <= high; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (!on_map(nx, ny)) continue;
        std::uint8_t& a = attributes[at(nx, ny)];
        // Walkable tiles under the brush keep their attribute, and obstacles without a cost stay,
        // so a wide path never breaks a wall it was not allowed through.
        if (!walkable(a) && connect.cost[a] != 0) a = connect.value;
      }
    }
  }
}

// Needs both a town and a connect line. Gates are joined before places, and a place that an
// earlier path already reached gets no path of its own.
void connect_all(Tiles& attributes, const Description& description, std::span<const GateRect> gates) {
  const Place& town = *description.town();
  const Connect& connect = *description.connect;
  std::vector<std::uint8_t> reached = reachable_from(attributes, town.x, town.y);
  const auto join = [&](const std::function<bool(int, int)>& is_target) {
    carve(attributes, connect, route(attributes, reached, connect, gates, is_target));
    // Measured anew after each path, so the next route can branch off from the one just carved.
    reached = reachable_from(attributes, town.x, town.y);
  };
  for (const GateRect& gate : gates) {
    bool joined = false;
    // One reached tile is enough to count the gate as joined here, while check asks for every tile
    // of it.
    for (int y = gate.y0; y <= gate.y1 && !joined; ++y) {
      for (int x = gate.x0; x <= gate.x1 && !joined; ++x) joined = reached[at(x, y)] != 0;
    }
    if (!joined) join([&](int x, int y) { return in_gate(gate, x, y); });
  }
  for (const Place& place : description.places) {
    if (place.kind == PlaceKind::Mark || place.kind == PlaceKind::Town) continue;
    // A place on a blocked tile is a fault the checks report, not a target.
    if (!walkable(attributes[at(place.x, place.y)]) || reached[at(place.x, place.y)] != 0) continue;
    join([&](int x, int y) { return x == place.x && y == place.y; });
  }
}

// Faults of places name their line in the description; gates do not come from the description, so
// theirs name the gate's number instead.
std::vector<std::string> check(const Tiles& attributes, const Description& description, std::span<const GateRect> gates) {
  std::vector<std::string> faults;
  const Place& town = *description.town();
  const auto fault = [&](int line, std::string text) {
    faults.push_back("line " + std::to_string(line) + ": " + std::move(text));
  };
  if (!safe(attributes[at(town.x, town.y)])) fault(town.line, "the town " + tile_text(town.x, town.y) + " is not in the safe zone");
  const std::vector<std::uint8_t> reached = reachable_from(attributes, town.x, town.y);
  for (const GateRect& gate : gates) {
    for (int y = gate.y0; y <= gate.y1; ++y) {
      for (int x = gate.x0; x <= gate.x1; ++x) {
        if (reached[at(x, y)] == 0) {
          faults.push_back("gate " + std::to_string(gate.number) + ": " + tile_text(x, y) +
                           (walkable(attributes[at(x, y)]) ? " cannot be reached from the town" : " is blocked"));
        }
      }
    }
  }
  for (const Place& place : description.places) {
    const std::uint8_t a = attributes[at(place.x, place.y)];
    const std::string what = std::string(kind_text(place.kind)) + " " + tile_text(place.x, place.y);
    switch (place.kind) {
      case PlaceKind::Town:
      case PlaceKind::Mark:
        continue;
      case PlaceKind::Arrival:
      case PlaceKind::Npc:
        if (!safe(a)) fault(place.line, what + " stands on " + std::to_string(a) + ", outside the safe zone");
        break;
      case PlaceKind::Spawn:
        if (safe(a)) fault(place.line, what + " stands in the safe zone");
        if (!walkable(a)) fault(place.line, what + " stands on a blocked tile (" + std::to_string(a) + ")");
        break;
    }
    // Only for walkable tiles, so that a blocked one is not reported as out of reach too.
    if (walkable(a) && reached[at(place.x, place.y)] == 0) fault(place.line, what + " cannot be reached from the town");
  }
  return faults;
}

}  // namespace

std::vector<GateRect> gates_of_file(int file, std::span<const ovrid_client::data::Gate> gates, FileOfMap file_of_map) {
  std::vector<GateRect> found;
  for (const ovrid_client::data::Gate& gate : gates) {
    // A map without a file gives an empty optional, which equals no number and is skipped. Maps
    // that share a file all add their gates.
    if (file_of_map(gate.map) != file) continue;
    found.push_back({gate.x0, gate.y0, gate.x1, gate.y1, gate.number});
  }
  return found;
}

Authored build_map(const Description& description, std::span<const GateRect> gates) {
  Authored map;
  for (const Paint& paint : description.paints) {
    // Ground paints wait for the second pass below.
    if (paint.layer == Layer::Attributes) apply_paint(paint, description.seed, map.attributes, map.attributes);
  }
  for (const GateRect& gate : gates) {
    // Paved after painting, so no paint can cover a gate, and before connecting, so the routes see
    // the gate floor.
    for (int y = gate.y0; y <= gate.y1; ++y) {
      for (int x = gate.x0; x <= gate.x1; ++x) map.attributes[at(x, y)] = description.gate_floor;
    }
  }
  if (description.connect) connect_all(map.attributes, description, gates);
  if (description.has_ground()) {
    map.ground.emplace();
    map.ground->fill(0);
    // The ground comes after the carving because a paint's `on` list is matched against the
    // attributes, which are final only now.
    for (const Paint& paint : description.paints) {
      if (paint.layer == Layer::Ground) apply_paint(paint, description.seed, map.attributes, *map.ground);
    }
  }
  map.faults = check(map.attributes, description, gates);
  return map;
}

}  // namespace terrain_gen
