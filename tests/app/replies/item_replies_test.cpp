// The replies to shop, item, mix, warehouse, stat-point and skill requests: one table per handler,
// outcome to log lines, queued sounds and the flags it clears.

#include <gtest/gtest.h>

#include "app/replies/replies.hpp"
#include "world/gui_fixture.hpp"

namespace ovrid_gui::app {

using world::GuiState;
using npc::ItemNamer;
using hand::JewelUse;
using pending::ShopInFlight;
using pending::ShopRequest;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using ovrid_client::proto::msg::ItemRecord;
using test::Effect;
using test::gold;
using test::line;
using test::nothing;
using test::red;
using test::sounds;

// For tests that send several replies to one GuiState; the table tests use a state for each row
// instead.
class ItemReplies : public test::WithGui {};

// Buying and selling word the same error differently, so one row holds both texts.
struct ShopRow {
  client::NpcError::Kind error;
  const char* buy;   // none: no line
  const char* sell;
};

TEST(ShopReply, BuyAndSellNameTheirRefusalsAndSoundTheirSuccess) {
  using E = client::NpcError;
  const std::vector<ShopRow> rows{
      {E::NoShopOpen, "商店已经关闭", "商店已经关闭"},
      {E::NothingInShopSlot, "没有买到", "物品已经不在原处"},
      {E::Refused, "买不了：金币或存货不够，或背包没有空位", "没有卖出"},
      {E::NoAnswer, "商店没有回应", "商店没有收下这件物品"},
      {E::Dead, "没有买到", "没有卖出"},
      {E::NoSuchNpc, "没有买到", "没有卖出"},
      {E::NotAnNpc, "没有买到", "没有卖出"},
      {E::TooFar, "没有买到", "没有卖出"},
      {E::RequestPending, "没有买到", "没有卖出"},
      {E::NotInWorld, nullptr, nullptr},
      {E::ClientStopped, nullptr, nullptr},
  };
  // Turns a null text into an empty effect, so a quiet error is checked for making neither a line
  // nor a sound.
  const auto expected = [](const char* text) { return text ? line(red(text)) : nothing(); };
  for (const ShopRow& row : rows) {
    // A new state for each row keeps lines and flags of one error out of the next. The side is
    // declared first, so its client is destroyed after the state made from it.
    auto side = ovrid_client::test::make_session_side();
    GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    // Set before the reply so that the check below proves the handler clears it, also for the two
    // errors that log nothing.
    gui.requests.shop_in_flight = ShopInFlight{ShopRequest::Buy, 3};
    reply::handle(gui, outcome::Buy{std::unexpected(E(row.error))});
    EXPECT_EQ(test::effect_of(gui), expected(row.buy)) << row.buy;
    EXPECT_FALSE(gui.requests.shop_in_flight);
    // Without this the purchase's line would still be in the log and count as part of the sale's
    // effect.
    gui.log = {};
    gui.requests.shop_in_flight = ShopInFlight{ShopRequest::Sell, 20};
    reply::handle(gui, outcome::Sell{std::unexpected(E(row.error))});
    EXPECT_EQ(test::effect_of(gui), expected(row.sell)) << row.sell;
    EXPECT_FALSE(gui.requests.shop_in_flight);
  }
}

// The two successes carry different values, the bought item and a number, yet each adds one pick
// sound; two entries prove that neither reply swallows the other's.
TEST_F(ItemReplies, ASaleAndAPurchaseEachQueueThePickSoundAndLogNothing) {
  reply::handle(gui, outcome::Buy{ItemRecord{.slot = 20, .group = 14, .index = 3}});
  reply::handle(gui, outcome::Sell{std::uint32_t{5000}});
  EXPECT_EQ(take_effect(), sounds({"pGetItem.wav", "pGetItem.wav"}));
}

// The result holds only a number on success, so the used item travels beside it and is what the
// handler looks at.
struct UseRow {
  const char* name;
  ItemRecord item;
  outcome::Result<std::uint8_t, client::UseItemError> result;
  Effect expected;
};

// The rows sit on both sides of each limit: in group 14 index 9 still sounds like a drink and 10
// does nothing, in group 15 index 18 teaches a skill and 19 does not. For item 12·11 the level
// picks the skill, with 6 the last one that has a line. The errors use a potion, which would sound
// on success, so they also show that a failed use stays silent. A pending use logs nothing here,
// unlike a pending jewel.
TEST(UseItemReply, TheUsedItemChoosesTheSoundOrTheLearntSkill) {
  using E = client::UseItemError;
  const auto item = [](std::uint8_t group, std::uint8_t index, std::uint8_t level = 0) {
    return ItemRecord{.slot = 12, .group = group, .index = index, .level = level};
  };
  const std::vector<UseRow> rows{
      {"apple", item(14, 0), 0, sounds({"pEatApple.wav"})},
      {"small potion", item(14, 1), 2, sounds({"pDrink.wav"})},
      {"large potion", item(14, 9), 0, sounds({"pDrink.wav"})},
      {"other group 14", item(14, 10), 0, nothing()},
      {"first book", item(15, 0), 0, line(gold("学会了毒咒"))},
      {"last book", item(15, 18), 0, line(gold("学会了星辰一怒"))},
      {"no such book", item(15, 19), 0, nothing()},
      {"orb", item(12, 24), 0, line(gold("学会了圣极光"))},
      {"not an orb", item(12, 13), 0, nothing()},
      {"summoning orb", item(12, 11, 6), 0, line(gold("学会了召唤 黄金斗士"))},
      {"summoning orb too high", item(12, 11, 7), 0, nothing()},
      {"dead", item(14, 1), std::unexpected(E(E::Dead)), line(red("已经死了，不能使用物品"))},
      {"gone", item(14, 1), std::unexpected(E(E::NothingInSlot)), line(red("物品已经不在原处"))},
      {"no answer", item(14, 1), std::unexpected(E(E::NoAnswer)), line(red("这件物品用不了"))},
      {"refused", item(14, 1), std::unexpected(E(E::Refused)), line(red("这件物品用不了"))},
      {"pending", item(14, 1), std::unexpected(E(E::UsePending)), nothing()},
      {"stopped", item(14, 1), std::unexpected(E(E::ClientStopped)), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const UseRow& row) { reply::handle(gui, outcome::UseItem{row.result, row.item}); });
}

// An item of the level with the option level as the two low option bits plus the extra flag.
ItemRecord jewelled(std::uint8_t level, std::uint8_t option_bits, bool extra) {
  ItemRecord item{.slot = 14, .group = 0, .index = 5, .level = level};
  // The level sits above the three lowest bits and the option bits fill the lowest two: level 7
  // with option bits 1 gives 7 * 8 + 1 = 57. The level is also set in its own field above, so both
  // places agree.
  item.raw[1] = static_cast<std::uint8_t>(level << 3 | option_bits);
  // The extra flag counts as four option steps of 4 each. Option bits 3 without it mean 12, and
  // bits 0 with it mean 16, which is why the "option up" row below ends at 16 although its low
  // bits fall to 0.
  item.raw[3] = extra ? 0x40 : 0;
  return item;
}

// On success the result is the item as it is after the jewel; the handler has to find out what
// happened by setting it against the item before.
struct JewelRow {
  const char* name;
  ItemRecord before;
  outcome::Result<ItemRecord, client::UseItemError> result;
  Effect expected;
};

// The reply does not say whether the jewel worked. A higher level or option gives a gold line, a
// lower one a red line, and an unchanged item only the sound. Each error leaves out the sound,
// because no jewel was used up on screen.
TEST(JewelReply, ComparesTheItemBeforeAndAfter) {
  using E = client::UseItemError;
  const std::vector<JewelRow> rows{
      {"level up", jewelled(6, 0, false), jewelled(7, 0, false), {{gold("短剑 升到了 +7")}, {"eGem.wav"}}},
      {"level down", jewelled(7, 1, false), jewelled(0, 1, false), {{red("短剑 降到了 +0")}, {"eGem.wav"}}},
      {"option up", jewelled(3, 3, false), jewelled(3, 0, true), {{gold("短剑 追加到了 16")}, {"eGem.wav"}}},
      {"option down", jewelled(3, 2, false), jewelled(3, 1, false), {{red("短剑 追加降到了 4")}, {"eGem.wav"}}},
      {"no change", jewelled(3, 1, true), jewelled(3, 1, true), sounds({"eGem.wav"})},
      {"dead", jewelled(3, 0, false), std::unexpected(E(E::Dead)), line(red("已经死了，不能使用宝石"))},
      {"gone", jewelled(3, 0, false), std::unexpected(E(E::NothingInSlot)), line(red("物品已经不在原处"))},
      {"pending", jewelled(3, 0, false), std::unexpected(E(E::UsePending)), line(red("上一个物品还没有用完"))},
      {"no answer", jewelled(3, 0, false), std::unexpected(E(E::NoAnswer)), line(red("宝石没有用上"))},
      {"refused", jewelled(3, 0, false), std::unexpected(E(E::Refused)), line(red("这颗宝石对它已经没有用了"))},
      {"stopped", jewelled(3, 0, false), std::unexpected(E(E::ClientStopped)), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const JewelRow& row) {
    // Must come before the reply: the name in the line and the item to compare with are both taken
    // from here. The handler clears it for each outcome in the table, errors included, so a later
    // reply cannot be compared with an old item.
    gui.hands.jewel_use = JewelUse::of("短剑", row.before);
    reply::handle(gui, outcome::UseItemOn{row.result});
    EXPECT_FALSE(gui.hands.jewel_use) << row.name;
  });
}

// With no remembered item there is nothing to compare with and no name to show, so even a
// successful result makes neither line nor sound.
TEST_F(ItemReplies, AJewelResultWithoutAPendingUseIsIgnored) {
  reply::handle(gui, outcome::UseItemOn{jewelled(9, 0, false)});
  EXPECT_EQ(take_effect(), nothing());
}

// `mix` is the verb put into the log line, and `box` is the answer the dialog must hold after the
// reply.
struct MixRow {
  const char* name;
  outcome::Result<outcome::MixResult, client::NpcError> result;
  const char* mix;
  Effect expected;
  std::optional<mix::BoxOutcome> box;
};

TEST(MixReply, SuccessNamesTheItemFailureIsKeptApartFromNoAnswer) {
  using E = client::NpcError;
  const auto made = outcome::MixResult{outcome::MixResult::Made{ItemRecord{.group = 12, .index = 15}}};
  const auto failed = outcome::MixResult{outcome::MixResult::Failed{{ItemRecord{.slot = 3, .group = 14, .index = 13}}}};
  const auto error = [](E::Kind kind) { return std::unexpected(E(kind)); };
  // An error leaves the box's last answer as it was.
  const mix::BoxOutcome old_outcome{true, "旧的"};
  // The verb changes from row to row to show that it is built into the text: "还原" gives "还原失败".
  // The closed window has a fixed text without it. An answer from the server, good or bad, plays
  // eMix.wav first and then eGem.wav or eBreak.wav; an error plays nothing. A failed mix leaves an
  // empty text in the box although its result carries an item.
  const std::vector<MixRow> rows{
      {"made", made, "合成", {{gold("合成成功：物品 12·15")}, {"eMix.wav", "eGem.wav"}}, mix::BoxOutcome{true, "物品 12·15"}},
      {"failed at the restorer", failed, "还原", {{red("还原失败")}, {"eMix.wav", "eBreak.wav"}}, mix::BoxOutcome{false, ""}},
      {"dead", error(E::Dead), "复活", line(red("已经死了，不能复活")), old_outcome},
      {"closed", error(E::NoShopOpen), "提炼", line(red("窗口已经关闭")), old_outcome},
      {"no answer", error(E::NoAnswer), "冶炼", line(red("冶炼没有完成")), old_outcome},
      {"refused", error(E::Refused), "合成", line(red("合成被拒绝")), old_outcome},
      {"pending", error(E::RequestPending), "合成", line(red("合成被拒绝")), old_outcome},
      {"not in world", error(E::NotInWorld), "合成", nothing(), old_outcome},
      {"stopped", error(E::ClientStopped), "合成", nothing(), old_outcome},
  };
  // Names an item by its numbers, so the expected text follows from the row: group 12, index 15
  // becomes "物品 12·15".
  const ItemNamer namer = [](const ItemRecord& item) {
    return "物品 " + std::to_string(item.group) + "·" + std::to_string(item.index);
  };
  test::expect_rows(rows, [&](GuiState& gui, const MixRow& row) {
    gui.requests.mix_in_flight = true;
    // A successful answer with its own text is put in first, so a handler that overwrote or
    // emptied the box on an error would be noticed.
    gui.dialogs.box_outcome = old_outcome;
    npc::mix_reply(gui.requests, gui.dialogs, gui.audio, gui.log, row.result, namer, row.mix);
    // The flag must fall for the quiet errors too, or the mix would still count as in flight.
    EXPECT_FALSE(gui.requests.mix_in_flight) << row.name;
    EXPECT_EQ(gui.dialogs.box_outcome, row.box) << row.name;
  });
}

// Two handlers share the table because they differ only in wording for the same errors.
struct WindowRow {
  client::NpcError::Kind error;
  const char* restore;  // none: no line
  const char* warehouse;
};

TEST(TrainerAndWarehouseReply, NameTheClosedWindowOrTheFailure) {
  using E = client::NpcError;
  // Only the warehouse explains a refusal, by the gold or the limit; the trainer uses one text for
  // a refusal, a missing answer and death.
  const std::vector<WindowRow> rows{
      {E::NoShopOpen, "驯兽师的窗口已经关闭", "仓库已经关闭"},
      {E::Refused, "没有恢复成功", "存取不了：金币不够，或超出上限"},
      {E::NoAnswer, "没有恢复成功", "没有存取成功"},
      {E::Dead, "没有恢复成功", "没有存取成功"},
      {E::NotInWorld, nullptr, nullptr},
      {E::ClientStopped, nullptr, nullptr},
  };
  const auto expected = [](const char* text) { return text ? line(red(text)) : nothing(); };
  for (const WindowRow& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    reply::handle(gui, outcome::RestorePets{std::unexpected(E(row.error))});
    EXPECT_EQ(test::effect_of(gui), expected(row.restore));
    // Empties the log so that the second handler's effect is compared alone.
    gui.log = {};
    reply::handle(gui, outcome::WarehouseZen{std::unexpected(E(row.error))});
    EXPECT_EQ(test::effect_of(gui), expected(row.warehouse));
  }
}

struct MoveRow {
  const char* name;
  outcome::Result<void, client::MoveItemError> result;
  Effect expected;
};

// The sound belongs to the item dropping back into a slot, so it plays on success without a line
// and on failure with one. When the client has left the world or stopped there is neither.
TEST(ItemMoveReply, TheItemDropsBackWithASoundUnlessTheClientIsGone) {
  using E = client::MoveItemError;
  const auto back = [](const char* text) { return Effect{{red(text)}, {"pGetItem.wav"}}; };
  const auto error = [](E::Kind kind) { return std::unexpected(E(kind)); };
  // An empty result is the success case, since a move carries no value.
  const std::vector<MoveRow> rows{
      {"success", {}, sounds({"pGetItem.wav"})},
      {"dead", error(E::Dead), back("已经死了，不能移动物品")},
      {"gone", error(E::NothingInSlot), back("物品已经不在原处")},
      {"worn", error(E::SlotWorn), back("那里已经有装备了")},
      {"no box", error(E::NoBoxOpen), back("窗口已经关闭")},
      {"pending", error(E::MovePending), back("上一次移动还没有回应")},
      {"refused", error(E::Refused), back("不能放在那里")},
      {"no answer", error(E::NoAnswer), back("移动物品没有回应")},
      {"not in world", error(E::NotInWorld), nothing()},
      {"stopped", error(E::ClientStopped), nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const MoveRow& row) {
    // The move in flight is set for each row, because it must be cleared whatever the outcome,
    // also when nothing is shown.
    gui.requests.move_in_flight = test::move_from(ContainerKind::Warehouse);
    reply::handle(gui, outcome::MoveItem{row.result});
    EXPECT_FALSE(gui.requests.move_in_flight) << row.name;
  });
}

TEST_F(ItemReplies, StatPointsAndSkills) {
  using P = client::AddPointError;
  gui.requests.add_point_in_flight = true;
  reply::handle(gui, outcome::AddPoint{std::unexpected(P(P::NoPoints))});
  EXPECT_FALSE(gui.requests.add_point_in_flight);
  reply::handle(gui, outcome::AddPoint{std::unexpected(P(P::NotConfirmed))});
  reply::handle(gui, outcome::AddPoint{std::unexpected(P(P::PointPending))});
  reply::handle(gui, outcome::AddPoint{std::uint16_t{31}});
  // Four replies, two lines: a point still pending and a successful point add nothing. Taking the
  // effect also empties it, so the skill checks below start from none.
  EXPECT_EQ(take_effect(), (Effect{{red("没有可用的升级点数"), red("加点没有回应")}, {}}));

  using A = client::AttackError;
  // Errors without a text of their own share "技能没有施放".
  const std::vector<std::pair<A::Kind, const char*>> skill_lines{
      {A::Dead, "已经死了，不能施放技能"},  {A::TargetNotInView, "目标不在视野内"},
      {A::TargetOutOfReach, "目标不在施法范围内"}, {A::NoSuchSkill, "没有这个辅助技能"},
      {A::NotEnoughMp, "魔法值不够"},       {A::Walking, "技能没有施放"},
      {A::TargetIsNpc, "技能没有施放"},     {A::NoReplyToSwing, "技能没有施放"},
      {A::Superseded, "技能没有施放"},
  };
  // The expected lines grow in the order of the replies, so the single comparison at the end
  // checks order as well as text.
  Effect expected;
  for (const auto& [kind, text] : skill_lines) {
    reply::handle(gui, outcome::Skill{std::unexpected(A(kind))});
    expected.lines.push_back(red(text));
  }
  // These three replies must add nothing: two quiet errors and a success. The comparison below
  // would fail on a tenth line.
  reply::handle(gui, outcome::Skill{std::unexpected(A(A::NotInWorld))});
  reply::handle(gui, outcome::Skill{std::unexpected(A(A::ClientStopped))});
  reply::handle(gui, outcome::Skill{{}});
  EXPECT_EQ(take_effect(), expected);
}

}  // namespace
}  // namespace ovrid_gui::app
