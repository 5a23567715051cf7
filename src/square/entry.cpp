/*
 * Picks the level bands for a character's class and writes a band as the text of a row.
 */
#include "square/entry.hpp"

#include "ovrid_client/data/event_tiers.hpp"

namespace ovrid_gui::square {

std::span<const Band> BandTable::for_class(ovrid_client::ClassByte class_byte) const {
  return ovrid_client::data::is_special_class(class_byte) ? special : other;
}

std::string band_text(const Band& band) {
  // OPEN_BAND is a marker and not a level, so it is tested before `high` is printed; otherwise the
  // text would end in 65535.
  if (band.high == OPEN_BAND) return "(" + std::to_string(band.low) + "等级以上)";
  return "(" + std::to_string(band.low) + "-" + std::to_string(band.high) + "等级)";
}

std::string square_row_text(std::uint8_t number, const Band& band) {
  return "第 " + std::to_string(number) + "广场" + band_text(band);
}

}  // namespace ovrid_gui::square
