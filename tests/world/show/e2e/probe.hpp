#pragma once
// What the world screen's end-to-end probe sees: the screen's colours and places (a tile's centre,
// the layout of the windows), and the checks that look at regions of a frame (a panel's frame
// where the layout puts it, the world view). The window itself is the kit's probe's.

#include <array>
#include <optional>

#include "kit/x11/probe.hpp"
#include "world/layout.hpp"

namespace world_probe {

using x11_probe::Clock;
using x11_probe::Frame;
using x11_probe::Point;
using x11_probe::Probe;
using x11_probe::Rect;
using x11_probe::Rgb;
using x11_probe::ServerLog;
using x11_probe::button_fill;
using x11_probe::changed_share;
using x11_probe::find_button;
using x11_probe::find_buttons;
using x11_probe::share_of;

constexpr Rgb rgb_of(std::uint32_t argb) {
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
}
// Colours the screen paints.
inline constexpr Rgb TOP_BAR = rgb_of(0xFF181620);
inline constexpr Rgb PANEL_FILL = rgb_of(0xFF16141C);
inline constexpr Rgb PANEL_BORDER = rgb_of(0xFF8A7A50);
inline constexpr Rgb TITLE_BAR = rgb_of(0xFF08080C);
inline constexpr float TILE = 16;
inline constexpr float TOP_BAR_HEIGHT = ovrid_gui::world::TOP_BAR_HEIGHT;
inline constexpr float BOTTOM_BAR_HEIGHT = ovrid_gui::world::BOTTOM_BAR_HEIGHT;
inline constexpr float PANEL_WIDTH = ovrid_gui::world::PANEL_WIDTH;
// The scripted world: the character enters at (130, 130).
inline constexpr int ENTRY_X = 130, ENTRY_Y = 130;

// Where a tile's centre is while the character stands on (own_x, own_y) and the view is the
// whole window: tile x runs down the screen, tile y to the right.
[[nodiscard]] Point tile(const Frame& frame, int x, int y, int own_x = ENTRY_X, int own_y = ENTRY_Y);
// The rectangles of the world screen with these windows open.
[[nodiscard]] ovrid_gui::world::ScreenLayout layout(const Frame& frame, const ovrid_gui::world::WindowFlags& open);

// A panel frame lies exactly there: its border along the four edges, its title bar at the top and
// its fill inside, and no border just outside.
[[nodiscard]] bool panel_frame_at(const Frame& frame, const Rect& rect);
// The world view shows (the top bar above it, the ground below).
[[nodiscard]] bool world_shown(const Frame& frame);
// Where the client's last walk ends, as its last walk request in the server's log tells: the start
// tile and the steps; none before the first walk.
[[nodiscard]] std::optional<std::array<int, 2>> last_walk_end(const ServerLog& log);

}  // namespace world_probe
