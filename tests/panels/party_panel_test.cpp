// The party panel: map names, who gets a "×", the title counting every member while five rows
// show, the life texts and bars.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "panels/map_names.hpp"
#include "panels/party_panel.hpp"

namespace ovrid_gui::panels {


namespace {

using ovrid_client::proto::msg::PartyMember;
using paint::Rect;

// Placed at the origin, so the expected coordinates below can be read directly as distances from
// the panel's left and top edges.
constexpr Rect PANEL{0, 0, 260, 480};

TEST(MapNames, NamedNumbersTheCastleRangeAndTheRest) {
  // The castle's name covers 11 to 17, tested at both ends and in the middle, with 10 and 18 just
  // outside. A number without a name shows as itself.
  const std::pair<std::uint8_t, std::string_view> cases[] = {
      {0, "银穗平原"}, {5, "地图 5"},   {10, "浮羽之城"}, {11, "苍岩城堡"},   {14, "苍岩城堡"},   {17, "苍岩城堡"},
      {18, "地图 18"}, {32, "试炼广场"}, {38, "奥尔丹遗址"}, {39, "地图 39"}, {255, "地图 255"},
  };
  for (const auto& [map, name] : cases) EXPECT_EQ(map_name(map), name) << int{map};
}

std::vector<PartyMember> members(std::size_t n) {
  std::vector<PartyMember> list;
  // After the name come the map, x and y, and the last value is the life in tenths, so every
  // member is at full life at (1,2) on map 0.
  for (std::size_t i = 0; i < n; ++i) list.push_back({"m" + std::to_string(i), 0, 1, 2, 0, 0, 10});
  return list;
}

std::vector<PartyRow> rows_of(const std::vector<PartyMember>& list, std::size_t own) {
  std::vector<PartyRow> rows;
  // Each row points into the list, so the list must outlive the rows and must not grow while they
  // are in use.
  for (std::size_t i = 0; i < list.size(); ++i) rows.push_back({&list[i], 1.0f, i == own});
  return rows;
}

TEST(PartyPanel, TheLeaderHasAButtonOnEveryRowOthersOnlyOnTheirOwn) {
  const auto list = members(3);
  const auto rects = party_row_rects(PANEL, 3);
  const auto leader = rows_of(list, 0);
  // Whoever stands first in the party leads it: own index 0 makes the leader, own index 2 an
  // ordinary member.
  ASSERT_TRUE(leads_party(leader));
  EXPECT_EQ(party_button_rects(leader, rects, true).size(), 3u);
  const auto member = rows_of(list, 2);
  EXPECT_FALSE(leads_party(member));
  EXPECT_EQ(party_button_rects(member, rects, false),
            (std::vector<PartyButton>{{2, {228, 142, 248, 162}}}))
      << "row 2 is 38 + 100 from the top, its button 24 in from the right and 4 down";
}

TEST(PartyPanel, SevenMembersReadSevenOfFiveWhileFiveRowsShow) {
  const auto list = members(7);
  const auto rows = rows_of(list, 0);
  paint::RecordingPainter painter;
  paint_party(painter, PANEL, rows, std::nullopt);
  // The title takes the real member count, 7, over the fixed 5, while drawing stops after the
  // fifth row: m4 is the last name shown.
  EXPECT_TRUE(test::text_of(painter, "队伍 (7/5)"));
  EXPECT_TRUE(test::text_of(painter, "m4"));
  EXPECT_FALSE(test::text_of(painter, "m5"));
  EXPECT_EQ(std::ranges::count(painter.all<paint::shape::Text>(), std::string("×"), &paint::shape::Text::text), 5 + 1)
      << "five row buttons and the close box";
  EXPECT_TRUE(test::text_of(painter, "银穗平原 (1,2)"));
}

TEST(PartyPanel, LifeTextAndBar) {
  // The percentage is rounded, not cut: 0.005 is half a percent and reads as 1%.
  const std::pair<float, std::string_view> texts[] = {{1.0f, "HP 100%"}, {0.0f, "HP 0%"}, {0.25f, "HP 25%"},
                                                      {0.005f, "HP 1%"}};
  for (const auto& [life, text] : texts) EXPECT_EQ(life_percent_text(life), text);

  const auto list = members(2);
  std::vector<PartyRow> rows{{&list[0], 0.25f, true}, {&list[1], 0.0f, false}};
  paint::RecordingPainter painter;
  paint_party(painter, PANEL, rows, std::nullopt);
  const Rect bar{14, 58, 222, 66};  // row 0 is (8, 38)-(252, 84)
  EXPECT_TRUE(test::filled(painter, bar, paint::abgr(0xff202048)));
  // The bar is 222 - 14 = 208 wide, and a quarter of that is the 52 points filled from its left
  // end.
  EXPECT_TRUE(test::filled(painter, {14, 58, 14 + 52, 66}, paint::abgr(0xff3030c0)));
  const auto bars = painter.all<paint::shape::FilledRect>();
  EXPECT_EQ(std::ranges::count(bars, paint::abgr(0xff3030c0), &paint::shape::FilledRect::colour), 1)
      << "an empty life has no filled part";
}

TEST(PartyPanel, WithoutAPartyTheHintSitsAmidTheFiveRowSlots) {
  paint::RecordingPainter painter;
  paint_party(painter, PANEL, {}, std::nullopt);
  EXPECT_TRUE(test::text_of(painter, "队伍"));
  const auto hint = test::text_of(painter, "尚未加入队伍");
  ASSERT_TRUE(hint);
  // Rows are 46 high and 50 apart, so the fifth ends at 38 + 4 * 50 + 46 = 284. The hint is
  // centred between that and the first row's top, at y 161, and the line lies 8 under the slots.
  EXPECT_EQ(hint->at, (paint::Point{130, (38 + 284) / 2.0f}));
  EXPECT_EQ(painter.all<paint::shape::Line>().front().from, (paint::Point{8, 292}));
}

TEST(PartyRows, OwnLifeFromTheCharacterOthersFromTheirTenths) {
  ovrid_client::client::ClientState snapshot;
  snapshot.own_character.emplace();
  snapshot.own_character->name = "me";
  snapshot.own_character->hp = 30;
  snapshot.own_character->max_hp = 120;
  // The own row is found by name. Its life is 30 / 120 = 0.25 from the character, although the
  // party list says 3 tenths. The rows keep the party's order.
  snapshot.party = {{"lead", 0, 0, 0, 0, 0, 7}, {"me", 0, 0, 0, 0, 0, 3}, {"odd", 0, 0, 0, 0, 0, 200}};
  const auto rows = party_rows(snapshot);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FLOAT_EQ(rows[0].life, 0.7f);
  EXPECT_TRUE(rows[1].own);
  EXPECT_FLOAT_EQ(rows[1].life, 0.25f);
  EXPECT_FLOAT_EQ(rows[2].life, 1.0f) << "tenths past 10 count as 10";
}

}  // namespace
}  // namespace ovrid_gui::panels
