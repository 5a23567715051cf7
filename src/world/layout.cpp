/*
 * Computes the world screen's geometry from a packed word of open windows and the screen
 * rectangle, with no state kept between calls. panel_layout unpacks the word, picks one height for
 * all columns and stacks them leftwards from the right edge; what remains is the view. The row
 * functions then hang their rectangles on the overlay it returns, so they follow the view as
 * columns open and close.
 */
#include "world/layout.hpp"

#include <algorithm>

namespace ovrid_gui::world {
namespace {

constexpr float SOCIAL_HEIGHT = 538.0f;
constexpr float INVENTORY_HEIGHT = 536.0f;
constexpr float TRADE_HEIGHT = 412.0f;
// A panel taller than the room less this takes all the room.
constexpr float PANEL_SLACK = 32.0f;

bool byte_set(std::uint64_t bits, int shift) { return ((bits >> shift) & 0xFF) != 0; }

Rect column(float right, float top, float height) { return {right - PANEL_WIDTH, top, right, top + height}; }

}  // namespace

// With only the inventory open the word is 0xFF00000100000000: byte 4 is 1 and the top byte is
// NO_NPC_WINDOW. A word of zero therefore does not mean that all is closed, since it reads as NPC
// kind 0.
std::uint64_t WindowFlags::packed() const {
  const auto b = [](bool flag, int shift) { return static_cast<std::uint64_t>(flag ? 1 : 0) << shift; };
  return b(character, 0) | b(party, 8) | b(guild, 16) | b(friends, 24) | b(inventory, 32) | b(trade, 40) |
         b(move_list, 48) | (static_cast<std::uint64_t>(npc_kind) << 56);
}

WindowFlags WindowFlags::unpacked(std::uint64_t bits) {
  return {byte_set(bits, 0),  byte_set(bits, 8),  byte_set(bits, 16), byte_set(bits, 24),
          byte_set(bits, 32), byte_set(bits, 40), byte_set(bits, 48), static_cast<std::uint8_t>(bits >> 56)};
}

float npc_window_height(std::uint8_t kind) {
  switch (kind) {
    case 3: return 528;
    case 4: return 498;
    case 5: return 416;
    case 6: return 474;
    default: return 362;
  }
}

ScreenLayout panel_layout(std::uint64_t bits, const Rect& screen) {
  const WindowFlags flags = WindowFlags::unpacked(bits);
  const float top = screen.top + TOP_BAR_HEIGHT;
  const float room = screen.bottom - top - BOTTOM_BAR_HEIGHT;
  const bool npc_open = flags.npc_kind != NO_NPC_WINDOW;
  const bool npc_column = npc_open || flags.trade;

  // One height serves all columns. The social height covers the inventory's, 538 against 536, so
  // the two need no maximum.
  float wanted = flags.any_social() ? SOCIAL_HEIGHT : flags.inventory ? INVENTORY_HEIGHT : 0.0f;
  if (npc_column) wanted = std::max(wanted, npc_open ? npc_window_height(flags.npc_kind) : TRADE_HEIGHT);
  // On a screen 600 high the room is 538: an inventory of 536 leaves 2 and is stretched to 538,
  // while a trade window of 412 leaves 126 and keeps its height.
  const float height = room - wanted < PANEL_SLACK ? room : wanted;

  ScreenLayout layout;
  // The running left edge of the columns. On a screen 1024 wide, social, inventory and NPC columns
  // start at 784, 544 and 304, and the view ends at 304.
  float right = screen.right;
  if (flags.any_social()) {
    const Rect social = column(right, top, height);
    layout.character = {flags.character, social};
    layout.party = {flags.party, social};
    layout.guild = {flags.guild, social};
    layout.friends = {flags.friends, social};
    right = social.left;
  }
  if (flags.inventory) {
    layout.inventory = {true, column(right, top, height)};
    right = layout.inventory.rect.left;
  }
  if (npc_column) {
    layout.npc_window = {true, column(right, top, height)};
    right = layout.npc_window.rect.left;
  }
  layout.move_list = {flags.move_list, {screen.left, top, screen.left + PANEL_WIDTH, screen.bottom}};

  const float view_left = flags.move_list ? screen.left + PANEL_WIDTH : screen.left;
  // Keeps the view's width from going negative: at 800 wide, three columns end at 80 while the
  // move list reaches 240, so the view is empty at 240.
  const float view_right = std::max(right, view_left);
  layout.top_bar = {screen.left, screen.top, screen.right, top};
  layout.bottom_bar = {screen.left, screen.bottom - BOTTOM_BAR_HEIGHT, screen.right, screen.bottom};
  layout.below_top_bar = {screen.left, top, screen.right, screen.bottom};
  layout.view = {view_left, top, view_right, screen.bottom};
  layout.overlay = {view_left, top, view_right, screen.bottom - BOTTOM_BAR_HEIGHT};
  layout.clip = {view_left, top, screen.right, screen.bottom};
  return layout;
}

std::uint8_t view_too_narrow(const Rect& screen, std::uint64_t flags, std::uint8_t value) {
  if (!WindowFlags::unpacked(flags).move_list) return 2;
  // With the move list and inventory open, a screen 800 wide leaves 320 and gives 2; one 798 wide
  // leaves 318 and gives `value`.
  return panel_layout(flags, screen).view.width() < MIN_VIEW_WIDTH ? value : 2;
}

MoveListGeometry move_list_geometry(const Rect& screen) {
  const float top = screen.top + TOP_BAR_HEIGHT;
  // The limits give whole rows: (500 - 94) / 29 is 14 and (674 - 94) / 29 is 20. On a shorter
  // screen the panel keeps 500 and runs past the bottom.
  const float height = std::clamp(screen.bottom - top, 500.0f, 674.0f);
  const Rect panel{screen.left, top, screen.left + PANEL_WIDTH, top + height};
  return {panel, (height - 94) / 29, top + 56, {panel.left + 8, panel.bottom - 30, panel.left + 232, panel.bottom - 8}};
}

std::array<Rect, 3> quick_slot_rects(const Rect& overlay) {
  const float r = overlay.right;
  const float b = overlay.bottom;
  return {Rect{r - 124, b - 40, r - 96, b - 12}, Rect{r - 82, b - 40, r - 54, b - 12},
          Rect{r - 40, b - 40, r - 12, b - 12}};
}

Rect summon_bar_rect(const Rect& overlay, std::size_t index) {
  const float top = overlay.bottom - 64 - 52.666667f * static_cast<float>(index);
  return {overlay.right - 142, top, overlay.right - 8, top + 16};
}

Rect summon_buff_icon_rect(const Rect& bar, std::size_t index) {
  const float left = bar.left + 24 * static_cast<float>(index);
  // The icons end 12.67 points above their bar and start 4 points below the next bar up, which
  // fits the 52.67 step of summon_bar_rect.
  return {left, bar.top - 32.666667f, left + 20, bar.top - 12.666667f};
}

Rect party_row_rect(const Rect& overlay, std::size_t index) {
  const float top = overlay.top + 8 + 34 * static_cast<float>(index);
  return {overlay.right - 140, top, overlay.right - 8, top + 30};
}

std::vector<Rect> own_buff_icon_rects(const Rect& overlay, std::size_t party_rows, std::size_t buffs) {
  const float end = party_rows > 0 ? party_row_rect(overlay, 0).left - 8 : overlay.right - 8;
  std::vector<Rect> rects;
  rects.reserve(buffs);
  for (std::size_t i = 0; i < buffs; ++i) {
    // Counted back from the last icon, which ends at `end`. With `end` at 792 and three buffs the
    // right edges are 724, 758 and 792. With none the loop doesn't run, so the unsigned
    // subtraction can't wrap.
    const float right = end - 34 * static_cast<float>(buffs - 1 - i);
    rects.push_back({right - 30, overlay.top + 8, right, overlay.top + 38});
  }
  return rects;
}

std::uint8_t class_tier(std::uint8_t c) {
  constexpr int NONE = -1;
  constexpr int CODES[5][3] = {{0, 16, 30}, {32, 48, 62}, {64, 80, 78}, {96, NONE, 120}, {128, NONE, NONE}};
  // The bound keeps c / 32 within the five rows. Code 78 falls in row 2 and matches its third
  // entry, so it gives 3; NONE can't equal an unsigned code.
  if (c <= 159) {
    const auto& codes = CODES[c / 32];
    for (std::uint8_t tier = 0; tier < 3; ++tier) {
      if (codes[tier] == c) return tier + 1;
    }
  }
  // Codes outside the table still get a tier: 160 is a multiple of 32 and gives 1, 17 gives 2.
  return c % 32 == 0 ? 1 : 2;
}

}  // namespace ovrid_gui::world
