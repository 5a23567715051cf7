#include "probe.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ovrid_client/region/direction.hpp"

namespace world_probe {
namespace {

constexpr int SAMPLE_STEP = 2;

}  // namespace

Point tile(const Frame& frame, int x, int y, int own_x, int own_y) {
  const Rect a = frame.area();
  const float cx = a.width() / 2, cy = (TOP_BAR_HEIGHT + a.height()) / 2;
  return {cx + TILE * static_cast<float>(y - own_y), cy + TILE * static_cast<float>(x - own_x)};
}

ovrid_gui::world::ScreenLayout layout(const Frame& frame, const ovrid_gui::world::WindowFlags& open) {
  return ovrid_gui::world::panel_layout(open.packed(), frame.area());
}

bool panel_frame_at(const Frame& frame, const Rect& rect) {
  const auto is = [](Rgb colour) { return [colour](Rgb c) { return c == colour; }; };
  // The 2-point border falls within the three pixels inside each edge; sampled away from the
  // corners, where the close box and other windows may lie.
  const auto edge_share = [&](float from, float to, const std::function<Point(float, float)>& at) {
    std::size_t bordered = 0, seen = 0;
    for (float along = from; along < to; along += SAMPLE_STEP) {
      ++seen;
      for (float in = 0; in < 3; ++in) {
        const Point p = at(along, in);
        if (frame.at(p[0], p[1]) == PANEL_BORDER) {
          ++bordered;
          break;
        }
      }
    }
    return seen == 0 ? 0.0 : static_cast<double>(bordered) / static_cast<double>(seen);
  };
  // The top bar's widgets reach a few points below it over the top edge's middle: the top edge is
  // read at its right end.
  const double top = edge_share(rect.right - 60, rect.right - 12, [&](float x, float in) { return Point{x, rect.top + in}; });
  const double bottom =
      edge_share(rect.left + 40, rect.right - 12, [&](float x, float in) { return Point{x, rect.bottom - 1 - in}; });
  const double left = edge_share(rect.top + 12, rect.bottom - 40, [&](float y, float in) { return Point{rect.left + in, y}; });
  const double right =
      edge_share(rect.top + 12, rect.bottom - 12, [&](float y, float in) { return Point{rect.right - 1 - in, y}; });
  if (std::min({top, bottom, left, right}) < 0.9) return false;
  // Just outside, no border: the frame is not larger than the layout says.
  const Rect outside_top{rect.right - 60, rect.top - 3, rect.right - 12, rect.top - 2};
  const Rect outside_left{rect.left - 3, rect.top + 12, rect.left - 2, rect.bottom - 40};
  if (rect.top >= 3 && share_of(frame, outside_top, is(PANEL_BORDER)) > 0.1) return false;
  if (rect.left >= 3 && share_of(frame, outside_left, is(PANEL_BORDER)) > 0.1) return false;
  // The title bar's left end and the fill beside it.
  return share_of(frame, {rect.left + 10, rect.top + 10, rect.left + 20, rect.top + 28}, is(TITLE_BAR)) > 0.9 &&
         share_of(frame, {rect.left + 3, rect.top + 4, rect.left + 7, rect.bottom - 40}, is(PANEL_FILL)) > 0.9;
}

bool world_shown(const Frame& frame) {
  const Rect a = frame.area();
  const auto bar = [](Rgb c) { return c == TOP_BAR; };
  // The top bar's right end, where no button stands, undimmed; below it the ground or a panel.
  return share_of(frame, {a.right - 120, 2, a.right - 2, TOP_BAR_HEIGHT - 2}, bar) > 0.95 &&
         share_of(frame, {a.right - 120, TOP_BAR_HEIGHT + 8, a.right - 2, TOP_BAR_HEIGHT + 80}, bar) < 0.2;
}

std::optional<std::array<int, 2>> last_walk_end(const ServerLog& log) {
  const std::string text = log.text();
  const std::size_t at = text.rfind("got C1 d7");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t hex = text.find(": ", at);
  const std::size_t end = text.find('\n', at);
  if (hex == std::string::npos || hex > end) return std::nullopt;
  std::vector<int> bytes;
  std::istringstream in(text.substr(hex + 2, end - hex - 2));
  for (std::string word; in >> word;) bytes.push_back(std::stoi(word, nullptr, 16));
  // d7, x, y, the count in the header's low nibble, then the directions two to a byte.
  if (bytes.size() < 4) return std::nullopt;
  std::array<int, 2> tile{bytes[1], bytes[2]};
  const int count = bytes[3] & 0x0F;
  for (int k = 0; k < count && 4 + k / 2 < static_cast<int>(bytes.size()); ++k) {
    const int packed = bytes[static_cast<std::size_t>(4 + k / 2)];
    const int direction = k % 2 == 0 ? packed >> 4 & 7 : packed & 7;
    const auto step = ovrid_client::region::step_offset(static_cast<ovrid_client::region::Direction>(direction));
    tile[0] += step.dx;
    tile[1] += step.dy;
  }
  return tile;
}

}  // namespace world_probe
