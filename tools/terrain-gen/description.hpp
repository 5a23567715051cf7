#pragma once
// One map's terrain description: what to paint, in order, and the places that the checks and the
// test world rely on. The text form is documented in README.md; `parse_description` reads it.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terrain_gen {

// The kind of map decides which names the attribute bytes have: a plain map's thickets and a
// castle's walls are both 4, but drawn differently.
enum class MapKind : std::uint8_t { Plain, Castle, Square };

enum class ShapeKind : std::uint8_t {
  All,    // every tile
  Rect,   // x0 y0 x1 y1, inclusive
  Ring,   // the outline of a rect, `width` tiles thick
  Grid,   // a rect's pillars: `width` square, one every `step` tiles from its corner
  Disc,   // x y r
  Blob,   // a disc whose outline the noise bends
  Line,   // a polyline through two or more points, `width` tiles wide
  Noise,  // the `cover` percent of tiles (within a rect, else the map) where the noise is highest
  Near,   // tiles within `width` of a tile holding one of `values`, not holding one themselves
  Edge,   // tiles within `width` of the map's rim
  Where,  // tiles whose attribute is one of `values`
};

struct Shape {
  ShapeKind kind = ShapeKind::All;
  std::vector<int> points;  // corner, centre and radius, or the line's points, as the kind says
  std::vector<std::uint8_t> values;  // Near and Where
  int width = 1;
  int rough = 0;  // how far the noise displaces the outline, in tiles
  int grain = 8;  // the noise's feature size, in tiles
  int cover = 0;  // Noise: percent of the tiles considered
  int step = 4;   // Grid
  std::optional<std::array<int, 4>> within;  // Noise: the rect it is drawn in
  std::uint32_t seed = 0;
};

enum class Layer : std::uint8_t { Attributes, Ground };

// Writes `value` into every tile of the shape (of the layer) whose attribute is one of `on`, or
// into every tile of the shape when `on` is empty.
struct Paint {
  Layer layer = Layer::Attributes;
  std::uint8_t value = 0;
  Shape shape;
  std::vector<std::uint8_t> on;
  int line = 0;
};

enum class PlaceKind : std::uint8_t {
  Town,     // where reachability is measured from; a safe tile
  Arrival,  // where a character lands on the map: on a safe tile, reachable
  Npc,      // a person of the town: on a safe tile, reachable
  Spawn,    // where monsters stand: walkable, outside the safe zone, reachable
  Mark,     // a named tile for tests and readers; no rule
};

struct Place {
  PlaceKind kind = PlaceKind::Mark;
  int x = 0;
  int y = 0;
  std::string name;
  int line = 0;
};

// The paths the generator carves from the town to every gate and place it cannot reach yet:
// routes cost 1 a tile over walkable ground and `cost[a]` a tile through attribute a (0: never).
struct Connect {
  std::uint8_t value = 0;
  int width = 1;
  std::array<int, 256> cost{};
  int line = 0;
};

struct Description {
  int file = 0;
  std::string name;
  MapKind kind = MapKind::Plain;
  std::uint32_t seed = 0;
  std::optional<int> same_as;  // the file holds the same bytes as that one
  int trailing_bytes = 0;      // zero bytes after the grid
  std::uint8_t gate_floor = 0;  // what a move gate's rectangle is paved with
  std::vector<Paint> paints;
  std::optional<Connect> connect;
  std::vector<Place> places;

  [[nodiscard]] bool has_ground() const;
  [[nodiscard]] const Place* town() const;
};

struct ParseFault {
  int line = 0;
  std::string text;
};

[[nodiscard]] std::expected<Description, ParseFault> parse_description(std::string_view text);

// The attribute named `name` on a map of that kind, or a number 0..255.
[[nodiscard]] std::optional<std::uint8_t> attribute_named(MapKind kind, std::string_view name);

}  // namespace terrain_gen
