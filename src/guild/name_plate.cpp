/*
 * Paints a guild's name plate, measuring the text first because the mark is placed from its left
 * edge.
 */
#include "guild/name_plate.hpp"

#include <string>

#include "guild/mark.hpp"
#include "paint/colour.hpp"
#include "paint/shadowed_text.hpp"

namespace ovrid_gui::guild {
namespace {

constexpr paint::Font PLATE_FONT{11.0f};
constexpr paint::Colour PLATE_COLOUR = paint::abgr(0xff60c8f8);
// The mark's 12 points end 2 points before the text.
constexpr float MARK_GAP = 14.0f;
// The mark is 12 points high, so it spans y - 13 to y - 1.
constexpr float MARK_RISE = 13.0f;

}  // namespace

void paint_name_plate(paint::Painter& painter, float x, float y, const ovrid_client::data::GuildInfo& guild) {
  const std::string text = "<" + guild.name + ">";
  const float width = painter.text_size(text, PLATE_FONT).width;
  // Half of the 14 points the mark adds on the left: a text 60 wide spans x - 23 to x + 37, and
  // the mark starts at x - 37.
  const float centre = x + 7.0f;
  paint_mark(painter, centre - width / 2 - MARK_GAP, y - MARK_RISE, PLATE_MARK_CELL, guild.mark);
  paint::paint_shadowed_text(painter, {centre, y}, text, PLATE_FONT, PLATE_COLOUR, 1.0f);
}

}  // namespace ovrid_gui::guild
