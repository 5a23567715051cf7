/*
 * Lays out, paints and runs the bars over the world view. quick_bar builds the slots that
 * painting, item use and clicks share, and bar_cover lists the areas the bars occupy, which
 * over_any can test a point against. show_bars gathers the painted rows into one layout for the
 * click handling. show_top_bar draws the top row first, because its measured width decides where
 * the update notice goes.
 */
#include "world/show/hud_steps.hpp"

#include <imgui.h>

#include <algorithm>

#include "qwe/quick_bar.hpp"
#include "world/layout.hpp"
#include "world/bars/bar_rules.hpp"
#include "world/bars/show_bars.hpp"

namespace ovrid_gui::world::show {
namespace {

// The backing reaches past Q's caption on the left and 4 points round the slots elsewhere.
constexpr float BACKING_LEFT = 18;
constexpr float BACKING_EDGE = 4;
constexpr std::uint8_t INVENTORY = 0;
constexpr float NOTICE_MARGIN = 8;
constexpr float ROW_GAP = 4;
constexpr ImU32 NOTICE_FILL = 0xff201618;  // the top bar's colour

// Gives one entry for each row, even without a member, because entries and painted rects are
// matched by index.
std::vector<world::bars::BarPartyRow> bar_party_rows(std::span<const overlays::PartyRow> rows) {
  std::vector<world::bars::BarPartyRow> party;
  party.reserve(rows.size());
  for (const overlays::PartyRow& row : rows) {
    world::bars::BarPartyRow entry;
    if (row.member != nullptr) entry.name = row.member->name;
    // An unknown id stays unset instead of passing on a meaningless value.
    if (row.known != 0) entry.id = row.id;
    entry.in_range = row.near;
    party.push_back(std::move(entry));
  }
  return party;
}

// Used by both bar_cover and show_bars, so the covered areas and the clickable rows agree.
std::vector<paint::Rect> summon_rows(const paint::Rect& overlay, std::size_t summons) {
  std::vector<paint::Rect> rows;
  rows.reserve(summons);
  for (std::size_t i = 0; i < summons; ++i) rows.push_back(summon_bar_rect(overlay, i));
  return rows;
}

std::optional<vocab::UserAction> show_notice_below(const paint::Rect& place,
                                                 const std::function<std::optional<vocab::UserAction>()>& notice) {
  // Position and size apply to the next Begin, so they must be set before it.
  ImGui::SetNextWindowPos({place.left, place.top});
  ImGui::SetNextWindowSize({place.width(), place.height()});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, NOTICE_FILL);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::Begin("update-notice", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
  // The window took its style at Begin; popping here keeps the notice's own widgets from
  // inheriting it.
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  std::optional<vocab::UserAction> action = notice();
  ImGui::End();
  return action;
}

}  // namespace

std::vector<hand::PlacedItem> QuickBar::placed() const {
  std::vector<hand::PlacedItem> placed;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Empty slots are left out, so a position in the result isn't a slot number; the item's
    // inventory slot is carried along.
    if (items[k]) placed.push_back({slots[k], items[k]->item, INVENTORY, items[k]->slot});
  }
  return placed;
}

QuickBar quick_bar(const paint::Rect& overlay, const qwe::QweSlots& slots, const ovrid_client::world::Inventory& inventory) {
  QuickBar bar;
  bar.slots = qwe::slot_rects(overlay);
  bar.items = qwe::resolve_all(slots, inventory);
  // With slot 0 at left 100, top 500 and slot 2 ending at right 200, bottom 540, the backing spans
  // 82 to 204 across and 496 to 544 down.
  bar.backing = {bar.slots[0].left - BACKING_LEFT, bar.slots[0].top - BACKING_EDGE, bar.slots[2].right + BACKING_EDGE,
                 bar.slots[2].bottom + BACKING_EDGE};
  return bar;
}

void paint_quick_bar(paint::Painter& painter, const QuickBar& bar, const ovrid_client::data::ItemAttrs& attrs) {
  qwe::paint_bar(painter, bar.slots, bar.items, attrs);
}

std::optional<vocab::UserAction> quick_slot_use(const QuickBar& bar, std::optional<std::uint8_t> key) {
  // No key, a key past the last slot and an empty slot all do nothing.
  if (!key || *key >= bar.items.size() || !bar.items[*key]) return std::nullopt;
  const qwe::QuickItem& item = *bar.items[*key];
  return vocab::action::UseItem{item.slot, item.item};
}

// Uses the same rects as painting and clicking. The rects may overlap, which does no harm to a
// test such as over_any.
std::vector<paint::Rect> bar_cover(const QuickBar& bar, const overlays::StatusRows& rows, std::size_t summons,
                                   const paint::Rect& overlay, const world::GuiState& gui, const paint::Rect& area) {
  std::vector<paint::Rect> cover{bar.backing};
  cover.insert(cover.end(), rows.party.begin(), rows.party.end());
  for (const paint::Rect& row : summon_rows(overlay, summons)) cover.push_back(row);
  // The first and last rects are read below, so a menu without options must be skipped.
  if (gui.hud.player_menu && !gui.hud.player_menu->options.empty()) {
    const auto menu = world::bars::player_menu_rects(area, *gui.hud.player_menu);
    // One rect from the first option's top left corner to the last one's bottom right.
    cover.push_back({menu.front().left, menu.front().top, menu.back().right, menu.back().bottom});
  }
  return cover;
}

bool over_any(std::span<const paint::Rect> rects, paint::Point point) {
  return std::ranges::any_of(rects, [&](const paint::Rect& r) { return r.contains(point); });
}

std::optional<vocab::UserAction> show_bars(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                         const QuickBar& bar, const overlays::StatusRows& rows,
                                         std::span<const SummonBarEntry> summons, const paint::Rect& overlay,
                                         const paint::Rect& area) {
  // The party rows the HUD painted, as the bars read them.
  const std::vector<overlays::PartyRow> painted = overlays::party_rows(snapshot);
  // Pairs by index with rows.party, which holds the rects; both have to come from the same
  // snapshot.
  const std::vector<world::bars::BarPartyRow> party = bar_party_rows(painted);
  const std::vector<paint::Rect> summon_rects = summon_rows(overlay, summons.size());
  std::vector<world::bars::SummonBuffIcon> summon_icons;
  summon_icons.reserve(rows.summon_icons.size());
  for (const overlays::IconTag& tag : rows.summon_icons) summon_icons.push_back({tag.rect, tag.summon, tag.index});
  const world::bars::BarLayout layout{.quick_slots = bar.slots,
                                 .party_rows = rows.party,
                                 .party = party,
                                 .summon_rows = summon_rects,
                                 .summons = summons,
                                 .own_buff_icons = rows.own_buffs,
                                 .summon_buff_icons = summon_icons,
                                 .area = area};
  return world::bars::show_bars(snapshot, gui, layout);
}

// Places the notice at the bar's right end if the row leaves room, else centred at the top of the
// view. The flag tells the caller whether it lies in the bar.
NoticePlace notice_place(const paint::Rect& bar, const paint::Rect& view, float row_width, float notice_width) {
  const float notice_left = bar.right - NOTICE_MARGIN - notice_width;
  // In a bar from 0 to 800 a notice 200 wide starts at 592, so a row up to 580 wide leaves room;
  // at 581 the notice moves out.
  if (bar.left + NOTICE_MARGIN + row_width + ROW_GAP <= notice_left) {
    return {{notice_left - NOTICE_MARGIN, bar.top, bar.right, bar.bottom}, true};
  }
  const float middle = (view.left + view.right) / 2;
  const float half = notice_width / 2 + NOTICE_MARGIN;
  // In a view from 0 to 800 the same notice spans 292 to 508, and it is 8 points taller than the
  // bar.
  return {{middle - half, view.top, middle + half, view.top + bar.height() + NOTICE_MARGIN}, false};
}

std::optional<vocab::UserAction> show_top_bar(const paint::Rect& bar, const paint::Rect& view, const hud::HudBarView& hud,
                                            world::GuiState& gui, const UpdateNotice& notice) {
  ImGui::SetNextWindowPos({bar.left, bar.top});
  ImGui::SetNextWindowSize({bar.width(), bar.height()});
  // The row's selectors and buttons centred in the bar's height.
  const float padding_y = std::max(0.0F, (bar.height() - ImGui::GetFrameHeight()) / 2);
  // Only Begin needs this padding, so it is popped straight after.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {NOTICE_MARGIN, padding_y});
  ImGui::Begin("hud-bar", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar();
  std::optional<vocab::UserAction> action;
  const float row_left = ImGui::GetCursorScreenPos().x;
  hud::hud_bar(hud, gui, action);
  // Reads the last item drawn, so it must come before the notice adds its own, and hud_bar has to
  // end with its rightmost item.
  gui.hud.bar_row_width = ImGui::GetItemRectMax().x - row_left;
  // In the bar's window, the notice keeps its clicks from the bar.
  const NoticePlace place = notice_place(bar, view, gui.hud.bar_row_width, notice.width);
  std::optional<vocab::UserAction> notice_action;
  if (notice.show && place.in_bar) notice_action = notice.show();
  ImGui::End();
  // Opens a window of its own, so it waits until the bar's has ended. A notice without width gets
  // none.
  if (notice.show && !place.in_bar && notice.width > 0) notice_action = show_notice_below(place.rect, notice.show);
  // An action from the notice takes precedence over one from the bar in the same frame.
  return notice_action ? notice_action : action;
}

void skill_key(world::GuiState& gui, const ovrid_client::client::OwnCharacter& own, std::optional<std::uint8_t> digit,
               const skills::CharSaver& save) {
  if (digit) skills::use_slot(gui, own, *digit, save);
}

}  // namespace ovrid_gui::world::show
