#include "terrain/map_class.hpp"

#include "ovrid_client/data/event_tiers.hpp"
#include "ovrid_client/data/gate.hpp"

namespace ovrid_gui::terrain {

MapClass map_class(std::uint8_t map) {
  if (ovrid_client::data::verad_erizad_of_map(map)) return MapClass::VeradErizad;
  if (ovrid_client::data::reror_ovorez_of_map(map)) return MapClass::RerorOvorez;
  return MapClass::Plain;
}

bool is_gate_tile(std::uint8_t map, std::int32_t x, std::int32_t y, bool in_bounds, std::uint8_t attribute) {
  // The gate table compares bytes: only tiles of the map may ask it.
  if (!in_bounds || x < 0 || y < 0 || x > 255 || y > 255 || attribute >= 2) return false;
  return ovrid_client::data::Gate::at(map, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) != nullptr;
}

}  // namespace ovrid_gui::terrain
