/*
 * Turns an area into the list's measures, a point into a row and a row into a chat command. The
 * row index is the shared key: the table, the painted rows, the hit test and the command all count
 * from 0 in the same order. row() and move_list_row each derive a row from first_row_top and
 * row_height, so a change to one formula must be made in both.
 */
#include "world/buttons/move_list.hpp"

#include <algorithm>

namespace ovrid_gui::world::buttons {

namespace {
constexpr float ROW_LEFT = 8;
constexpr float ROW_RIGHT = 232;
constexpr float LIST_WIDTH = 240;
constexpr float FRAME_HEIGHT = 94;  // title, column heads and close bar around the rows
}  // namespace

// The name is the painted label and also the command's argument, so rewording a label changes what
// is sent. Too few entries would still compile and leave nameless rows at the end.
const std::array<MoveDestination, MOVE_ROWS> MOVE_DESTINATIONS{{
    {"竞技场", 20, 2000},          {"银穗平原", 10, 100},         {"灵泉林", 10, 100},
    {"霜啸谷", 15, 2000},          {"霜啸谷2", 15, 2500},         {"霜啸谷3", 15, 3000},
    {"霜啸谷4", 15, 3500},         {"地下城", 20, 3000},          {"地下城2", 40, 3500},
    {"地下城3", 50, 4000},         {"维瑟琳诺斯", 60, 4000},      {"维瑟琳诺斯2", 60, 4500},
    {"维瑟琳诺斯3", 60, 5000},     {"孤钟之塔", 70, 5000},        {"孤钟之塔2", 70, 5500},
    {"孤钟之塔3", 80, 6000},       {"孤钟之塔4", 80, 6500},       {"孤钟之塔5", 90, 7000},
    {"孤钟之塔6", 90, 7500},       {"孤钟之塔7", 100, 8000},      {"赤砂荒漠", 130, 8000},
    {"赤砂荒漠2", 130, 8500},      {"浮羽之城", 170, 10000},      {"雾语森林", 200, 500000},
    {"雾语森林2", 260, 800000},    {"石楠要塞", 300, 500000},     {"奥尔丹废墟", 400, 500000},
    {"奥尔丹废墟2", 400, 800000},  {"奥尔丹遗址", 400, 1000000},
}};

paint::Rect MoveListLayout::row(std::size_t k) const {
  const float top = first_row_top + static_cast<float>(k) * row_height;
  return {panel.left + ROW_LEFT, top, panel.left + ROW_RIGHT, top + row_height};
}

MoveListLayout move_list_layout(const paint::Rect& area) {
  const float x = area.left;
  const float y = area.top;
  const float rows = static_cast<float>(MOVE_ROWS);
  // An area 600 high gives (600 - 94) / 29, about 17.4 a row. One 400 high would give 10.6, which
  // is raised to 14, so the panel becomes 29 * 14 + 94 = 500 high and reaches below the area.
  const float h = std::clamp((area.bottom - y - FRAME_HEIGHT) / rows, 14.0f, 20.0f);
  const float body = rows * h;
  return {{x, y, x + LIST_WIDTH, y + body + FRAME_HEIGHT},
          y + 56,
          h,
          {x + ROW_LEFT, y + body + 64, x + ROW_RIGHT, y + body + 86}};
}

std::optional<std::size_t> move_list_row(const MoveListLayout& layout, paint::Point point) {
  if (point.x < layout.panel.left + ROW_LEFT || point.x > layout.panel.left + ROW_RIGHT) return std::nullopt;
  for (std::size_t k = 0; k < MOVE_ROWS; ++k) {
    const float top = layout.first_row_top + static_cast<float>(k) * layout.row_height;
    if (top <= point.y && point.y <= top + layout.row_height) return k;
  }
  return std::nullopt;
}

std::string move_command(std::size_t row) {
  // at() throws std::out_of_range for a row of 29 or more.
  return "/move " + std::string(MOVE_DESTINATIONS.at(row).name);
}

MoveListHit move_list_hit(const MoveListLayout& layout, std::optional<paint::Point> pointer) {
  if (!pointer) return {};
  const auto row = move_list_row(layout, *pointer);
  return {row.has_value() || layout.close_bar.contains(*pointer), row};
}

}  // namespace ovrid_gui::world::buttons
