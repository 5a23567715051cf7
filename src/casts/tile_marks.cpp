#include "casts/tile_marks.hpp"

#include <utility>

namespace ovrid_gui::casts {

void TileMarks::append(TileMark mark) {
  if (marks_.size() >= CAP) marks_.erase(marks_.begin());
  marks_.push_back(std::move(mark));
}

void TileMarks::put_text(ObjectId id, std::string text, float x, float y, Instant now) {
  std::erase_if(marks_, [id](const TileMark& mark) { return mark.text && mark.id == id; });
  append({id, std::move(text), now, x, y});
}

void TileMarks::put_plain(float x, float y, Instant now) { append({0, std::nullopt, now, x, y}); }

}  // namespace ovrid_gui::casts
