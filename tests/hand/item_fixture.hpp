#pragma once
// Item sizes and items for the rule tests.

#include <cstdint>

#include "hand/containers.hpp"
#include "items/item_maker.hpp"  // IWYU pragma: export

namespace ovrid_gui::hand::test {

using items::test::ItemSpec;
using items::test::make_item;

// Codes whose size says what they are; (15,15) is unknown and so one cell; (15,0) has no cells.
inline constexpr ItemCode ONE_BY_ONE{14, 1};
inline constexpr ItemCode ONE_BY_TWO{0, 1};
inline constexpr ItemCode TWO_BY_TWO{7, 1};
inline constexpr ItemCode TWO_BY_THREE{8, 1};
inline constexpr ItemCode TWO_BY_FOUR{0, 20};
inline constexpr ItemCode NO_CELLS{15, 0};
inline constexpr ItemCode UNKNOWN{15, 15};

inline ItemAttrs test_attrs() {
  ItemAttrs attrs;
  attrs.by_code[ONE_BY_ONE] = {"治疗药水", {1, 1}};
  attrs.by_code[ONE_BY_TWO] = {"短剑", {1, 2}};
  attrs.by_code[TWO_BY_TWO] = {"头盔", {2, 2}};
  attrs.by_code[TWO_BY_THREE] = {"铠甲", {2, 3}};
  attrs.by_code[TWO_BY_FOUR] = {"长剑", {2, 4}};
  attrs.by_code[NO_CELLS] = {"卷轴", {0, 0}};
  return attrs;
}

inline ItemRecord item_of(ItemCode code, std::uint8_t slot = 0, std::uint8_t level = 0) {
  return make_item({.group = code.group, .index = code.index, .level = level, .slot = slot});
}

}  // namespace ovrid_gui::hand::test
