#pragma once
// The lines of an item's tooltip: name, quantity or summon, requirements, the classes that may
// use it, its harmony option, skill, luck and additional option, and its excellent options, in
// blocks parted by separators. Colour words are 0xAABBGGRR, red in the low byte.

#include <cstdint>
#include <variant>
#include <vector>

#include "items/item_table.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "text/tooltip_lines.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::panels {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

// The gap between two blocks.
struct TooltipSeparator {
  friend bool operator==(const TooltipSeparator&, const TooltipSeparator&) = default;
};
using TooltipLine = std::variant<TooltipSeparator, text::TooltipLine>;

inline constexpr std::uint32_t TOOLTIP_WHITE = 0xffffffff;
inline constexpr std::uint32_t TOOLTIP_EXCELLENT = 0xff80ff70;
inline constexpr std::uint32_t TOOLTIP_UNMET = 0xff5050ff;
inline constexpr std::uint32_t TOOLTIP_OPTION = 0xffffb48c;
inline constexpr std::uint32_t TOOLTIP_HARMONY_ACTIVE = 0xff40ccff;
inline constexpr std::uint32_t TOOLTIP_HARMONY_INACTIVE = 0xff908888;

// `needs` is the item's requirements where it lies (ItemTable::get_for); `own` the character it
// is measured against.
[[nodiscard]] std::vector<TooltipLine> item_tooltip(const ovrid_client::proto::msg::ItemRecord& item,
                                                    const ovrid_client::data::ItemAttrs& attrs,
                                                    const items::ItemRequirements& needs,
                                                    const ovrid_client::client::OwnCharacter& own);

// The tooltip of the item under the pointer, measured against the own character with the
// requirements of the place it lies in (a worn or bagged pet's own level); none without a
// character.
[[nodiscard]] std::vector<TooltipLine> placed_item_tooltip(const ovrid_client::client::ClientState& snapshot,
                                                           const PlacedItem& placed,
                                                           const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::panels
