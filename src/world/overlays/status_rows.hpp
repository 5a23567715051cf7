#pragma once
// The rows over the world at its right edge: the summon bars with their buff icons, the party
// rows and the own buff icons.

#include <optional>
#include <span>
#include <vector>

#include "buffs/buffs.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"
#include "world/layout.hpp"
#include "world/summon_bar_entry.hpp"

namespace ovrid_gui::world::overlays {

using vocab::Instant;
using ovrid_client::ObjectId;
using paint::Point;

struct PartyRow {
  const ovrid_client::proto::msg::PartyMember* member = nullptr;
  std::uint16_t known = 0;
  ObjectId id = 0;
  float hp = 0;  // 0 to 1
  bool self = false;
  bool near = false;
};
// The first five party members; the own row by name, others near when in view on the own map
// within 12 tiles.
[[nodiscard]] std::vector<PartyRow> party_rows(const ovrid_client::client::ClientState& snapshot);

// The summon bar's rows: one per own summon the server reports a life bar for, named after the
// summon in view, else after the summon list's row of its monster class, else "召唤兽". Without
// life bars, a summon known only by the server's percentage gets one row of that percentage.
[[nodiscard]] std::vector<SummonBarEntry> summon_entries(const ovrid_client::client::ClientState& snapshot);

// A buff icon with the summon it belongs to, for the panels' tooltips.
struct IconTag {
  paint::Rect rect;
  ObjectId summon = 0;
  std::uint64_t index = 0;
  friend bool operator==(const IconTag&, const IconTag&) = default;
};
void tag_entries(std::span<const paint::Rect> icons, std::vector<IconTag>& tags, ObjectId summon);

// The bar's filled part: percent / 100 of its width, rounded, never past its frame.
[[nodiscard]] float summon_fill_width(const paint::Rect& bar, std::uint8_t percent);
void paint_summon_bars(paint::Painter& painter, const paint::Rect& overlay, std::span<const SummonBarEntry> entries,
                       const buffs::SummonBuffLists& summon_buffs, Instant now, std::vector<IconTag>& tags);

void paint_row_list(paint::Painter& painter, std::span<const paint::Rect> rects, std::span<const PartyRow> rows,
                    std::optional<Point> pointer);

// What the status rows took of the view: the party rows and own buff icons the event panel keeps
// clear of, and the summon icons' tags.
struct StatusRows {
  std::vector<paint::Rect> party;
  std::vector<paint::Rect> own_buffs;
  std::vector<IconTag> summon_icons;
};
[[nodiscard]] StatusRows paint_status_rows(paint::Painter& painter, const paint::Rect& overlay,
                                           const ovrid_client::client::ClientState& snapshot,
                                           std::span<const SummonBarEntry> summons, const buffs::BuffList& own_buffs,
                                           const buffs::SummonBuffLists& summon_buffs, std::optional<Point> pointer,
                                           Instant now);

[[nodiscard]] bool is_summon_of(const ovrid_client::client::ClientState& snapshot, std::string_view owner, ObjectId id);

}  // namespace ovrid_gui::world::overlays
