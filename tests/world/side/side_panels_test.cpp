// The side panels this screen draws itself: the shop's title, the trade window's confirm button,
// the move list's red requirements and the guild window's head with and without a guild.

#include <gtest/gtest.h>

#include <algorithm>

#include "paint/recording_painter.hpp"
#include "world/buttons/move_window.hpp"
#include "world/side/side_panel_painters.hpp"
#include "world/side/side_panel_texts.hpp"

namespace ovrid_gui::world::side {
namespace {

using paint::argb;
using paint::shape::Text;

// Keeps the painting order and repeated texts, which the count of "关闭" below needs.
std::vector<std::string> texts_of(const paint::RecordingPainter& painter) {
  std::vector<std::string> texts;
  for (const Text& t : painter.all<Text>()) texts.push_back(t.text);
  return texts;
}
// Compares whole strings, so a longer text that merely contains the words does not count.
bool has_text(const paint::RecordingPainter& painter, std::string_view text) {
  return std::ranges::count(texts_of(painter), std::string(text)) > 0;
}
// Takes the first match in painting order and is empty if the text was not painted.
std::optional<Text> text_named(const paint::RecordingPainter& painter, std::string_view text) {
  for (const Text& t : painter.all<Text>()) {
    if (t.text == text) return t;
  }
  return std::nullopt;
}

// A panel 240 wide and 600 high whose right edge lies at 1280.
const paint::Rect PANEL{1040, 28, 1280, 628};

TEST(SidePanelTexts, ShopTitleConfirmLabelAndGuildLines) {
  ovrid_client::world::Monster npc;
  npc.id = 42;
  npc.name = "药剂师";
  const ovrid_client::world::Monster view[] = {npc};
  EXPECT_EQ(shop_title(view, 42), "药剂师");
  EXPECT_EQ(shop_title(view, 43), "商店");  // the NPC left the view
  EXPECT_EQ(shop_title(view, std::nullopt), "商店");
  EXPECT_EQ(trade_confirm_label(false), "确认");
  EXPECT_EQ(trade_confirm_label(true), "取消确认");
  // The index fixes the line's place in the help as well as its wording.
  EXPECT_EQ(guild_help_lines()[3].text, "· 到银穗平原的战盟使者处创建战盟（100级以上）");

  ovrid_client::client::OwnGuild guild;
  guild.score = 1200;
  // A and C are online and B is not, which gives 3 members with 2 online.
  guild.members = {{"A", true}, {"B", false}, {"C", true}};
  EXPECT_EQ(guild_stats_line(guild), "积分 1200  成员 3（在线 2）");
}

TEST(TradeFrame, ConfirmIsGreyedWhileNotPermitted) {
  ovrid_client::world::Trade trade{"Bo", 57};
  // The pointer stays on the button in both paintings, so the first one shows that hovering does
  // not light a button that is not permitted.
  const paint::Point over_ok{1200, PANEL.bottom - 20};
  paint::RecordingPainter blocked;
  paint_trade_frame(blocked, PANEL, trade, false, over_ok);
  EXPECT_EQ(text_named(blocked, "确认")->colour, argb(0xFF9A96A0));
  paint::RecordingPainter lit;
  // Our own confirmation changes the label to the one that takes it back, so the second painting
  // is searched for the other text.
  trade.we_confirmed = true;
  paint_trade_frame(lit, PANEL, trade, true, over_ok);
  EXPECT_EQ(text_named(lit, "取消确认")->colour, argb(0xFFE6E6EC));
  const auto fills = lit.all<paint::shape::FilledRect>();
  // The fill of the permitted button under the pointer.
  EXPECT_TRUE(std::ranges::any_of(fills, [](const auto& f) { return f.colour == argb(0xFF5C5278); }));
}

TEST(GuildHead, HelpLinesWithoutAGuildAndTheRightButtonInOne) {
  ovrid_client::client::ClientState snapshot;
  paint::RecordingPainter none;
  EXPECT_FALSE(paint_guild_head(none, PANEL, snapshot, std::nullopt));
  EXPECT_TRUE(has_text(none, "尚未加入战盟"));
  EXPECT_FALSE(has_text(none, "退出战盟"));
  EXPECT_FALSE(has_text(none, "解散战盟"));
  // Each help line starts below the last by its height (8 at least for the empty one) plus 4.
  const auto first = text_named(none, "尚未加入战盟");
  const auto third = text_named(none, "· 左键点击战盟的盟主，选择「入盟」申请加入");
  ASSERT_TRUE(first && third);
  EXPECT_FLOAT_EQ(first->at.y, PANEL.top + 46);
  // Traced from the top: the first line is at 28 + 46 = 74. Its 13 and the gap of 4, then 8 for
  // the empty line and another 4, add 29, so the third starts no higher than 103. The 0.01 allows
  // for float rounding.
  EXPECT_GT(third->at.y, first->at.y + 13 + 4 + 8 + 4 - 0.01f);

  snapshot.guild_status = 0;
  snapshot.guild_number = 9;
  paint::RecordingPainter member;
  EXPECT_FALSE(paint_guild_head(member, PANEL, snapshot, std::nullopt));  // the guild's record is unknown
  EXPECT_TRUE(has_text(member, "…"));
  // The button follows `guild_status`: 0 offers leaving, and 1 below offers disbanding.
  EXPECT_TRUE(has_text(member, "退出战盟"));
  EXPECT_TRUE(has_text(member, "正在读取成员…"));

  snapshot.guild_status = 1;
  snapshot.guild_info[9] = {"鹰", {}};
  // An empty guild is enough to end the "reading members" line, which depends on the list having
  // arrived and not on anyone being in it.
  snapshot.guild = ovrid_client::client::OwnGuild{};
  paint::RecordingPainter master;
  EXPECT_TRUE(paint_guild_head(master, PANEL, snapshot, std::nullopt));
  EXPECT_TRUE(has_text(master, "鹰"));
  EXPECT_TRUE(has_text(master, "解散战盟"));
  EXPECT_EQ(text_named(master, "盟主")->colour, argb(0xFFF0C830));
  EXPECT_FALSE(has_text(master, "正在读取成员…"));
}

TEST(MoveWindow, RequirementsOutOfReachShowInRed) {
  const buttons::MoveListLayout layout = buttons::move_list_layout({0, 28, 240, 700});
  paint::RecordingPainter painter;
  // Level 15 with 2,500 zen: 霜啸谷2 (15, 2500) is in reach; 霜啸谷3 (15, 3000) is not paid for;
  // 地下城2 (40, 3500) is above the level and the money.
  buttons::paint_move_window(painter, layout, 15, 2500, std::nullopt);
  const auto texts = painter.all<Text>();
  // `nth` is counted down only when the text matches, because `&&` stops before it otherwise. With
  // 1 the first match is skipped. A text that is not found gives CLEAR, which differs from both
  // colours only if neither of them is CLEAR.
  const auto colour_of = [&](std::string_view text, std::size_t nth = 0) {
    for (const Text& t : texts) {
      if (t.text == text && nth-- == 0) return t.colour;
    }
    return paint::CLEAR;
  };
  // The character has exactly 2500 zen and, below, exactly level 15, so meeting a requirement to
  // the number counts as in reach.
  EXPECT_EQ(colour_of("2500"), buttons::MOVE_TEXT);
  EXPECT_EQ(colour_of("3000"), buttons::MOVE_OUT_OF_REACH);
  EXPECT_EQ(colour_of("40"), buttons::MOVE_OUT_OF_REACH);
  EXPECT_EQ(colour_of("15"), buttons::MOVE_TEXT);
  // Only the requirement that fails turns red; the name of the same row keeps its usual colour.
  EXPECT_EQ(colour_of("霜啸谷3"), buttons::MOVE_TEXT);
  EXPECT_EQ(std::ranges::count(texts_of(painter), std::string("关闭")), 1);

  // The row under the pointer is lit first.
  paint::RecordingPainter hovered;
  buttons::paint_move_window(hovered, layout, 15, 2500, layout.row(3).centre());
  const auto fills = hovered.all<paint::shape::FilledRect>();
  // The fill must cover the whole row, not just the part under the pointer.
  EXPECT_TRUE(std::ranges::any_of(fills, [&](const auto& f) { return f.rect == layout.row(3); }));
}

}  // namespace
}  // namespace ovrid_gui::world::side
