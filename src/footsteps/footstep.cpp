/*
 * Chooses the step sound from the map number and the ground byte, and separately decides whether a
 * step is heard. Both functions are stateless and return at the first rule that matches, so the
 * order of the tests matters.
 */
#include "footsteps/footstep.hpp"

namespace ovrid_gui::footsteps {
namespace {

constexpr std::string_view grass = "pWalk(Grass).wav";
constexpr std::string_view snow = "pWalk(Snow).wav";
constexpr std::string_view soil = "pWalk(Soil).wav";
constexpr std::string_view swim = "pSwim.wav";

constexpr std::uint8_t snow_road = 3;
constexpr std::uint8_t snow_below = 10;

constexpr ItemCode merle_claw{13, 5};
constexpr ItemCode tholax_horn{13, 37};

bool is_riding_horn(ItemCode pet) { return pet.group == 13 && pet.index >= 2 && pet.index <= 4; }

}  // namespace

std::string_view footstep_sound(const Grids& grids, std::uint8_t map, std::uint8_t x, std::uint8_t y, bool safe) {
  const std::optional<std::uint8_t> ground = ground_at(grids, map, x, y);
  if ((map == 0 || map == 3) && ground == 0) return grass;
  // A map without a grid has no ground byte and falls through. On map 2, byte 9 gives snow, while
  // 3 and 10 give soil.
  if (map == 2 && ground && *ground < snow_below && *ground != snow_road) return snow;
  const bool water_map = map == 7 || map == 36 || (map >= 24 && map <= 29);
  if (water_map && !safe) return swim;
  return soil;
}

bool ride_flag(std::optional<ItemCode> left, bool wings, std::optional<ItemCode> pet, bool safe) {
  // An empty left hand compares unequal and so gives true.
  if (safe) return left != merle_claw;
  if (!pet) return !wings;
  if (*pet == tholax_horn) return false;
  if (is_riding_horn(*pet)) return true;
  return !wings;
}

}  // namespace ovrid_gui::footsteps
