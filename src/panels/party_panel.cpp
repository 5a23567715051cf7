/*
 * Turns the party list of a client snapshot into rows and paints each with its life, its place
 * and, where allowed, a small button. party_rows builds the rows, party_row_rects places them and
 * party_button_rects picks the buttons; paint_party runs the last two itself on the rows it is
 * given. Since the geometry comes from these functions, a click test that passes the same panel
 * and rows gets the rectangles that were painted. Nothing is kept between calls, but the rows
 * point into the snapshot's party list, which must outlive them unchanged.
 */
#include "panels/party_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "party/member_states.hpp"
#include "panels/map_names.hpp"

namespace ovrid_gui::panels {
namespace {

using paint::abgr;
using paint::Font;
using paint::Rect;

constexpr paint::Colour ROW_FILL = abgr(0xff261e20);
constexpr paint::Colour OWN_NAME = abgr(0xffffdc9c);
constexpr paint::Colour NAME = abgr(0xfff0f0f0);
constexpr paint::Colour LIFE_TEXT = abgr(0xffd8d0d0);
constexpr paint::Colour BAR_EMPTY = abgr(0xff202048);
constexpr paint::Colour BAR_FULL = abgr(0xff3030c0);
constexpr paint::Colour PLACE = abgr(0xffffdc9c);
constexpr paint::Colour HINT = abgr(0xff989090);
constexpr paint::Colour LINE = abgr(0xff507a8a);
constexpr paint::Colour COMMAND = abgr(0xff30c8f0);
constexpr paint::Colour MEANING = abgr(0xffd8d0d0);
constexpr int CAST_RANGE_TILES = 12;

// The text to type comes first, its meaning second. The eighth entry starts 22 + 17 * 7 = 141
// below the separator; a ninth would start at 158 and run into the hint at 162.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> COMMANDS{{
    {"/party auto", "自动接受邀请(默认)"},
    {"/party on", "邀请需确认"},
    {"/party off", "拒绝所有邀请"},
    {"/party 角色名", "邀请其组队"},
    {"/qiuzu", "求组：系统分配队伍"},
    {"/来不 [角色名]", "请队员来身边"},
    {"/来", "20 秒内应召过去"},
    {"~消息", "队伍聊天"},
}};

// Rows are 46 high on a pitch of 50, which leaves 4 points between them. The fifth (i = 4) spans
// 238 to 284 below the panel's top, just above the separator at 292.
Rect row_rect(const Rect& panel, std::size_t i) {
  const float top = panel.top + 38 + 50 * static_cast<float>(i);
  return {panel.left + 8, top, panel.right - 8, top + 46};
}

std::string place_text(const ovrid_client::proto::msg::PartyMember& member) {
  return map_name(member.map) + " (" + std::to_string(member.x) + "," + std::to_string(member.y) + ")";
}

}  // namespace

// The own row is found by name, and its life then comes from the character's hit points instead of
// the coarser tenths. Without an own character no row is marked, so leads_party is false.
std::vector<PartyRow> party_rows(const ovrid_client::client::ClientState& snapshot) {
  std::vector<PartyRow> rows;
  rows.reserve(snapshot.party.size());
  const auto& own = snapshot.own_character;
  for (const auto& member : snapshot.party) {
    PartyRow row{&member, party::member_life(member), false};
    if (own && member.name == own->name) {
      row.own = true;
      row.life = party::own_life(*own);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<Rect> party_row_rects(const Rect& panel, std::size_t rows) {
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < std::min(rows, PARTY_ROWS_SHOWN); ++i) rects.push_back(row_rect(panel, i));
  return rects;
}

bool leads_party(std::span<const PartyRow> rows) { return !rows.empty() && rows.front().own; }

// Each button's `row` is an index into `rows`. Stopping at the shorter span means a member beyond
// the rows shown gets no button. The square is 20 wide and starts 6 points right of where the life
// text and bar end.
std::vector<PartyButton> party_button_rects(std::span<const PartyRow> rows, std::span<const Rect> row_rects,
                                            bool leader) {
  std::vector<PartyButton> buttons;
  for (std::size_t i = 0; i < std::min(rows.size(), row_rects.size()); ++i) {
    if (!leader && !rows[i].own) continue;
    const Rect& row = row_rects[i];
    buttons.push_back({i, {row.right - 24, row.top + 4, row.right - 4, row.top + 24}});
  }
  return buttons;
}

std::string life_percent_text(float life) {
  return "HP " + std::to_string(static_cast<long>(std::lround(std::clamp(life, 0.0f, 1.0f) * 100.0f))) + "%";
}

void paint_party(paint::Painter& painter, const Rect& panel, std::span<const PartyRow> rows, Pointer pointer) {
  const std::string title =
      rows.empty() ? "队伍" : "队伍 (" + std::to_string(rows.size()) + "/" + std::to_string(PARTY_MAX) + ")";
  paint_panel_frame(painter, panel, title, pointer);
  const std::vector<Rect> rects = party_row_rects(panel, rows.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& row = rects[i];
    const PartyRow& member = rows[i];
    painter.fill_rect(row, ROW_FILL);
    painter.text({row.left + 6, row.top + 4}, paint::LEFT_TOP, member.member->name, Font{12}, member.own ? OWN_NAME : NAME);
    painter.text({row.right - 30, row.top + 4}, {1.0f, 0.0f}, life_percent_text(member.life), Font{12}, LIFE_TEXT);
    const Rect bar{row.left + 6, row.top + 20, row.right - 30, row.top + 28};
    painter.fill_rect(bar, BAR_EMPTY);
    // Rounded to whole points: a bar 148 wide at life 0.3 is filled for 44 of 44.4. A life too
    // small for half a point leaves the empty bar alone.
    const float filled = std::round(bar.width() * std::clamp(member.life, 0.0f, 1.0f));
    if (filled > 0) painter.fill_rect({bar.left, bar.top, bar.left + filled, bar.bottom}, BAR_FULL);
    painter.text({row.left + 6, row.bottom - 4}, {0.0f, 1.0f}, place_text(*member.member), Font{12}, PLACE);
  }
  if (rects.empty()) {
    // The hint is centred in the space that five rows would take, from the top of the first to the
    // bottom of the fifth.
    const Rect first = row_rect(panel, 0);
    const Rect fifth = row_rect(panel, PARTY_ROWS_SHOWN - 1);
    painter.text({(first.left + first.right) / 2, (first.top + fifth.bottom) / 2}, paint::CENTRE, "尚未加入队伍",
                 Font{14}, HINT);
  }
  for (const PartyButton& button : party_button_rects(rows, rects, leads_party(rows))) {
    paint_button(painter, button.rect, "×", 15, pointer);
  }
  const float separator = panel.top + 292;
  painter.line({panel.left + 8, separator}, {panel.right - 8, separator}, {1.0f, LINE});
  painter.text({panel.left + 8, separator + 12}, paint::LEFT_CENTRE, "组队命令（在聊天栏输入）", Font{13}, COMMAND);
  for (std::size_t k = 0; k < COMMANDS.size(); ++k) {
    const float y = separator + 22 + 17 * static_cast<float>(k);
    painter.text({panel.left + 8, y}, paint::LEFT_TOP, COMMANDS[k].first, Font{12}, COMMAND);
    painter.text({panel.left + 104, y}, paint::LEFT_TOP, COMMANDS[k].second, Font{12}, MEANING);
  }
  painter.text({panel.left + 8, separator + 162}, paint::LEFT_TOP,
               "右键队员血条施放选中的辅助技能（" + std::to_string(CAST_RANGE_TILES) + " 格内）", Font{12}, HINT);
}

}  // namespace ovrid_gui::panels
