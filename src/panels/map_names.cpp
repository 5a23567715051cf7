/*
 * Turns a map number into its display name, first by two fixed rules, then by a linear table
 * search, and falls back to the number itself.
 */
#include "panels/map_names.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace ovrid_gui::panels {
namespace {

constexpr std::array<std::pair<std::uint8_t, std::string_view>, 15> NAMED_MAPS{{
    {0, "银穗平原"}, {1, "地下城"}, {2, "霜啸谷"}, {3, "灵泉林"}, {4, "孤钟之塔"},
    {6, "竞技场"}, {7, "维瑟琳诺斯"}, {8, "赤砂荒漠"}, {9, "试炼广场"}, {10, "浮羽之城"},
    {30, "铁棘峡谷"}, {32, "试炼广场"}, {33, "雾语森林"}, {34, "石楠要塞"}, {37, "奥尔丹废墟"},
}};

}  // namespace

std::string map_name(std::uint8_t map) {
  // Seven numbers share this name; map 5 has none and becomes "地图 5".
  if (map >= 11 && map <= 17) return "苍岩城堡";
  if (map == 38) return "奥尔丹遗址";
  for (const auto& [number, name] : NAMED_MAPS) {
    if (number == map) return std::string(name);
  }
  return "地图 " + std::to_string(map);
}

}  // namespace ovrid_gui::panels
