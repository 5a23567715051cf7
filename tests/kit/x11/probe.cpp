/*
 * Drives a program's window through X11 and judges what it shows by its pixels. A window has to be
 * found first, since captures, keys and clicks all go to that handle. Captures replace the one
 * stored frame, whose zoom then turns interface points into window pixels for clicks, pointer
 * moves and field positions. The waits poll a condition until it holds or the hang limit passes,
 * and a wait that runs out prints a message and tries to save a screenshot. The free functions
 * work on frames alone and need no display.
 */
#include "kit/x11/probe.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kit/wait_until.hpp"
#include "kit/x11/text_fields.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_pointer.hpp"
#include "kit/x11/x11_window.hpp"

namespace x11_probe {
namespace {

// How often a wait looks again: a look captures the whole window.
constexpr auto LOOK_AGAIN = std::chrono::milliseconds(50);
// The frame checks look at every other point.
constexpr int SAMPLE_STEP = 2;

}  // namespace

// Takes interface points: at zoom 1.5 the point (10, 4) reads pixel (15, 6). A point outside the
// frame reads the nearest edge pixel.
Rgb Frame::at(float x, float y) const {
  return pixel(std::clamp(static_cast<int>(x * zoom), 0, width - 1), std::clamp(static_cast<int>(y * zoom), 0, height - 1));
}

// Takes window pixels and does not clamp, so x and y must lie inside the frame. Rows are packed at
// three bytes a pixel: in a frame 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
Rgb Frame::pixel(int x, int y) const {
  const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  return {p[0], p[1], p[2]};
}

// A rectangle of 10 by 4 points gives 5 * 2 = 10 samples. An empty one gives 0 instead of dividing
// by zero.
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
  // Frames of different sizes have no matching pixels, so they count as wholly changed.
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

// The sums are done in int, so they do not wrap at 255. (40, 80, 130) passes, since 130 >= 95, 80
// >= 60 and 130 >= 100; a grey such as (130, 130, 130) fails because blue must exceed red by 55.
bool button_fill(Rgb c) { return c[2] >= 90 && c[2] >= c[0] + 55 && c[1] >= c[0] + 20 && c[2] >= c[1] + 20; }

// Scans each row for runs of button colour and, at the first row that hits a button, follows the
// colour down to find its height. For a button 80 wide at left 30 that fills rows 100 to 119, the
// run ends at x = 110, the taken area is 30 to 110 by 100 to 120, and the middle is (70, 109.5).
std::vector<Point> find_buttons(const Frame& frame, const Rect& within) {
  constexpr float MIN_RUN = 20, WIDEST = 160;
  std::vector<Point> found;
  std::vector<Rect> taken;
  for (float y = within.top; y < within.bottom; ++y) {
    float run = 0;
    for (float x = within.left; x <= within.right; ++x) {
      // The extra step at x equal to the right edge counts as no fill, which ends a run that
      // touches the edge.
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
      // Lower rows of a button already found are skipped by the middle of their run, so a row that
      // is a little wider or is broken up by the label does not count as another button.
      if (std::ranges::any_of(taken, [&](const Rect& r) { return r.contains({middle[0], middle[1]}); })) continue;
      float bottom = y;
      while (bottom < y + 60 && button_fill(frame.at(left + 2, bottom + 1))) ++bottom;
      // bottom is the last row with the fill, so the area ends one point below it.
      taken.push_back({left, y, left + width, bottom + 1});
      found.push_back({left + width / 2, (y + bottom) / 2});
    }
  }
  return found;
}

// The first is the topmost, and the leftmost among those first met in the same row.
std::optional<Point> find_button(const Frame& frame, const Rect& within) {
  const auto all = find_buttons(frame, within);
  if (all.empty()) return std::nullopt;
  return all.front();
}

// A file that cannot be opened reads as empty text, so a wait can begin before the server has made
// its log.
std::string ServerLog::text() const {
  std::ifstream in(path_);
  std::stringstream read;
  read << in.rdbuf();
  return read.str();
}

// Matches substrings, not whole lines, and other text may lie between them. The search goes on
// behind each match, so the same line given twice must stand in the log twice.
bool ServerLog::has(std::initializer_list<std::string_view> lines) const {
  const std::string all = text();
  std::size_t from = 0;
  for (const std::string_view line : lines) {
    from = all.find(line, from);
    if (from == std::string::npos) return false;
    from += line.size();
  }
  return true;
}

std::size_t ServerLog::count(std::string_view line) const {
  const std::string all = text();
  std::size_t n = 0;
  for (std::size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + line.size())) ++n;
  return n;
}

Probe::Probe(Display* display, std::string name, std::string out_dir, ZoomRule zoom, std::string server_log)
    : display_(display), name_(std::move(name)), out_(std::move(out_dir)), zoom_(zoom), log_(std::move(server_log)) {}

bool Probe::find_window(const std::string& title) {
  // Without this the lambda below would keep the old handle, as it searches only while there is
  // none.
  window_.reset();
  const bool shown = ovrid_gui::test::wait_until(
      [&] {
        if (!window_) window_ = x11_window::find(display_, DefaultRootWindow(display_), title);
        return window_ && capture();
      },
      ovrid_gui::test::hang_limit, LOOK_AGAIN);
  if (!shown) {
    // A handle that is set here means the window was found but no capture of it succeeded.
    std::fprintf(stderr, "%s: %s\n", name_.c_str(), window_ ? "the window stayed blank" : "no window with that title appeared");
    return false;
  }
  if (!x11_window::give_focus(display_, *window_)) {
    std::fprintf(stderr, "%s: the window never took the keyboard focus\n", name_.c_str());
    return false;
  }
  return true;
}

void Probe::fail(const char* what, const char* why) {
  std::fprintf(stderr, "%s: %s%s\n", name_.c_str(), why, what);
  // The picture needs a window and a capture that succeeds, so a missing or blank window leaves
  // only the message.
  if (window_ && capture()) save("failed.png");
}

bool Probe::wait_until(const char* what, const std::function<bool()>& ready) {
  if (ovrid_gui::test::wait_until(ready, ovrid_gui::test::hang_limit, LOOK_AGAIN)) return true;
  fail(what, "timed out waiting for ");
  return false;
}

// A failed capture counts as not ready and the condition is not asked. On success frame() is the
// very frame that passed, so callers can measure in it.
bool Probe::wait_for(const char* what, const std::function<bool(const Frame&)>& ready) {
  return wait_until(what, [&] { return capture() && ready(frame_); });
}

bool Probe::wait_for_log(const char* what, std::initializer_list<std::string_view> lines) {
  // Calls the kit's wait directly, not the member, so that a time-out is reported once and names
  // the log.
  if (ovrid_gui::test::wait_until([&] { return log_.has(lines); }, ovrid_gui::test::hang_limit, LOOK_AGAIN)) return true;
  fail(what, "timed out waiting for the server's log: ");
  return false;
}

// Takes a new picture of the window instead of writing the stored frame, so it may show a later
// state. A window must have been found.
bool Probe::save(const std::string& name) {
  const std::string path = out_ + "/" + name;
  const bool saved = x11_input::save_screenshot(display_, *window_, path.c_str());
  if (!saved) std::fprintf(stderr, "%s: cannot save %s\n", name_.c_str(), path.c_str());
  return saved;
}

bool Probe::log_in(const std::string& account, const std::string& password) {
  if (x11_fields::log_in(display_, *window_, account, password)) return true;
  fail("the login form", "could not fill ");
  return false;
}

bool Probe::fill_the_field(const std::string& text) {
  if (x11_fields::fill_the_field(display_, *window_, text)) return true;
  fail("the text field", "could not fill ");
  return false;
}

// One press: the program takes every press and its release in frames of their own, and a second
// press would undo what a slow first one did.
bool Probe::key_until(const char* what, KeySym key, const std::function<bool(const Frame&)>& shown) {
  x11_input::send_key(display_, *window_, key);
  return wait_for(what, shown);
}

bool Probe::wait_field_focused(const char* what, const Rect& area) {
  const auto within = [&](const x11_fields::Field& f) {
    return f.left >= area.left * frame_.zoom && f.right <= area.right * frame_.zoom && f.top >= area.top * frame_.zoom &&
           f.bottom <= area.bottom * frame_.zoom;
  };
  return wait_until(what, [&] {
    const auto shot = x11_fields::shoot(display_, *window_);
    if (!shot) return false;
    const std::vector<x11_fields::Field> fields = x11_fields::find_fields(*shot);
    return std::ranges::any_of(fields, [&](const x11_fields::Field& f) { return within(f) && x11_fields::has_ink(*shot, f); });
  });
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
    // The lead byte of a UTF-8 sequence tells its length, and the mask below keeps its payload
    // bits. For C3 A9 the length is 2, C3 & 1F gives 3, and 3 << 6 | 29 gives the code point E9.
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
    i += static_cast<std::size_t>(length);
    // ASCII characters are their own key symbols; X11 writes other code points with 0x01000000
    // added, so E9 becomes 0x010000E9.
    KeySym symbol = point == ' ' ? XK_space : point < 0x80 ? point : 0x01000000 | point;
    // A symbol that still has a code from earlier text keeps it, which avoids a change of the map.
    auto given = std::ranges::find(spare_, symbol, &SpareKey::symbol);
    if (given == spare_.end()) {
      given = std::ranges::min_element(spare_, {}, &SpareKey::last_used);
      // The keys are sent only after the whole text is mapped, so a code already used in this text
      // cannot take another symbol.
      if (std::ranges::find(codes, given->code) != codes.end()) {
        std::fprintf(stderr, "%s: %zu spare key codes for a text with more characters\n", name_.c_str(), spare_.size());
        std::abort();
      }
      given->symbol = symbol;
      XChangeKeyboardMapping(display_, given->code, 1, &symbol, 1);
    }
    // The count starts at 1, so codes never used, which stay at 0, are chosen before any used one.
    given->last_used = ++keys_typed_;
    codes.push_back(given->code);
  }
  // The server has the new map (and has told the program so) before any key is sent.
  XSync(display_, False);
  for (const int code : codes) x11_input::send_keycode(display_, *window_, static_cast<KeyCode>(code));
}

// Scales by the zoom of the last capture and cuts off fractions: at zoom 1.5 the point (70, 109.5)
// becomes pixel (105, 164). After a resize that changes the zoom, a new frame has to be captured
// first.
void Probe::click(Point at, unsigned button) {
  x11_pointer::click(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom),
                     button);
}

void Probe::point(Point at) {
  x11_pointer::move(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom));
}

// Only asks the window to close and does not wait for it to go; without a window it does nothing.
void Probe::close() {
  if (window_) x11_window::ask_to_close(display_, *window_);
}

// A picture without several colours is taken as not yet drawn. On failure the stored frame and its
// zoom stay as they were.
bool Probe::capture() {
  int width = 0, height = 0;
  auto rgb = x11_window::capture(display_, *window_, width, height);
  if (!rgb || !x11_window::has_several_colours(*rgb)) return false;
  // Without a zoom rule one point is one pixel.
  frame_ = {std::move(*rgb), width, height, zoom_ != nullptr ? zoom_(width, height) : 1.0f};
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
    // The server returns per_code symbols for each key code in one flat array, starting at low.
    const KeySym* row = symbols + static_cast<std::ptrdiff_t>(code - low) * per_code;
    // A code is spare only if its whole row is unused. Its symbol is left at NoSymbol, so type()
    // gives it a new one before using it.
    if (std::all_of(row, row + per_code, unused)) spare.push_back({code});
  }
  if (symbols != nullptr) XFree(symbols);
  return spare;
}

}  // namespace x11_probe
