#pragma once
// Speech bubbles over the heads of whoever spoke in the last 10 s: each line fades with its own
// age, the bubble with its newest line's.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "effects/world_effects.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::world::overlays {

using paint::Point;
using view::ViewGeometry;
using view::Motion;
using view::Motions;
using view::TilePoint;

struct SpeechContext {
  const ovrid_client::client::ClientState& snapshot;
  std::optional<TilePoint> own_point;
  const Motions& motions;
  bool names_shown = true;
  ViewGeometry view;
};

// The point over the speaker's head that the bubble's tail touches; none for a speaker not in view.
[[nodiscard]] std::optional<Point> bubble_anchor(std::string_view speaker, const SpeechContext& context,
                                                 float pixels_per_point);

// One bubble a speaker in view, in the list's order: the latest speaker's lies on top.
void paint_speech_bubbles(paint::Painter& painter, std::span<const effects::SpeechEntry> speakers, vocab::Instant now,
                          const SpeechContext& context);

}  // namespace ovrid_gui::world::overlays
