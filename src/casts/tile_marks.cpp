/*
 * Keeps the ground marks in one capped list, where a mark's text decides which removal rules apply
 * to it.
 */
#include "casts/tile_marks.hpp"

#include <utility>

namespace ovrid_gui::casts {

void TileMarks::append(TileMark mark) {
  if (marks_.size() >= CAP) marks_.erase(marks_.begin());
  marks_.push_back(std::move(mark));
}

// Removing the old name first also frees its place, so a full list does not lose another mark to
// the cap.
void TileMarks::put_text(ObjectId id, std::string text, float x, float y, Instant now) {
  remove_text_of(id);
  append({id, std::move(text), now, x, y});
}

void TileMarks::remove_text_of(ObjectId id) {
  std::erase_if(marks_, [id](const TileMark& mark) { return mark.text && mark.id == id; });
}

void TileMarks::expire(Instant now, const std::function<bool(ObjectId)>& player_in_view) {
  using namespace std::chrono_literals;
  // player_in_view is asked about name marks only.
  std::erase_if(marks_, [&](const TileMark& mark) {
    if (!mark.text) return age_secs_at_least(mark.start, now, 1.5f);
    return player_in_view(mark.id) || age_at_least(mark.start, now, 6s);
  });
}

void TileMarks::put_plain(float x, float y, Instant now) { append({0, std::nullopt, now, x, y}); }

}  // namespace ovrid_gui::casts
