#pragma once
// The panel of a running Verad Erizad or Reror Ovorez event at the top of the view, and the
// countdown lines of the last announcements below it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "effects/world_effects.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::world::overlays {

inline constexpr float EVENT_PANEL_WIDTH = 240.0f;
inline constexpr float EVENT_PANEL_HEIGHT = 52.0f;

struct PanelPlace {
  float centre_x = 0;
  float top = 0;
  friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};
// Centred over the view in the band below its top when a 256-point gap is left between the
// occupied rectangles that reach into the band, else below the lowest of them.
[[nodiscard]] PanelPlace event_panel_place(const paint::Rect& overlay, std::span<const paint::Rect> occupied);

struct EventPanelText {
  std::string title;
  std::string line;
  std::optional<float> progress;  // 0 to 1, when a kill goal is counted
  friend bool operator==(const EventPanelText&, const EventPanelText&) = default;
};
// The Verad Erizad panel wins over the Reror Ovorez one; none when neither runs.
[[nodiscard]] std::optional<EventPanelText> event_panel_text(const ovrid_client::client::ClientState& snapshot,
                                                             const effects::EventWindows& events, vocab::Instant now);

// The whole seconds left of an announcement's 30, rounded up, never below 0.
[[nodiscard]] std::uint32_t seconds_left(vocab::Instant arrived, vocab::Instant now);
[[nodiscard]] std::vector<std::string> countdown_lines(const effects::EventWindows& events, vocab::Instant now);

void paint_event_panel(paint::Painter& painter, const paint::Rect& overlay, std::span<const paint::Rect> occupied,
                       const ovrid_client::client::ClientState& snapshot, const effects::EventWindows& events,
                       vocab::Instant now);

}  // namespace ovrid_gui::world::overlays
