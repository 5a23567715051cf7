/*
 * Gathers party members and summons from the client snapshot into plain rows, then paints them
 * with their buff icons. paint_status_rows runs the painting: summon bars first, then party rows,
 * then the own buffs, whose places depend on how many party rows there are. The summon entries
 * come in from the caller, built by summon_entries, while the party rows are built on the spot.
 * The rectangles and tags it returns describe what was laid out in that same call, so they match
 * the picture only until the next one.
 */
#include "world/overlays/status_rows.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "buffs/icons.hpp"
#include "ovrid_client/data/skills.hpp"
#include "paint/snapped.hpp"
#include "party/member_states.hpp"

namespace ovrid_gui::world::overlays {
namespace {

using ovrid_client::client::ClientState;

constexpr paint::Font ROW_FONT{12.0f};
// Compared with a strict less-than on whole tiles, so 12 tiles straight (144) still count, while
// 12 by 1 (145) do not.
constexpr int NEAR_SQUARED = 145;  // within 12 tiles

}  // namespace

std::vector<PartyRow> party_rows(const ClientState& snapshot) {
  std::vector<PartyRow> rows;
  const auto& own = snapshot.own_character;
  for (const auto& member : snapshot.party) {
    if (rows.size() == MAX_PARTY_ROWS) break;
    // The row points into the snapshot's party list, so the snapshot must outlive the rows.
    PartyRow row{&member};
    if (own && member.name == own->name) {
      row.self = row.near = true;
      row.known = 1;
      row.id = own->id;
      row.hp = party::own_life(*own);
    } else {
      // Life comes from the party message, so a member out of view still has a bar; the player
      // list adds only the id and the nearness.
      row.hp = party::member_life(member);
      const auto player = std::ranges::find(snapshot.players, member.name, &ovrid_client::world::Player::name);
      if (player != snapshot.players.end()) {
        row.known = 1;
        row.id = player->id;
        // Without an own character the zeros merely keep the subtraction valid, since near then
        // stays false whatever the distance.
        const int dx = int{player->x} - (own ? own->x : 0);
        const int dy = int{player->y} - (own ? own->y : 0);
        row.near = own && player->map == own->map && dx * dx + dy * dy < NEAR_SQUARED;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<SummonBarEntry> summon_entries(const ClientState& snapshot) {
  std::vector<SummonBarEntry> entries;
  for (const auto& bar : snapshot.life_bars) {
    SummonBarEntry entry;
    const auto seen = std::ranges::find(snapshot.monsters, bar.id, &ovrid_client::world::Monster::id);
    const auto* listed = ovrid_client::data::Summon::by_monster(bar.second);
    // The name in view wins because it belongs to this very summon; the list knows only its class.
    entry.name = seen != snapshot.monsters.end() ? seen->name
                 : listed != nullptr            ? std::string{listed->monster_name}
                                                : std::string{"召唤兽"};
    entry.alive = bar.current > 0 ? 1 : 0;
    entry.life = bar.current;
    entry.max_life = bar.estimated_max;
    entry.known = 1;
    entry.id = bar.id;
    entry.percent = bar.percent;
    entries.push_back(std::move(entry));
  }
  // Life bars take precedence over the single percentage, so a summon is not listed twice.
  if (!entries.empty() || !snapshot.percentage) return entries;
  // A single summon the server tells of only by its percentage: named after our summon in view.
  SummonBarEntry single{.name = "召唤兽", .percent = *snapshot.percentage};
  const auto& own = snapshot.own_character;
  // With no own character nothing matches, and the entry keeps its general name and gets no id.
  const auto ours = std::ranges::find_if(snapshot.monsters, [&](const ovrid_client::world::Monster& monster) {
    return own && monster.from_summons && monster.owner == own->name;
  });
  if (ours != snapshot.monsters.end()) {
    single.name = ours->name;
    single.known = 1;
    single.id = ours->id;
  }
  entries.push_back(std::move(single));
  return entries;
}

// The index is the icon's position in the summon's buff list, as the icons were made in that
// order.
void tag_entries(std::span<const paint::Rect> icons, std::vector<IconTag>& tags, ObjectId summon) {
  for (std::size_t i = 0; i < icons.size(); ++i) tags.push_back({icons[i], summon, i});
}

float summon_fill_width(const paint::Rect& bar, std::uint8_t percent) {
  // Percentages above 100 are capped before scaling, so the fill cannot leave the frame. A bar 160
  // wide at 33 % fills 52.8, rounded to 53.
  const float shown = static_cast<float>(std::min<std::uint8_t>(percent, 100));
  return std::round(shown / 100 * bar.width());
}

void paint_summon_bars(paint::Painter& painter, const paint::Rect& overlay, std::span<const SummonBarEntry> entries,
                       const buffs::SummonBuffLists& summon_buffs, Instant now, std::vector<IconTag>& tags) {
  const float ppp = painter.pixels_per_point();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SummonBarEntry& entry = entries[i];
    const paint::Rect bar = summon_bar_rect(overlay, i);
    paint::fill_rect_px(painter, bar, paint::argb(0xff482c68));
    paint::fill_rect_px(painter, {bar.left, bar.top, bar.left + summon_fill_width(bar, entry.percent), bar.bottom},
                        paint::argb(0xff9050c8));
    painter.stroke_rect(paint::snap(bar, ppp), {1.0f, paint::argb(0x8c000000)});
    const std::string label = entry.name + " " + std::to_string(entry.percent) + "%";
    const Point middle{paint::snap(bar.centre().x, ppp), paint::snap(bar.centre().y, ppp)};
    // A black copy one point down and right goes first, so the white label stays readable over
    // both bar colours.
    painter.text(middle + Point{1, 1}, paint::CENTRE, label, ROW_FONT, paint::argb(0xff000000));
    painter.text(middle, paint::CENTRE, label, ROW_FONT, paint::argb(0xffffffff));

    // Buff lists are looked up by id, which means something only for a known entry.
    const buffs::BuffList* list = entry.known ? buffs::list_of(summon_buffs, entry.id) : nullptr;
    if (!list) continue;
    std::vector<paint::Rect> icons;
    for (std::size_t k = 0; k < list->size(); ++k) icons.push_back(paint::snap(summon_buff_icon_rect(bar, k), ppp));
    buffs::paint_icons(*list, painter, icons, now);
    tag_entries(icons, tags, entry.id);
  }
}

void paint_row_list(paint::Painter& painter, std::span<const paint::Rect> rects, std::span<const PartyRow> rows,
                    std::optional<Point> pointer) {
  const float ppp = painter.pixels_per_point();
  // Rectangles and rows are paired by index, and stopping at the shorter list keeps both reads in
  // range.
  for (std::size_t i = 0; i < std::min(rects.size(), rows.size()); ++i) {
    const PartyRow& row = rows[i];
    const paint::Rect rect = paint::snap(rects[i], ppp);
    painter.fill_rect(rect, paint::argb(0xb00c0a12), 2);
    // Only a near member's row is framed under the pointer; a far one shows no response.
    if (row.near && pointer && rect.contains(*pointer)) painter.stroke_rect(rect, {1.0f, paint::argb(0xff8a7a50)});
    const std::uint32_t name_colour = row.self ? 0xff9cdcff : row.near ? 0xfff0f0f0 : 0xff808088;
    painter.text({rect.left + 4, rect.top + 4}, paint::LEFT_TOP, row.member->name, ROW_FONT, paint::argb(name_colour));
    const paint::Rect bar{rect.left + 4, rect.bottom - 12, rect.right - 4, rect.bottom - 4};
    // Far members get darker, partly transparent colours for both track and fill, so their life
    // stays visible but recedes.
    paint::fill_rect_px(painter, bar, paint::argb(row.near ? 0xff482020 : 0x992b1313));
    paint::fill_rect_px(painter, {bar.left, bar.top, bar.left + std::round(bar.width() * row.hp), bar.bottom},
                        paint::argb(row.near ? 0xffc03030 : 0x73561616));
  }
}

StatusRows paint_status_rows(paint::Painter& painter, const paint::Rect& overlay, const ClientState& snapshot,
                             std::span<const SummonBarEntry> summons, const buffs::BuffList& own_buffs,
                             const buffs::SummonBuffLists& summon_buffs, std::optional<Point> pointer, Instant now) {
  StatusRows rows;
  paint_summon_bars(painter, overlay, summons, summon_buffs, now, rows.summon_icons);
  const std::vector<PartyRow> party = party_rows(snapshot);
  // One rectangle per row, in row order, as paint_row_list pairs them by index.
  for (std::size_t k = 0; k < party.size(); ++k) rows.party.push_back(party_row_rect(overlay, k));
  paint_row_list(painter, rows.party, party, pointer);
  rows.own_buffs = own_buff_icon_rects(overlay, party.size(), own_buffs.size());
  buffs::paint_icons(own_buffs, painter, rows.own_buffs, now);
  return rows;
}

// An id with a life bar is accepted without looking at the owner. Otherwise it must be a summoned
// monster in view whose owner is set and equal to the given name.
bool is_summon_of(const ClientState& snapshot, std::string_view owner, ObjectId id) {
  if (std::ranges::any_of(snapshot.life_bars, [id](const auto& bar) { return bar.id == id; })) return true;
  return std::ranges::any_of(snapshot.monsters, [&](const auto& monster) {
    return monster.id == id && monster.from_summons && monster.owner && *monster.owner == owner;
  });
}

}  // namespace ovrid_gui::world::overlays
