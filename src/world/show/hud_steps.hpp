#pragma once
// The HUD's steps of the world frame: the quick bar (resolved, painted, used by its keys and laid
// out as drop targets), the bars' clicks and tooltips, the top bar with the update notice, and the
// digit keys' skill choice.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "hand/drop_target.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "qwe/quick_slots.hpp"
#include "world/hud/hud_bar.hpp"
#include "world/overlays/status_rows.hpp"
#include "hand/placed_item.hpp"
#include "world/skills/skill_choice.hpp"
#include "world/summon_bar_entry.hpp"

namespace ovrid_gui::world::show {

struct QuickBar {
  std::array<paint::Rect, 3> slots{};
  std::array<std::optional<qwe::QuickItem>, 3> items;
  paint::Rect backing;  // the dark field behind the three slots

  // The resolved items where they are painted, for the tooltips of the item overlay.
  [[nodiscard]] std::vector<hand::PlacedItem> placed() const;
  [[nodiscard]] hand::WindowArea area() const { return {true, backing}; }
};

// The three slots of this frame, at the overlay's bottom-right corner.
[[nodiscard]] QuickBar quick_bar(const paint::Rect& overlay, const qwe::QweSlots& slots,
                                 const ovrid_client::world::Inventory& inventory);
void paint_quick_bar(paint::Painter& painter, const QuickBar& bar, const ovrid_client::data::ItemAttrs& attrs);

// Q, W or E on a slot that resolved uses its item; an empty slot does nothing.
[[nodiscard]] std::optional<vocab::UserAction> quick_slot_use(const QuickBar& bar, std::optional<std::uint8_t> key);

// Where the bars take the pointer's clicks from the world below them: the quick bar, the party
// and summon rows, and the open player menu.
[[nodiscard]] std::vector<paint::Rect> bar_cover(const QuickBar& bar, const overlays::StatusRows& rows,
                                                 std::size_t summons, const paint::Rect& overlay,
                                                 const world::GuiState& gui, const paint::Rect& area);
[[nodiscard]] bool over_any(std::span<const paint::Rect> rects, paint::Point point);

// The bars' clicks and tooltips over the rows the HUD painted this frame.
[[nodiscard]] std::optional<vocab::UserAction> show_bars(const ovrid_client::client::ClientState& snapshot,
                                                       world::GuiState& gui, const QuickBar& bar,
                                                       const overlays::StatusRows& rows,
                                                       std::span<const SummonBarEntry> summons,
                                                       const paint::Rect& overlay, const paint::Rect& area);

// The update notice ends 8 points before the top bar's right end while the HUD bar's row leaves
// room for it, 4 points after the row; else it moves below the bar, over the middle of the view's
// top edge, where no other HUD element lies.
struct NoticePlace {
  paint::Rect rect;  // the notice's own window, 8 points of margin round the notice
  bool in_bar = true;
  friend bool operator==(const NoticePlace&, const NoticePlace&) = default;
};
[[nodiscard]] NoticePlace notice_place(const paint::Rect& bar, const paint::Rect& view, float row_width,
                                       float notice_width);

struct UpdateNotice {
  const std::function<std::optional<vocab::UserAction>()>& show;  // may be empty
  float width = 0;                                                  // 0 while no notice shows
};
// The HUD bar in its window over the top bar, then the update notice at its place; the notice's
// action when it gives one, else the bar's.
[[nodiscard]] std::optional<vocab::UserAction> show_top_bar(const paint::Rect& bar, const paint::Rect& view,
                                                          const hud::HudBarView& hud, world::GuiState& gui,
                                                          const UpdateNotice& notice);

// A digit key picks the skill on that skill key.
void skill_key(world::GuiState& gui, const ovrid_client::client::OwnCharacter& own, std::optional<std::uint8_t> digit,
               const skills::CharSaver& save);

}  // namespace ovrid_gui::world::show
