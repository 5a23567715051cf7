/*
 * Lays out and paints the panel from a snapshot of the own character, without keeping any state.
 * The layout functions derive their boxes from the panel rectangle and the class alone, so
 * painting and click testing agree as long as both pass the same two values. A row's index doubles
 * as its StatKind, which ties the layout, the names and the values together.
 */
#include "character/character_panel.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "character/experience.hpp"
#include "select/classes/classes.hpp"

namespace ovrid_gui::character {
namespace {

using paint::abgr;
using paint::Font;
using paint::Rect;

constexpr paint::Colour CLASS_TEXT = abgr(0xffccffff);
constexpr paint::Colour POINTS_FILL = abgr(0xff8c3c1c);
constexpr paint::Colour POINTS_TEXT = abgr(0xffffd8b8);
constexpr paint::Colour BOX_FILL = abgr(0xff0c0808);
constexpr paint::Colour BOX_BORDER = abgr(0xff507a8a);
constexpr paint::Colour STAT_TEXT = abgr(0xff30c8f0);
constexpr paint::Colour LINE_FILL = abgr(0xff2a2224);
constexpr paint::Colour LINE_TEXT = abgr(0xffe6e0e0);
constexpr paint::Colour PLUS_WAITING = abgr(0xff24245c);
constexpr paint::Colour PLUS_HOVERED = abgr(0xff2830e0);
constexpr paint::Colour PLUS_FILL = abgr(0xff1818b0);
constexpr paint::Colour PLUS_BORDER = abgr(0xff80c0f0);
constexpr paint::Colour WHITE = abgr(0xffffffff);

// Indexed by StatKind, so the order has to match the enum's values.
constexpr std::array<std::string_view, 5> STAT_NAMES{"力量", "敏捷", "体力", "智力", "统率"};

std::uint16_t stat_value(const ovrid_client::client::OwnCharacter& own, StatKind kind) {
  switch (kind) {
    case StatKind::Strength: return own.strength;
    case StatKind::Agility: return own.agility;
    case StatKind::Vitality: return own.vitality;
    case StatKind::Energy: return own.energy;
    case StatKind::Command: return own.command;
  }
  // Reached only by a value outside the enum. With no default case above, a compiler that checks
  // enum switches can point out a kind that was added but not handled.
  return 0;
}

// Twice, a point apart: the bold look.
void bold_text(paint::Painter& painter, paint::Point at, std::string_view text, Font font, paint::Colour colour) {
  painter.text(at, paint::LEFT_CENTRE, text, font, colour);
  painter.text({at.x + 1, at.y}, paint::LEFT_CENTRE, text, font, colour);
}

// Gives the small line under a stat, or nothing for strength and command. Agility has one only
// when the speeds are known, and classes below 32 show the magic speed in place of the attack
// speed.
std::optional<std::string> sub_line(const ovrid_client::client::OwnCharacter& own, StatKind kind) {
  switch (kind) {
    case StatKind::Agility:
      if (!own.speeds) return std::nullopt;
      return "攻击速度 : " + std::to_string(own.class_byte < 32 ? own.speeds->magic : own.speeds->attack);
    case StatKind::Vitality: return "生命值(HP) : " + std::to_string(own.hp) + " / " + std::to_string(own.max_hp);
    case StatKind::Energy: return "魔法值(MP) : " + std::to_string(own.mp) + " / " + std::to_string(own.max_mp);
    default: return std::nullopt;
  }
}

}  // namespace

// The index is not checked, so kind must be one of the five enum values.
std::string_view stat_name(StatKind kind) { return STAT_NAMES[static_cast<std::size_t>(kind)]; }

std::size_t stat_row_count(ovrid_client::ClassByte class_byte) {
  return class_byte >= 128 && class_byte <= 159 ? 5 : 4;
}

// A row is 24 high and the line under it ends 20 lower, so the lines stay clear of the next row
// while the pitch is at least 44. That takes a panel 368 points high for four rows and 412 for
// five. At 400 points, four rows get (360 - 152) / 4 = 52 each.
std::vector<Rect> stat_rows(const Rect& panel, ovrid_client::ClassByte class_byte) {
  const std::size_t n = stat_row_count(class_byte);
  const float first = panel.top + 152;
  const float pitch = (panel.bottom - 40 - first) / static_cast<float>(n);
  std::vector<Rect> rows;
  for (std::size_t k = 0; k < n; ++k) {
    const float top = first + static_cast<float>(k) * pitch;
    rows.push_back({panel.left + 8, top, panel.left + 148, top + 24});
  }
  return rows;
}

// The cast from row index to StatKind works for four rows too because Command comes last and is
// simply left out. The boxes are returned whether or not points are left, so a click test has to
// check free_points itself.
std::vector<PointButton> point_buttons(const Rect& panel, ovrid_client::ClassByte class_byte) {
  std::vector<PointButton> buttons;
  const std::vector<Rect> rows = stat_rows(panel, class_byte);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const float middle = (rows[k].top + rows[k].bottom) / 2;
    buttons.push_back({static_cast<StatKind>(k), {panel.right - 32, middle - 12, panel.right - 8, middle + 12}});
  }
  return buttons;
}

std::string experience_text(const ovrid_client::client::OwnCharacter& own) {
  // Only the next level's total is capped. The current experience is printed as it is and can be
  // the larger of the two.
  const std::uint64_t next = std::min(exp_to_reach(std::uint32_t{own.level} + 1), SHOWN_EXPERIENCE_CAP);
  return "经验值 : " + std::to_string(own.experience) + " / " + std::to_string(next);
}

// Paints from back to front: the frame, then each box before its text, and the plus boxes last.
void paint_panel(paint::Painter& painter, const Rect& panel, const ovrid_client::client::OwnCharacter& own,
                 bool add_point_in_flight, panels::Pointer pointer) {
  panels::paint_panel_frame(painter, panel, own.name, pointer);
  painter.text({(panel.left + panel.right) / 2, panel.top + 47}, paint::CENTRE,
               "(" + std::string(select::class_name(own.class_byte)) + ")", Font{13}, CLASS_TEXT);

  // The fixed bands above the rows stack without touching: points from 64 to 84 below the top,
  // level from 92 to 114, experience from 118 to 136, and the first row at 152. Making one taller
  // means moving those below it.
  const Rect points{panel.right - 148, panel.top + 64, panel.right - 8, panel.top + 84};
  painter.fill_rect(points, POINTS_FILL);
  painter.text(points.centre(), paint::CENTRE, "升级点数 : " + std::to_string(own.free_points), Font{13}, POINTS_TEXT);

  const Rect level{panel.left + 8, panel.top + 92, panel.left + 118, panel.top + 114};
  painter.fill_rect(level, BOX_FILL);
  painter.stroke_rect(level, {1.0f, BOX_BORDER});
  bold_text(painter, {panel.left + 16, level.centre().y}, "等级 : " + std::to_string(own.level), Font{14}, STAT_TEXT);

  const Rect experience{panel.left + 8, panel.top + 118, panel.right - 8, panel.top + 136};
  painter.fill_rect(experience, LINE_FILL);
  painter.text({panel.left + 12, experience.centre().y}, paint::LEFT_CENTRE, experience_text(own), Font{12}, LINE_TEXT);

  const std::vector<Rect> rows = stat_rows(panel, own.class_byte);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto kind = static_cast<StatKind>(k);
    painter.fill_rect(rows[k], BOX_FILL);
    painter.stroke_rect(rows[k], {1.0f, BOX_BORDER});
    bold_text(painter, {panel.left + 16, rows[k].centre().y},
              std::string(stat_name(kind)) + " : " + std::to_string(stat_value(own, kind)), Font{14}, STAT_TEXT);
    if (const auto line = sub_line(own, kind)) {
      // The line's box runs almost the full width, passing below the plus box, which ends level
      // with the row's bottom.
      const Rect box{panel.left + 12, rows[k].bottom + 4, panel.right - 8, rows[k].bottom + 20};
      painter.fill_rect(box, LINE_FILL);
      painter.text({panel.left + 16, box.centre().y}, paint::LEFT_CENTRE, *line, Font{12}, LINE_TEXT);
    }
  }

  // Without points to spend the plus boxes are not painted at all.
  if (own.free_points == 0) return;
  for (const PointButton& button : point_buttons(panel, own.class_byte)) {
    const Rect& box = button.rect;
    // A request in flight wins over hovering, so a waiting box does not light up under the
    // pointer.
    const paint::Colour fill = add_point_in_flight                         ? PLUS_WAITING
                               : panels::hovered(box, pointer) ? PLUS_HOVERED
                                                                          : PLUS_FILL;
    painter.fill_rect(box, fill);
    painter.stroke_rect(box, {1.0f, PLUS_BORDER});
    const paint::Colour mark = add_point_in_flight ? PLUS_BORDER : WHITE;
    const paint::Point centre = box.centre();
    // The plus spans 60 percent of the box: a 24-point box gives arms of 7.2 from the centre.
    const float half = 0.6f * box.width() / 2;
    painter.line({centre.x - half, centre.y}, {centre.x + half, centre.y}, {3.0f, mark});
    painter.line({centre.x, centre.y - half}, {centre.x, centre.y + half}, {3.0f, mark});
  }
}

}  // namespace ovrid_gui::character
