// Test helper for the world screen's end-to-end test, against the test server's scripted world.
// Logs in through the window, enters with the first character and waits for the ground and the
// figures (screenshot). With "screen", I opens the bag and Escape closes it, M and N show the move
// list and the minimap (screenshots). With "actions", a click on the ground walks there (the ground
// scrolls under the centred figure), another walks back, and Space walks to the nearest ground
// item and picks it up into the bag (screenshots). With "items", a click on the shop NPC opens its
// window, a ware is bought into the bag, picked up and put into another cell (screenshots of the
// shop and of the held item). With "prompts", the trade request the server sends on the entry
// shows and "接受" is clicked; the trade opens, Escape cancels it and closes the bag, and the exit
// menu shows (screenshots). With "hud", a click on a potion on the ground picks it up, the potion
// shows in the Q slot, Q uses it up; then Enter opens the chat line, a line with Chinese in it is
// typed and Enter sends it, and the server's answer shows over the character (screenshots).
// With "attack", a click on the spider starts the fight, which the server's log shows through the
// spider's death and its drop (screenshots). With "panels", the character, guild and friends
// panels open beside the move list (screenshots), then a click on a gate's row warps the
// character there as the server's log shows. These two read the server's log at SERVER_LOG.
// Escape then opens the exit menu and its "回到角色选择" returns to the list. Every wait looks at
// the window's pixels and is bounded; a wait that runs out leaves the last frame as failed.png.
//
//   world_probe TITLE ACCOUNT PASSWORD OUT_DIR TIMEOUT_SECONDS screen|actions|items|prompts|hud|attack|panels [SERVER_LOG]

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/window_rules.hpp"
#include "paint/colour.hpp"
#include "select/card_layout.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_pointer.hpp"
#include "kit/x11/x11_window.hpp"

namespace {

namespace select = ovrid_gui::select;
using Clock = std::chrono::steady_clock;
using Rgb = std::array<std::uint8_t, 3>;

constexpr Rgb rgb_of(std::uint32_t argb) {
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
}
// Colours the screen paints (the top bar, the panel frame's fill).
constexpr Rgb TOP_BAR = rgb_of(0xFF181620);
constexpr Rgb PANEL_FILL = rgb_of(0xFF16141C);
constexpr Rgb MOVE_CLOSE = rgb_of(0xFFA01010);
constexpr Rgb MOVE_CLOSE_LIT = rgb_of(0xFFC82020);
constexpr std::array<Rgb, 3> PLATE_BORDERS{{{128, 128, 136}, {208, 208, 216}, {240, 192, 64}}};
constexpr Rgb PLATE_INSIDE{10, 12, 22};

// The scripted world: the character enters at (130, 130).
constexpr int ENTRY_X = 130, ENTRY_Y = 130;
constexpr int WALK_X = 130, WALK_Y = 126;
constexpr int POTION_X = 128, POTION_Y = 129;  // the small healing potion on the ground
// The line typed into the chat line; the script checks its GBK bytes.
constexpr const char* CHAT_TEXT = "hello 你好";
// The quick slots' empty fill.
constexpr Rgb QUICK_SLOT_FILL{0x2c, 0x2a, 0x32};
constexpr int SPIDER_X = 133, SPIDER_Y = 130;
constexpr float TILE = 16, TOP_BAR_HEIGHT = 28, BOTTOM_BAR_HEIGHT = 34, PANEL_WIDTH = 240;

struct Frame {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  float zoom = 1;

  [[nodiscard]] select::Rect area() const { return {0, 0, width / zoom, height / zoom}; }
  [[nodiscard]] Rgb at(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x * zoom), 0, width - 1);
    const int py = std::clamp(static_cast<int>(y * zoom), 0, height - 1);
    const unsigned char* p = &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
    return {p[0], p[1], p[2]};
  }
  // Where a tile's centre is while the character stands on (own_x, own_y) and no side panel is
  // open: tile x runs down the screen, tile y to the right.
  [[nodiscard]] std::array<float, 2> tile(int x, int y, int own_x = ENTRY_X, int own_y = ENTRY_Y) const {
    const select::Rect a = area();
    const float cx = a.width() / 2, cy = (TOP_BAR_HEIGHT + a.height()) / 2;
    return {cx + TILE * static_cast<float>(y - own_y), cy + TILE * static_cast<float>(x - own_x)};
  }
};

std::size_t plates_shown(const Frame& frame) {
  std::size_t count = 0;
  for (const select::CardPlace& place : select::card_rects(frame.area())) {
    const float y = (place.plate.top + place.plate.bottom) / 2;
    const bool framed = std::ranges::find(PLATE_BORDERS, frame.at(place.plate.left + 1, y)) != PLATE_BORDERS.end();
    if (framed && frame.at(place.plate.left + 3, y) == PLATE_INSIDE) ++count;
  }
  return count;
}

bool world_shown(const Frame& frame) {
  const select::Rect a = frame.area();
  return frame.at(a.right - 3, 3) == TOP_BAR && frame.at(a.right - 3, TOP_BAR_HEIGHT + 40) != TOP_BAR;
}

bool inventory_shown(const Frame& frame) {
  const select::Rect a = frame.area();
  return frame.at(a.right - PANEL_WIDTH / 2, TOP_BAR_HEIGHT + 30) == PANEL_FILL;
}

// Share of the view's pixels (away from its centre) that differ between two frames.
double changed_share(const Frame& a, const Frame& b) {
  if (a.width != b.width || a.height != b.height) return 1;
  std::size_t changed = 0, seen = 0;
  const select::Rect r = a.area();
  for (float y = TOP_BAR_HEIGHT + 8; y < r.bottom - 40; y += 7) {
    for (float x = 8; x < r.right - 8; x += 7) {
      ++seen;
      changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
  }
  return seen == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(seen);
}

class Probe {
 public:
  Probe(Display* display, std::string out_dir, Clock::time_point deadline)
      : display_(display), out_(std::move(out_dir)), deadline_(deadline) {}

  bool find_window(const std::string& title) {
    while (Clock::now() < deadline_) {
      if (!window_) window_ = x11_window::find(display_, DefaultRootWindow(display_), title);
      if (window_ && capture()) {
        XSetInputFocus(display_, *window_, RevertToParent, CurrentTime);
        XFlush(display_);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fprintf(stderr, "world_probe: %s\n", window_ ? "the window stayed blank" : "no window with that title appeared");
    return false;
  }

  bool wait_for(const char* what, const std::function<bool(const Frame&)>& ready) {
    while (Clock::now() < deadline_) {
      if (capture() && ready(frame_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "world_probe: timed out waiting for %s\n", what);
    save("failed.png");
    return false;
  }

  bool save(const char* name) {
    const std::string path = out_ + "/" + name;
    const bool saved = x11_input::save_screenshot(display_, *window_, path.c_str());
    if (!saved) std::fprintf(stderr, "world_probe: cannot save %s\n", path.c_str());
    return saved;
  }

  void key(KeySym symbol) { x11_input::send_key(display_, *window_, symbol); }
  // Any text, one code point a key: a spare key code is given each character's key symbol in turn,
  // so that the program's input method reads the character from the key.
  void type_any(const std::string& text) {
    const int spare = spare_keycode();
    for (std::size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      std::uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < text.size(); ++k) point = point << 6 | (text[i + k] & 0x3F);
      i += static_cast<std::size_t>(length);
      KeySym symbol = point == ' ' ? XK_space : point < 0x80 ? point : 0x01000000 | point;
      XChangeKeyboardMapping(display_, spare, 1, &symbol, 1);
      XSync(display_, False);
      x11_input::pause();
      key(symbol);
    }
  }
  void type(const std::string& text) { x11_input::type_text(display_, *window_, text); }
  void click(std::array<float, 2> at) {
    x11_pointer::click(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom));
  }
  void point(std::array<float, 2> at) {
    x11_pointer::move(display_, *window_, static_cast<int>(at[0] * frame_.zoom), static_cast<int>(at[1] * frame_.zoom));
  }
  [[nodiscard]] const Frame& frame() const { return frame_; }
  void close() { x11_window::ask_to_close(display_, *window_); }

 private:
  bool capture() {
    int width = 0, height = 0;
    auto rgb = x11_window::capture(display_, *window_, width, height);
    if (!rgb || !x11_window::has_several_colours(*rgb)) return false;
    frame_ = {std::move(*rgb), width, height,
              ovrid_gui::app::fitting_zoom(static_cast<float>(width), static_cast<float>(height), std::nullopt)};
    return true;
  }

  Display* display_;
  std::string out_;
  // The highest key code without a key symbol.
  int spare_keycode() {
    int low = 0, high = 0;
    XDisplayKeycodes(display_, &low, &high);
    int per_code = 0;
    KeySym* symbols = XGetKeyboardMapping(display_, static_cast<KeyCode>(low), high - low + 1, &per_code);
    int spare = high;
    for (int code = high; code > low && symbols != nullptr; --code) {
      const KeySym* row = symbols + static_cast<std::ptrdiff_t>(code - low) * per_code;
      if (std::all_of(row, row + per_code, [](KeySym s) { return s == NoSymbol; })) {
        spare = code;
        break;
      }
    }
    if (symbols != nullptr) XFree(symbols);
    return spare;
  }

  Clock::time_point deadline_;
  std::optional<Window> window_;
  Frame frame_;
};

void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

bool enter(Probe& probe, char** argv) {
  probe.type(argv[2]);
  probe.key(XK_Tab);
  probe.type(argv[3]);
  probe.key(XK_Return);
  if (!probe.wait_for("the character list", [](const Frame& f) { return plates_shown(f) == 2; })) return false;
  probe.key(XK_Right);
  probe.key(XK_Return);
  if (!probe.wait_for("the world", world_shown)) return false;
  // The monsters, NPCs and ground items come right after the entry.
  settle();
  return probe.save("world-before.png");
}

// The move list's rows are h points high, h = (the room above the chat strip - 94) / 29 within
// 14..20, from 56 below its top; its close bar lies below the 29 rows.
float move_row_height(const Frame& frame) {
  const float room = frame.area().height() - TOP_BAR_HEIGHT - BOTTOM_BAR_HEIGHT;
  return std::clamp((room - 94) / 29, 14.0f, 20.0f);
}

bool move_list_shown(const Frame& frame) {
  const Rgb bar = frame.at(PANEL_WIDTH * 3 / 4, TOP_BAR_HEIGHT + 29 * move_row_height(frame) + 75);
  return bar == MOVE_CLOSE || bar == MOVE_CLOSE_LIT;
}

bool screen_checks(Probe& probe) {
  probe.key(XK_i);
  if (!probe.wait_for("the inventory", inventory_shown) || !probe.save("world-inventory.png")) return false;
  probe.key(XK_Escape);
  if (!probe.wait_for("the inventory closed", [](const Frame& f) { return world_shown(f) && !inventory_shown(f); })) {
    return false;
  }
  if (!probe.save("world-inventory-closed.png")) return false;
  // The move list takes the left column; the minimap shows in the view's corner.
  probe.key(XK_m);
  probe.key(XK_n);
  if (!probe.wait_for("the move list", move_list_shown) || !probe.save("world-move-list-minimap.png")) return false;
  probe.key(XK_m);
  probe.key(XK_n);
  return probe.wait_for("the move list closed", [](const Frame& f) { return world_shown(f) && !move_list_shown(f); });
}

bool action_checks(Probe& probe) {
  Frame before = probe.frame();
  probe.click(before.tile(WALK_X, WALK_Y));
  // The camera follows the figure: the ground and everything on it moves.
  if (!probe.wait_for("the walk to carry the character", [&](const Frame& f) { return changed_share(before, f) > 0.05; })) {
    return false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  if (!probe.save("world-after-walk.png")) return false;
  // Back to the entry spot, then Space walks to the nearest item and picks it up.
  probe.click(probe.frame().tile(ENTRY_X, ENTRY_Y, WALK_X, WALK_Y));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  probe.key(XK_space);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  if (!probe.save("world-after-pick-up.png")) return false;
  probe.key(XK_i);
  if (!probe.wait_for("the bag", inventory_shown) || !probe.save("world-bag-after-pick-up.png")) return false;
  probe.key(XK_Escape);
  return probe.wait_for("the bag closed", [](const Frame& f) { return world_shown(f) && !inventory_shown(f); });
}

// The Q slot, 124 to 96 points left of the view's right edge and 40 to 12 above the chat strip.
std::array<float, 2> q_slot(const Frame& f) {
  const select::Rect a = f.area();
  return {a.right - 110, a.bottom - 34 - 26};
}
bool q_slot_empty(const Frame& f) {
  const auto [x, y] = q_slot(f);
  return f.at(x, y) == QUICK_SLOT_FILL && f.at(x - 6, y + 6) == QUICK_SLOT_FILL;
}

// Share of the pixels round the character's head that differ between two frames.
double changed_over_head(const Frame& a, const Frame& b) {
  const auto [cx, cy] = a.tile(ENTRY_X, ENTRY_Y);
  std::size_t changed = 0, seen = 0;
  for (float y = cy - 80; y < cy - 24; y += 2) {
    for (float x = cx - 80; x < cx + 80; x += 2) {
      ++seen;
      changed += a.at(x, y) != b.at(x, y) ? 1 : 0;
    }
  }
  return static_cast<double>(changed) / static_cast<double>(seen);
}

bool hud_checks(Probe& probe) {
  if (!q_slot_empty(probe.frame())) {
    std::fprintf(stderr, "world_probe: the Q slot is not empty before the pick-up\n");
    return false;
  }
  // A click on the potion walks there and picks it up.
  probe.click(probe.frame().tile(POTION_X, POTION_Y));
  if (!probe.wait_for("the potion in the Q slot", [](const Frame& f) { return !q_slot_empty(f); }) ||
      !probe.save("hud-quick-bar.png")) {
    return false;
  }
  probe.key(XK_q);
  if (!probe.wait_for("the potion used up", q_slot_empty) || !probe.save("hud-potion-used.png")) return false;

  probe.key(XK_Return);
  settle();
  probe.type_any(CHAT_TEXT);
  settle();
  if (!probe.save("hud-chat-typed.png")) return false;
  const Frame typed = probe.frame();
  probe.key(XK_Return);
  // The server says the line back: it shows over the speaker and in the log.
  if (!probe.wait_for("the line over the character", [&](const Frame& f) { return changed_over_head(typed, f) > 0.02; })) {
    return false;
  }
  settle();
  return probe.save("hud-chat-said.png");
}

// The NPC column left of the bag, and a 28-point cell's centre in a grid of either.
float npc_left(const Frame& f) { return f.area().right - 2 * PANEL_WIDTH; }
float bag_left(const Frame& f) { return f.area().right - PANEL_WIDTH; }
std::array<float, 2> cell(float panel_left, float grid_x, float grid_y, int column, int row) {
  return {panel_left + grid_x + 28.0f * static_cast<float>(column) + 14,
          TOP_BAR_HEIGHT + grid_y + 28.0f * static_cast<float>(row) + 14};
}
std::array<float, 2> bag_cell(const Frame& f, int slot) {
  return cell(bag_left(f), 8, 242, (slot - 12) % 8, (slot - 12) / 8);
}
bool shop_shown(const Frame& f) {
  return inventory_shown(f) && f.at(npc_left(f) + PANEL_WIDTH / 2, TOP_BAR_HEIGHT + 34) == PANEL_FILL;
}
// An item's picture covers the middle of its cell.
bool cell_changed(const Frame& before, const Frame& now, std::array<float, 2> at) {
  return before.at(at[0], at[1]) != now.at(at[0], at[1]);
}

// The shop NPC stands at (126, 127): a click there walks up and opens its window beside the bag.
// Its first ware bought lands in the bag's first cell; a click picks it up, and a click on another
// cell asks the server to move it there.
bool item_checks(Probe& probe) {
  std::array<float, 2> npc = probe.frame().tile(126, 127);
  npc[1] -= 8;  // on the figure, above its feet
  probe.click(npc);
  if (!probe.wait_for("the shop", shop_shown) || !probe.save("world-shop.png")) return false;
  settle();
  const Frame empty_bag = probe.frame();
  probe.click(cell(npc_left(empty_bag), 8, 38, 0, 0));
  if (!probe.wait_for("the bought potion in the bag",
                      [&](const Frame& f) { return cell_changed(empty_bag, f, bag_cell(f, 12)); })) {
    return false;
  }
  if (!probe.save("world-shop-bought.png")) return false;
  probe.click(bag_cell(probe.frame(), 12));
  // Held over its target cell, the potion's landing cell is marked.
  probe.point(bag_cell(probe.frame(), 22));
  settle();
  if (!probe.save("world-bag-held-item.png")) return false;
  const Frame held = probe.frame();
  probe.click(bag_cell(held, 22));
  probe.point({bag_left(held) + 120, TOP_BAR_HEIGHT + 500});
  if (!probe.wait_for("the potion in its new cell", [&](const Frame& f) {
        return cell_changed(empty_bag, f, bag_cell(f, 22)) && !cell_changed(empty_bag, f, bag_cell(f, 12));
      })) {
    return false;
  }
  if (!probe.save("world-bag-after-move.png")) return false;
  probe.key(XK_Escape);
  return probe.wait_for("the bag and the shop closed", [](const Frame& f) { return world_shown(f) && !inventory_shown(f); });
}

// The toolkit's resting button: a translucent blue over whatever lies below.
bool button_fill(Rgb c) { return c[2] >= 90 && c[2] >= c[0] + 55 && c[1] >= c[0] + 20 && c[2] >= c[1] + 20; }
constexpr float INVITE_TOP = 48, INVITE_HALF_WIDTH = 140, INVITE_DEPTH = 160, BUTTON_MAX_WIDTH = 100;

// The middle of the first button of the invitation window under the top edge, found by its fill.
std::optional<std::array<float, 2>> invite_button(const Frame& frame) {
  const float middle = frame.area().width() / 2;
  for (float y = INVITE_TOP; y < INVITE_TOP + INVITE_DEPTH; ++y) {
    int run = 0;
    for (float x = middle - INVITE_HALF_WIDTH; x < middle + INVITE_HALF_WIDTH; ++x) {
      run = button_fill(frame.at(x, y)) ? run + 1 : 0;
      if (run < 20) continue;
      // The focused window's title bar has the same blue across the whole window: not a button.
      if (button_fill(frame.at(x + BUTTON_MAX_WIDTH - 20, y))) break;
      const float left = x - static_cast<float>(run) + 2;
      float bottom = y;
      while (bottom < y + 60 && button_fill(frame.at(left, bottom + 1))) ++bottom;
      return std::array{x - 10, (y + bottom) / 2};
    }
  }
  return std::nullopt;
}

// The trade window stands left of the bag.
bool trade_shown(const Frame& frame) {
  return inventory_shown(frame) && frame.at(frame.area().right - PANEL_WIDTH * 1.5f, TOP_BAR_HEIGHT + 30) == PANEL_FILL;
}

// The exit menu's column of buttons in the screen's middle, over the dimmed world.
bool exit_menu_shown(const Frame& frame) {
  const select::Rect a = frame.area();
  return button_fill(frame.at(a.width() / 2 - 70, a.height() / 2 - 21)) &&
         button_fill(frame.at(a.width() / 2 - 70, a.height() / 2 + 21));
}

bool prompt_checks(Probe& probe) {
  if (!probe.wait_for("the trade request", [](const Frame& f) { return invite_button(f).has_value(); }) ||
      !probe.save("world-trade-invitation.png")) {
    return false;
  }
  probe.click(*invite_button(probe.frame()));
  if (!probe.wait_for("the trade", trade_shown) || !probe.save("world-trade-open.png")) return false;
  // Closing the panels cancels the trade; the server ends it.
  probe.key(XK_Escape);
  if (!probe.wait_for("the trade's end", [](const Frame& f) { return world_shown(f) && !trade_shown(f); })) return false;
  probe.key(XK_Escape);
  if (!probe.wait_for("the bag closed", [](const Frame& f) { return world_shown(f) && !inventory_shown(f); })) {
    return false;
  }
  probe.key(XK_Escape);
  if (!probe.wait_for("the exit menu", exit_menu_shown) || !probe.save("world-exit-menu.png")) return false;
  probe.key(XK_Escape);
  return probe.wait_for("the exit menu closed", [](const Frame& f) { return world_shown(f) && !exit_menu_shown(f); });
}

// Lines of the server's log, read again on each look.
class ServerLog {
 public:
  explicit ServerLog(std::string path) : path_(std::move(path)) {}
  // Each line after the one before it.
  [[nodiscard]] bool has(std::initializer_list<std::string_view> lines) const {
    std::ifstream in(path_);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    std::size_t from = 0;
    for (const std::string_view line : lines) {
      from = text.find(line, from);
      if (from == std::string::npos) return false;
      from += line.size();
    }
    return true;
  }

 private:
  std::string path_;
};

bool attack_checks(Probe& probe, const ServerLog& log) {
  // The figure stands over its tile: the click goes a little above the tile's centre.
  auto spider = probe.frame().tile(SPIDER_X, SPIDER_Y);
  spider[1] -= TILE / 2;
  probe.click(spider);
  if (!probe.wait_for("the spider's death and its drop",
                      [&](const Frame&) { return log.has({"sent object died 256", "sent ground items x1"}); })) {
    return false;
  }
  settle();
  return probe.save("attack-drop.png");
}

// The social panels' column, just below its title bar.
bool right_column_shown(const Frame& frame) {
  const select::Rect a = frame.area();
  return frame.at(a.right - PANEL_WIDTH / 2, TOP_BAR_HEIGHT + 34) == PANEL_FILL;
}

bool panel_checks(Probe& probe, const ServerLog& log) {
  probe.key(XK_m);
  probe.key(XK_c);
  if (!probe.wait_for("the move list and the character panel",
                      [](const Frame& f) { return move_list_shown(f) && right_column_shown(f); })) {
    return false;
  }
  settle();
  if (!probe.save("panels-character-move-list.png")) return false;
  for (const auto& [key, name] : {std::pair{XK_g, "panels-guild-move-list.png"}, std::pair{XK_f, "panels-friends-move-list.png"}}) {
    probe.key(key);
    settle();
    if (!probe.wait_for("a social panel", right_column_shown) || !probe.save(name)) return false;
  }
  probe.key(XK_f);
  if (!probe.wait_for("the social column closed", [](const Frame& f) { return move_list_shown(f) && !right_column_shown(f); })) {
    return false;
  }
  // The second row: 银穗平原.
  const Frame before = probe.frame();
  probe.click({PANEL_WIDTH / 3, TOP_BAR_HEIGHT + 56 + move_row_height(before) * 1.5f});
  if (!probe.wait_for("the warp to the gate", [&](const Frame& f) {
        return log.has({"sent respawned on map 0"}) && !move_list_shown(f) && changed_share(before, f) > 0.05;
      })) {
    return false;
  }
  settle();
  return probe.save("panels-after-gate.png");
}

bool back_to_list(Probe& probe) {
  probe.key(XK_Escape);
  settle();
  const select::Rect a = probe.frame().area();
  // The exit menu's third option, just below the screen's middle.
  probe.click({a.width() / 2, a.height() / 2 + 12});
  return probe.wait_for("the character list again", [](const Frame& f) { return plates_shown(f) == 2; }) &&
         probe.save("select-after-world.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7 && argc != 8) {
    std::fprintf(stderr,
                 "usage: world_probe TITLE ACCOUNT PASSWORD OUT_DIR TIMEOUT_SECONDS screen|actions|items|prompts|hud|attack|panels "
                 "[SERVER_LOG]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || !x11_pointer::available(display)) {
    std::fprintf(stderr, "world_probe: no display with the test extension for clicks\n");
    return 1;
  }
  Probe probe{display, argv[4], Clock::now() + std::chrono::seconds(std::atoi(argv[5]))};
  const std::string mode = argv[6];
  const ServerLog log{argc == 8 ? argv[7] : ""};
  const auto checks = [&] {
    if (mode == "actions") return action_checks(probe);
    if (mode == "items") return item_checks(probe);
    if (mode == "prompts") return prompt_checks(probe);
    if (mode == "hud") return hud_checks(probe);
    if (mode == "attack") return attack_checks(probe, log);
    if (mode == "panels") return panel_checks(probe, log);
    return screen_checks(probe);
  };
  const bool found = probe.find_window(argv[1]);
  const bool passed = found && enter(probe, argv) && checks() && back_to_list(probe);
  if (found) probe.close();
  XCloseDisplay(display);
  if (passed) std::printf("entered the world, checked the %s, went back to the list and closed\n", argv[6]);
  return passed ? 0 : 1;
}
