// The NPC box windows: the status block's lines and colours in their order of precedence, the
// button labels by state, and the merle's figures.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "panels/item_panels/npc_box_panels.hpp"

namespace ovrid_gui::panels::item_panels {


namespace {

using mix::ButtonState;

// Builds mix states by hand and compares the text lines, labels and enabled flags made from them;
// one test paints the whole window to check where these end up. The status functions take the
// state together with the last outcome, the player's gold and the box's contents, and return lines
// of text and colour. The outcome comes first, then the match, then the messages for a box that
// matches nothing. Colours are written with red in the lowest byte.
constexpr std::uint32_t MAKES = 0xff60d8ff, FIGURE = 0xffece6e6, RED = 0xff6070f0, HINT = 0xffa0969a;

// A match at a 50% rate in which only the cost varies. The status test sets formula to 1
// afterwards and then expects result_name(1, 10) in its first line.
mix::MixState plus_ten_match(std::uint32_t cost) {
  mix::MixState state;
  state.goblin = {mix::MixStatus::Matched, 50, 0, 10, 3};
  state.goblin_cost = cost;
  return state;
}

TEST(GoblinBox, StatusByPrecedence) {
  mix::MixState matched = plus_ten_match(2000000);
  matched.goblin.formula = 1;
  const std::string made = "合成：" + mix::result_name(1, 10);
  // The outcome wins although the state is still matched and the gold is 0, so neither the rate
  // nor the cost is shown.
  EXPECT_EQ(goblin_status({matched, BoxOutcome{false, ""}, 0, true}),
            (std::vector<BoxLine>{{"合成失败", RED}, {"取出物品，关闭窗口后", HINT}, {"再找赛伦哥布林合成", HINT}}))
      << "a failed mix shows over the items still in the box";
  // One coin short turns the cost red, while the other lines keep their colours. Digits are
  // grouped by four, so 2000000 reads 200,0000.
  EXPECT_EQ(goblin_status({matched, std::nullopt, 1999999, true}),
            (std::vector<BoxLine>{{made, MAKES}, {"成功率：50%", FIGURE}, {"需要金币：200,0000", RED}}));
  // Gold equal to the cost is enough.
  EXPECT_EQ(goblin_status({matched, std::nullopt, 2000000, true})[2], (BoxLine{"需要金币：200,0000", FIGURE}));

  // Without a value table the zeros for rate and cost mean unknown. They show as dashes, and the
  // cost is not red even with no gold.
  mix::MixState unpriced;
  unpriced.goblin = {mix::MixStatus::NoValueTable, 0, 6, 0, 0};
  const auto wings = goblin_status({unpriced, std::nullopt, 0, true});
  EXPECT_EQ(wings[1], (BoxLine{"成功率：—", FIGURE}));
  EXPECT_EQ(wings[2], (BoxLine{"需要金币：—", FIGURE}));

  const mix::MixState none;
  // The same empty state gives two messages; the last flag, whether the box holds items, chooses
  // between them.
  EXPECT_EQ(goblin_status({none, std::nullopt, 0, true}), (std::vector<BoxLine>{{"这些物品合成不了", RED}}));
  EXPECT_EQ(goblin_status({none, std::nullopt, 0, false}), (std::vector<BoxLine>{{"放入要合成的物品", HINT}}));
}

TEST(GoblinBox, ButtonLabelsAndEnabledOnlyWhenReady) {
  EXPECT_EQ(goblin_button_label(ButtonState::Ready), "合成");
  EXPECT_EQ(goblin_button_label(ButtonState::Working), "合成中…");
  EXPECT_EQ(goblin_button_label(ButtonState::NotPossible), "合成");
  EXPECT_EQ(goblin_button_label(ButtonState::Done), "已合成");
  EXPECT_EQ(gem_button_label(1, ButtonState::Working), "冶炼中…");
  EXPECT_EQ(gem_button_label(2, ButtonState::Done), "已还原");

  // The button follows its own state and the status block follows the outcome, so a failed mix
  // shows the Done label beside the failure text.
  mix::MixState done = plus_ten_match(1);
  done.goblin_button = ButtonState::Done;
  ovrid_client::data::ItemAttrs attrs;
  paint::RecordingPainter painter;
  const paint::Rect panel{0, 0, 240, 400};
  paint_mix(painter, panel, {}, {done, BoxOutcome{false, ""}, 0, true}, attrs, std::nullopt);
  EXPECT_TRUE(test::filled(painter, box_button_rect(panel), paint::abgr(0xff322a2c))) << "not enabled";
  EXPECT_EQ(test::text_of(painter, "已合成")->at, box_button_rect(panel).centre());
  EXPECT_EQ(test::text_of(painter, "合成失败")->at, (paint::Point{8, 160}));
  // The sixth of the lines that start at 268 and are 18 points apart: 268 + 90 = 358.
  EXPECT_EQ(test::text_of(painter, "门票：同级的两件 + 赛伦之石")->at, (paint::Point{8, 268 + 5 * 18}));
}

// A record with just a group and a level; the gem tests add what else they need.
ovrid_client::proto::msg::ItemRecord plus(std::uint8_t level) {
  ovrid_client::proto::msg::ItemRecord item;
  item.group = 0;
  item.level = level;
  return item;
}

TEST(GemHouse, EvolutionResultsByLevelAndRefusals) {
  mix::MixState one;
  one.gem.acceptable = true;
  const std::vector seven{plus(7)};
  const std::vector six{plus(6)};
  const std::vector two{plus(6), plus(7)};
  // Level 7 gives the higher stone and level 6 the lower one.
  EXPECT_EQ(gem_status({1, one, std::nullopt, 0, seven, 40, 30})[0], (BoxLine{"冶炼：高级进化宝石", MAKES}));
  EXPECT_EQ(gem_status({1, one, std::nullopt, 0, six, 40, 30})[0], (BoxLine{"冶炼：初级进化宝石", MAKES}));
  const mix::MixState refused;
  // The refusal replaces the result line but not the rate: the ordinary 40% stays under it.
  EXPECT_EQ(gem_status({1, refused, std::nullopt, 0, two, 40, 30}),
            (std::vector<BoxLine>{{"只能放一件未强化的 +4 装备", RED}, {"成功率：40%", FIGURE}}));

  std::vector excellent{plus(5)};
  // The lowest bit of this raw byte makes the item excellent, which selects the last figure, 30,
  // instead of 40.
  excellent[0].raw[3] = 0x01;
  EXPECT_EQ(gem_status({1, one, std::nullopt, 0, excellent, 40, 30})[1], (BoxLine{"成功率：30%", FIGURE}))
      << "an excellent item goes at the excellent rate";

  mix::MixState restore;
  restore.gem = {true, 150000};
  // For kind 2 the second line is the cost. 100000 gold does not cover 150000, so it is red.
  EXPECT_EQ(gem_status({2, restore, std::nullopt, 100000, six, 0, 0})[1], (BoxLine{"需要的金：15,0000", RED}));
  // The outcome must show even when the box is empty, because a failed refining leaves nothing in
  // it.
  EXPECT_EQ(gem_status({0, refused, BoxOutcome{false, ""}, 0, {}, 0, 0}),
            (std::vector<BoxLine>{{"提炼失败，原石消失了", RED}, {"关闭窗口后再找格温朵琳提炼", HINT}}));
}

TEST(Trainer, MerleFiguresAndTheRestoreButton) {
  EXPECT_EQ(merle_lines(std::nullopt, 0)[1], (BoxLine{"左手没有佩带伯劳之爪", HINT}));
  EXPECT_FALSE(restore_enabled(std::nullopt, 1000000));
  // Life 0 with a cost of 132800. The gold of 100000 below is too little, so life and cost are
  // both red.
  const mix::MerleRestore dead{132800, 0, false, 0};
  EXPECT_EQ(merle_lines(dead, 100000),
            (std::vector<BoxLine>{{"生命(耐久力)恢复", 0xff30c8f0}, {"伯劳", FIGURE}, {"生命 0/255", RED},
                                  {"费用 13,2800", RED}}));
  // The button turns on exactly at the cost: 132799 is refused and 132800 is enough.
  EXPECT_FALSE(restore_enabled(dead, 132799));
  EXPECT_TRUE(restore_enabled(dead, 132800));
  const mix::MerleRestore full{0, 255, true, 3};
  EXPECT_EQ(merle_lines(full, 0)[1], (BoxLine{"伯劳 Lv3", FIGURE}));
  // Nothing to pay shows as a dash in the hint colour, not as a price of 0.
  EXPECT_EQ(merle_lines(full, 0)[3], (BoxLine{"费用 —", HINT}));
  EXPECT_FALSE(restore_enabled(full, 1000000)) << "a full merle needs no repair";

  mix::MixState horn;
  horn.revive = 0;
  horn.revive_cost = 5000000;
  // The gold equals the cost, so the price keeps the normal figure colour.
  EXPECT_EQ(revive_status({horn, std::nullopt, 5000000, true}),
            (std::vector<BoxLine>{{"复活：影鬃马之角", MAKES}, {"成功率：60%", FIGURE}, {"需要金币：500,0000", FIGURE}}));
}

}  // namespace
}  // namespace ovrid_gui::panels::item_panels
