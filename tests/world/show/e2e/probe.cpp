#include "probe.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/window_rules.hpp"
#include "ovrid_client/region/direction.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_pointer.hpp"
#include "kit/x11/x11_window.hpp"

namespace world_probe {
namespace {

// How often a wait looks at the window again, and how long a key press is given to show.
constexpr auto LOOK_AGAIN = std::chrono::milliseconds(50);
constexpr auto KEY_SHOWS_WITHIN = std::chrono::milliseconds(1500);
constexpr int KEY_TRIES = 4;
constexpr int SAMPLE_STEP = 2;

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream read;
  read << in.rdbuf();
  return read.str();
}

}  // namespace

Rgb Frame::at(float x, float y) const {
  const int px = std::clamp(static_cast<int>(x * zoom), 0, width - 1);
  const int py = std::clamp(static_cast<int>(y * zoom), 0, height - 1);
  const unsigned char* p = &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
  return {p[0], p[1], p[2]};
}

Point Frame::tile(int x, int y, int own_x, int own_y) const {
  const Rect a = area();
  const float cx = a.width() / 2, cy = (TOP_BAR_HEIGHT + a.height()) / 2;
  return {cx + TILE * static_cast<float>(y - own_y), cy + TILE * static_cast<float>(x - own_x)};
}

ovrid_gui::world::ScreenLayout Frame::layout(const ovrid_gui::world::WindowFlags& open) const {
  return ovrid_gui::world::panel_layout(open.packed(), area());
}

double share_of(const Frame& frame, const Rect& rect, const std::function<bool(Rgb)>& passes) {
  std::size_t passed = 0, seen = 0;
  for (float y = rect.top; y < rect.bottom; y += SAMPLE_STEP) {
    for (float x = rect.left; x < rect.right; x += SAMPLE_STEP) {
      ++seen;
      passed += passes(frame.at(x, y)) ? 1 : 0;
    }
  }
  return seen == 0 ? 0 : static_cast<double>(passed) / static_cast<double>(seen);
}

double changed_share(const Frame& a, const Frame& b, const Rect& rect) {
  if (a.width != b.width || a.height != b.height) return 1;
  std::size_t changed = 0, seen = 0;
  for (float y = rect.top; y < rect.bottom; y += SAMPLE_STEP) {
    for (float x = rect.left; x < rect.right; x += SAMPLE_STEP) {
      ++seen;
      changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
  }
  return seen == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(seen);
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

bool button_fill(Rgb c) { return c[2] >= 90 && c[2] >= c[0] + 55 && c[1] >= c[0] + 20 && c[2] >= c[1] + 20; }

std::vector<Point> find_buttons(const Frame& frame, const Rect& within) {
  constexpr float MIN_RUN = 20, WIDEST = 160;
  std::vector<Point> found;
  std::vector<Rect> taken;
  for (float y = within.top; y < within.bottom; ++y) {
    float run = 0;
    for (float x = within.left; x <= within.right; ++x) {
      const bool fill = x < within.right && button_fill(frame.at(x, y));
      if (fill) {
        ++run;
        continue;
      }
      const float left = x - run;
      const float width = run;
      run = 0;
      // A window's focused title bar has the same blue across the whole window: no button.
      if (width < MIN_RUN || width > WIDEST) continue;
      const Point middle{left + width / 2, y};
      if (std::ranges::any_of(taken, [&](const Rect& r) { return r.contains({middle[0], middle[1]}); })) continue;
      float bottom = y;
      while (bottom < y + 60 && button_fill(frame.at(left + 2, bottom + 1))) ++bottom;
      taken.push_back({left, y, left + width, bottom + 1});
      found.push_back({left + width / 2, (y + bottom) / 2});
    }
  }
  return found;
}

std::optional<Point> find_button(const Frame& frame, const Rect& within) {
  const auto all = find_buttons(frame, within);
  if (all.empty()) return std::nullopt;
  return all.front();
}

bool ServerLog::has(std::initializer_list<std::string_view> lines) const {
  const std::string text = read_all(path_);
  std::size_t from = 0;
  for (const std::string_view line : lines) {
    from = text.find(line, from);
    if (from == std::string::npos) return false;
    from += line.size();
  }
  return true;
}

std::size_t ServerLog::count(std::string_view line) const {
  const std::string text = read_all(path_);
  std::size_t n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++n;
  return n;
}

std::optional<std::array<int, 2>> ServerLog::last_walk_end() const {
  const std::string text = read_all(path_);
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

bool Probe::find_window(const std::string& title) {
  while (Clock::now() < deadline_) {
    if (!window_) window_ = x11_window::find(display_, DefaultRootWindow(display_), title);
    if (window_ && capture()) {
      XSetInputFocus(display_, *window_, RevertToParent, CurrentTime);
      XFlush(display_);
      return true;
    }
    std::this_thread::sleep_for(LOOK_AGAIN);
  }
  std::fprintf(stderr, "world_probe: %s\n", window_ ? "the window stayed blank" : "no window with that title appeared");
  return false;
}

bool Probe::wait_for(const char* what, const std::function<bool(const Frame&)>& ready) {
  while (Clock::now() < deadline_) {
    if (capture() && ready(frame_)) return true;
    std::this_thread::sleep_for(LOOK_AGAIN);
  }
  std::fprintf(stderr, "world_probe: timed out waiting for %s\n", what);
  save("failed.png");
  return false;
}

bool Probe::wait_for_log(const char* what, std::initializer_list<std::string_view> lines) {
  while (Clock::now() < deadline_) {
    if (log_.has(lines)) return true;
    std::this_thread::sleep_for(LOOK_AGAIN);
  }
  std::fprintf(stderr, "world_probe: timed out waiting for the server's log: %s\n", what);
  if (capture()) save("failed.png");
  return false;
}

bool Probe::save(const std::string& name) {
  const std::string path = out_ + "/" + name;
  const bool saved = x11_input::save_screenshot(display_, *window_, path.c_str());
  if (!saved) std::fprintf(stderr, "world_probe: cannot save %s\n", path.c_str());
  return saved;
}

bool Probe::key_until(const char* what, KeySym key, const std::function<bool(const Frame&)>& shown) {
  for (int attempt = 0; attempt < KEY_TRIES && Clock::now() < deadline_; ++attempt) {
    x11_input::send_key(display_, *window_, key);
    const auto until = std::min(deadline_, Clock::now() + KEY_SHOWS_WITHIN);
    while (Clock::now() < until) {
      if (capture() && shown(frame_)) return true;
      std::this_thread::sleep_for(LOOK_AGAIN);
    }
  }
  std::fprintf(stderr, "world_probe: a key's effect did not show: %s\n", what);
  save("failed.png");
  return false;
}

void Probe::key(KeySym symbol) { x11_input::send_key(display_, *window_, symbol); }

// Each character's key symbol is given a spare key code of its own before its key is sent: the
// program reads a key's symbol from the map it fetches when it next looks, so a code given another
// symbol while its key still waits there would type the wrong character. A code is given a new
// symbol only when it is the longest unused of them all.
void Probe::type(const std::string& text) {
  if (spare_.empty()) spare_ = spare_keycodes();
  std::vector<int> codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
    i += static_cast<std::size_t>(length);
    KeySym symbol = point == ' ' ? XK_space : point < 0x80 ? point : 0x01000000 | point;
    auto given = std::ranges::find(spare_, symbol, &SpareKey::symbol);
    if (given == spare_.end()) {
      given = std::ranges::min_element(spare_, {}, &SpareKey::last_used);
      if (std::ranges::find(codes, given->code) != codes.end()) {
        std::fprintf(stderr, "world_probe: %zu spare key codes for a text with more characters\n", spare_.size());
        std::abort();
      }
      given->symbol = symbol;
      XChangeKeyboardMapping(display_, given->code, 1, &symbol, 1);
    }
    given->last_used = ++keys_typed_;
    codes.push_back(given->code);
  }
  // The server has the new map (and has told the program so) before any key is sent.
  XSync(display_, False);
  for (const int code : codes) x11_input::send_keycode(display_, *window_, static_cast<KeyCode>(code));
}

void Probe::click(Point at) {
  x11_pointer::click(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom));
}

void Probe::right_click(Point at) {
  x11_pointer::click(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom),
                     Button3);
}

void Probe::point(Point at) {
  x11_pointer::move(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom));
}

void Probe::close() { x11_window::ask_to_close(display_, *window_); }

bool Probe::capture() {
  int width = 0, height = 0;
  auto rgb = x11_window::capture(display_, *window_, width, height);
  if (!rgb || !x11_window::has_several_colours(*rgb)) return false;
  frame_ = {std::move(*rgb), width, height,
            ovrid_gui::app::fitting_zoom(static_cast<float>(width), static_cast<float>(height), std::nullopt)};
  return true;
}

// The key codes the program has no use for: those without a key symbol and the multimedia keys.
std::vector<Probe::SpareKey> Probe::spare_keycodes() {
  constexpr KeySym FIRST_VENDOR_KEY = 0x10080000;
  const auto unused = [&](KeySym s) { return s == NoSymbol || (s >= FIRST_VENDOR_KEY && s < 0x10090000); };
  int low = 0, high = 0;
  XDisplayKeycodes(display_, &low, &high);
  int per_code = 0;
  KeySym* symbols = XGetKeyboardMapping(display_, static_cast<KeyCode>(low), high - low + 1, &per_code);
  std::vector<SpareKey> spare;
  for (int code = high; code > low && symbols != nullptr; --code) {
    const KeySym* row = symbols + static_cast<std::ptrdiff_t>(code - low) * per_code;
    if (std::all_of(row, row + per_code, unused)) spare.push_back({code});
  }
  if (symbols != nullptr) XFree(symbols);
  return spare;
}

}  // namespace world_probe
