#pragma once
// The character panel: the own character's name, class, level, experience and stats, with a plus
// box beside each stat while level-up points are left. It only paints; the plus boxes' clicks are
// tested on `point_buttons`.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::character {

enum class StatKind : std::uint8_t { Strength = 0, Agility = 1, Vitality = 2, Energy = 3, Command = 4 };

[[nodiscard]] std::string_view stat_name(StatKind kind);

// Classes 128 to 159 have a command row besides the four others.
[[nodiscard]] std::size_t stat_row_count(ovrid_client::ClassByte class_byte);

// The stat rows spread evenly from 152 points below the panel's top down to 40 above its bottom.
[[nodiscard]] std::vector<paint::Rect> stat_rows(const paint::Rect& panel, ovrid_client::ClassByte class_byte);

struct PointButton {
  StatKind stat = StatKind::Strength;
  paint::Rect rect;
  friend bool operator==(const PointButton&, const PointButton&) = default;
};
// One plus box per row, at the panel's right edge and the row's middle.
[[nodiscard]] std::vector<PointButton> point_buttons(const paint::Rect& panel, ovrid_client::ClassByte class_byte);

// "经验值 : current / next", the next level's total capped for the panel.
[[nodiscard]] std::string experience_text(const ovrid_client::client::OwnCharacter& own);

void paint_panel(paint::Painter& painter, const paint::Rect& panel, const ovrid_client::client::OwnCharacter& own,
                 bool add_point_in_flight, panels::Pointer pointer);

}  // namespace ovrid_gui::character
