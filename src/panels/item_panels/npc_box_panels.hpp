#pragma once
// The three NPC windows with a box and one action button: the goblin's mixing box, the trainer's
// window (merle repair and pet revive) and the gem houses. Each shows its box, a status block
// saying what the box will make, at what chance and cost, or why nothing can be done, the button in
// its state and fixed help lines. They only paint; the buttons' clicks are tested on the rects here.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mix/box_outcome.hpp"
#include "mix/evaluate.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "text/tooltip_lines.hpp"
#include "panels/panel_painters.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::panels::item_panels {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

// A status or help line: its text and colour word (0xAABBGGRR).
using BoxLine = text::TooltipLine;

using mix::BoxOutcome;

struct GoblinView {
  const mix::MixState& mix;
  std::optional<BoxOutcome> outcome;
  std::uint32_t zen = 0;
  bool has_items = false;
};

struct TrainerView {
  const mix::MixState& mix;
  std::optional<BoxOutcome> outcome;
  std::uint32_t zen = 0;
  bool has_items = false;
};

struct GemView {
  std::uint8_t kind = 0;  // 0 refinery, 1 evolution house, 2 restore
  const mix::MixState& mix;
  std::optional<BoxOutcome> outcome;
  std::uint32_t zen = 0;
  std::span<const ItemRecord> items;
  std::uint8_t plain_rate = 0;      // percent, for a plain item
  std::uint8_t excellent_rate = 0;  // percent, for an excellent item
};

// The action button of the goblin's and the gem houses' windows, and the trainer's revive button.
[[nodiscard]] paint::Rect box_button_rect(const paint::Rect& panel);
[[nodiscard]] paint::Rect revive_button_rect(const paint::Rect& panel);
[[nodiscard]] paint::Rect restore_button_rect(const paint::Rect& panel);

[[nodiscard]] std::string goblin_button_label(mix::ButtonState state);
[[nodiscard]] std::string revive_button_label(mix::ButtonState state);
[[nodiscard]] std::string gem_button_label(std::uint8_t kind, mix::ButtonState state);

[[nodiscard]] std::vector<BoxLine> goblin_status(const GoblinView& view);
[[nodiscard]] std::vector<BoxLine> merle_lines(const std::optional<mix::MerleRestore>& merle, std::uint32_t zen);
[[nodiscard]] bool restore_enabled(const std::optional<mix::MerleRestore>& merle, std::uint32_t zen);
[[nodiscard]] std::vector<BoxLine> revive_status(const TrainerView& view);
[[nodiscard]] std::vector<BoxLine> gem_status(const GemView& view);
[[nodiscard]] std::string_view gem_title(std::uint8_t kind);

void paint_mix(paint::Painter& painter, const paint::Rect& panel, std::span<const PlacedItem> items,
               const GoblinView& view, const ovrid_client::data::ItemAttrs& attrs, Pointer pointer);
void paint_pet_revive(paint::Painter& painter, const paint::Rect& panel, std::span<const PlacedItem> items,
                      const TrainerView& view, const ovrid_client::data::ItemAttrs& attrs, Pointer pointer);
void paint_gem_panel(paint::Painter& painter, const paint::Rect& panel, std::span<const PlacedItem> items,
                     const GemView& view, const ovrid_client::data::ItemAttrs& attrs, Pointer pointer);

}  // namespace ovrid_gui::panels::item_panels
