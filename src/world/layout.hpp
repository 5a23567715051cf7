#pragma once
// The rectangles of the world screen as plain functions of the window: the 28-point top bar, the
// 34-point bottom bar, up to three 240-point panel columns on the right, the move list on the
// left and the world view between them, and the places of the rows drawn over the world (quick
// slots, summon bars and their buff icons, party rows, own buff icons).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/geometry.hpp"

namespace ovrid_gui::world {

using paint::Rect;

inline constexpr float TOP_BAR_HEIGHT = 28.0f;
inline constexpr float BOTTOM_BAR_HEIGHT = 34.0f;
inline constexpr float PANEL_WIDTH = 240.0f;
inline constexpr std::uint8_t NO_NPC_WINDOW = 255;
// Narrower than this, the world view leaves no room for the move list.
inline constexpr float MIN_VIEW_WIDTH = 319.5f;
inline constexpr std::size_t MAX_PARTY_ROWS = 5;

// The open windows, as the layout reads them. Packed, one byte each from the lowest: character,
// party, guild, friends, inventory, trade, move list, then the open NPC window's kind.
struct WindowFlags {
  bool character = false;
  bool party = false;
  bool guild = false;
  bool friends = false;
  bool inventory = false;
  bool trade = false;
  bool move_list = false;
  std::uint8_t npc_kind = NO_NPC_WINDOW;

  [[nodiscard]] std::uint64_t packed() const;
  [[nodiscard]] static WindowFlags unpacked(std::uint64_t bits);
  [[nodiscard]] bool any_social() const { return character || party || guild || friends; }
  friend bool operator==(const WindowFlags&, const WindowFlags&) = default;
};

struct PanelRect {
  bool open = false;
  Rect rect;
  friend bool operator==(const PanelRect&, const PanelRect&) = default;
};

struct ScreenLayout {
  // The four social panels share one column.
  PanelRect character, party, guild, friends;
  PanelRect inventory;
  PanelRect npc_window;  // the NPC or trade window
  PanelRect move_list;
  Rect top_bar;
  Rect bottom_bar;
  Rect below_top_bar;
  Rect view;
  Rect overlay;  // the view without the bottom bar's height
  Rect clip;     // the world layers' clip: from the view's left and top to the screen's right and bottom
};

[[nodiscard]] float npc_window_height(std::uint8_t kind);
[[nodiscard]] ScreenLayout panel_layout(std::uint64_t flags, const Rect& screen);

// `value` when the move list is open and leaves the world view narrower than 319.5 points, else 2.
[[nodiscard]] std::uint8_t view_too_narrow(const Rect& screen, std::uint64_t flags, std::uint8_t value);

struct MoveListGeometry {
  Rect panel;
  float rows = 0;      // rows of 29 points, a fraction allowed
  float list_top = 0;  // where the first row starts
  Rect bottom_strip;
  friend bool operator==(const MoveListGeometry&, const MoveListGeometry&) = default;
};
[[nodiscard]] MoveListGeometry move_list_geometry(const Rect& screen);

// Rows over the world, all measured from the overlay rectangle.
[[nodiscard]] std::array<Rect, 3> quick_slot_rects(const Rect& overlay);
[[nodiscard]] Rect summon_bar_rect(const Rect& overlay, std::size_t index);  // 0 is the lowest
[[nodiscard]] Rect summon_buff_icon_rect(const Rect& bar, std::size_t index);
[[nodiscard]] Rect party_row_rect(const Rect& overlay, std::size_t index);
// The own buff icons end 8 points left of the party rows (or of the overlay's right edge).
[[nodiscard]] std::vector<Rect> own_buff_icon_rects(const Rect& overlay, std::size_t party_rows, std::size_t buffs);

// 1, 2 or 3: the class code's place among its family's codes.
[[nodiscard]] std::uint8_t class_tier(std::uint8_t class_code);

}  // namespace ovrid_gui::world
