#pragma once
// Marks left on the ground where an entity died: a plain fading mark for a monster, the name for
// a player. A player has at most one name mark.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vocab/instant.hpp"
#include "casts/place.hpp"

namespace ovrid_gui::casts {

using vocab::Instant;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

struct TileMark {
  ObjectId id = 0;                  // the player the name belongs to; unused for plain marks
  std::optional<std::string> text;  // none: a plain mark
  Instant start;
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const TileMark&, const TileMark&) = default;
};

class TileMarks {
 public:
  // Every death adds a mark, so a flood of them is cut here: past this many the oldest goes.
  static constexpr std::size_t CAP = 256;

  // Replaces the id's name mark; plain marks stay.
  void put_text(ObjectId id, std::string text, float x, float y, Instant now);
  void put_plain(float x, float y, Instant now);
  void clear() { marks_.clear(); }
  // Plain marks last 1.5 s (f32 seconds); a name mark goes at once when its player is in view,
  // else after 6 whole seconds.
  void expire(Instant now, const std::function<bool(ObjectId)>& player_in_view);
  void remove_text_of(ObjectId id);

  [[nodiscard]] const std::vector<TileMark>& marks() const { return marks_; }

 private:
  void append(TileMark mark);

  std::vector<TileMark> marks_;  // push order, which is the painting order
};

}  // namespace ovrid_gui::casts
