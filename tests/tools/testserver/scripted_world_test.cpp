// The built-in server's small world, fed the client's own request bodies: what stands there on
// entry, the walk it follows, two hits that kill the spider and leave its drop, pick-ups within
// reach only, the shop and its wares, item moves, using up what the world gave, chat lines said
// back, the pacing monster, the trade a player may ask for and the move command's warp to the gate.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ovrid_client/proto/msg/requests.hpp"
#include "scripted_world.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace msg = ovrid_client::proto::msg;
using ovrid_client::proto::FrameKind;
using ovrid_client::test::ClientFrame;
using Names = std::vector<std::string>;

ClientFrame c1(msg::RequestBody body) { return {FrameKind::C1, std::move(body)}; }
ClientFrame c3(msg::RequestBody body) { return {FrameKind::C3, std::move(body)}; }

// The frames' names without the pacer's step, which follows every answer.
Names sent(const std::vector<script::ServerFrame>& frames) {
  Names names;
  for (const script::ServerFrame& frame : frames) {
    if (frame.name != "object moved") names.push_back(frame.name);
  }
  return names;
}

const WorldGroundItem& item(const ScriptedWorld& world, ovrid_client::ObjectId id) {
  for (const WorldGroundItem& it : world.ground_items()) {
    if (it.id == id) return it;
  }
  throw std::runtime_error("no such item");
}

TEST(ScriptedWorld, ShowsItsMonstersNpcsAndItemsOnEntry) {
  ScriptedWorld world;
  EXPECT_EQ(sent(world.enter(0, 130, 130)), (Names{"monsters in view", "ground items x1", "ground items x1"}));
  ASSERT_EQ(world.monsters().size(), 4u);
  EXPECT_EQ(world.monsters()[0].x, 133);
  EXPECT_EQ(world.ground_items().size(), 2u);
}

TEST(ScriptedWorld, TheSpiderDiesAtItsSecondHitAndDropsAnItemThatCanBePickedUpNearby) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  const auto hit = c1(msg::build_attack(ScriptedWorld::SPIDER, 3));
  EXPECT_EQ(sent(world.answer(hit)), Names{"damage 60"});
  EXPECT_EQ(sent(world.answer(hit)), (Names{"damage 60", "object died 256", "exp 50", "objects gone", "ground items x1"}));
  EXPECT_EQ(sent(world.answer(hit)), Names{});
  const ovrid_client::ObjectId drop = world.ground_items().back().id;
  EXPECT_EQ(item(world, drop).x, 133);

  const auto pick = c3(msg::build_pick_up(drop));
  EXPECT_EQ(sent(world.answer(pick)), Names{"picked up nothing"}) << "three tiles away";
  const std::array<std::uint8_t, 2> down{3, 3};
  EXPECT_EQ(sent(world.answer(c1(msg::build_walk(130, 130, down)))), Names{});
  EXPECT_EQ(world.own_x(), 132);
  EXPECT_EQ(sent(world.answer(pick)), (Names{"picked up an item", "ground items gone x1"}));
  EXPECT_EQ(sent(world.answer(pick)), Names{"picked up nothing"});
}

TEST(ScriptedWorld, APickedItemIsUsedUpOnceAndNothingElseCanBeUsed) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  const ovrid_client::ObjectId potion = world.ground_items().back().id;  // (128, 129)
  EXPECT_EQ(sent(world.answer(c3(msg::build_pick_up(potion)))), (Names{"picked up an item", "ground items gone x1"}));
  EXPECT_EQ(sent(world.answer(c3(msg::build_use_item(12)))), Names{"item removed 12"});
  EXPECT_EQ(sent(world.answer(c3(msg::build_use_item(12)))), Names{"item removed 255"}) << "used up";
  EXPECT_EQ(sent(world.answer(c3(msg::build_use_item(40)))), Names{"item removed 255"}) << "never picked up";
}

TEST(ScriptedWorld, AChatLineIsSaidBackToItsSpeakerByteForByte) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  const std::array<std::uint8_t, 6> text{'h', 'i', ' ', 0xC4, 0xE3, 0xBA};  // "hi 你" and half a glyph
  const auto line = c1(msg::build_say("Hero", text));
  const auto answer = world.answer(line);
  ASSERT_EQ(sent(answer), Names{"chat line said back"});
  EXPECT_EQ(answer[0].kind, FrameKind::C1);
  EXPECT_EQ(answer[0].body, line.plain);
}

TEST(ScriptedWorld, NpcsCannotBeHitTheShopOpensAndThePacerWalks) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  EXPECT_EQ(sent(world.answer(c1(msg::build_attack(ScriptedWorld::SHOP_NPC, 0)))), Names{});
  EXPECT_EQ(sent(world.answer(c3(msg::build_npc_talk(ScriptedWorld::SHOP_NPC)))),
            (Names{"npc answer 0", "npc item list 0 x2"}));
  EXPECT_EQ(sent(world.answer(c3(msg::build_npc_talk(ScriptedWorld::TALK_NPC)))), Names{});

  std::vector<int> rows;
  for (int i = 0; i < 4; ++i) {
    const auto answer = world.answer(c1({0x18, 0x01, 0x02}));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].name, "object moved");
    rows.push_back(world.monsters()[1].x);
  }
  // Three answers above moved it already: two steps down, one back.
  EXPECT_EQ(rows, (std::vector<int>{127, 128, 129, 128}));
  world.leave();
  EXPECT_TRUE(world.answer(c1({0x18, 0x01, 0x02})).empty());
}

TEST(ScriptedWorld, AMoveCommandTakesTheCharacterToTheGate) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  const auto say = [&](std::string_view text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return sent(world.answer(c1(msg::build_say("Hero", bytes))));
  };
  EXPECT_EQ(say("/mov 银"), Names{"chat line said back"}) << "only a plain line";
  EXPECT_EQ(world.own_x(), 130);
  EXPECT_EQ(say("/move 银"), Names{"respawned on map 0"});
  EXPECT_EQ(world.own_x(), ScriptedWorld::GATE_X);
  EXPECT_EQ(world.own_y(), ScriptedWorld::GATE_Y);
}

TEST(ScriptedWorld, TheShopSellsItsWaresIntoTheBagAndEveryMoveIsGranted) {
  ScriptedWorld world;
  (void)world.enter(0, 130, 130);
  EXPECT_EQ(sent(world.answer(c3(msg::build_buy(2)))), Names{"bought"});
  EXPECT_EQ(sent(world.answer(c3(msg::build_buy(1)))), Names{"buy refused"}) << "no ware in that slot";
  const msg::ItemBytes potion{14, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(sent(world.answer(c3(msg::build_item_move(0, 12, potion, 0, 22)))), Names{"item moved from 0/12 to 0/22"});
  EXPECT_EQ(sent(world.answer(c3({0x00, 0x24, 0, 12}))), Names{}) << "a move too short to read";
}

TEST(ScriptedWorld, AnAskedTradeOpensOnAcceptanceAndEndsOnCancel) {
  ScriptedWorld world;
  EXPECT_EQ(sent(world.enter(0, 130, 130)).size(), 3u) << "nobody asks unless told";
  world.ask_trade_on_entry("银狐");
  EXPECT_EQ(sent(world.enter(0, 130, 130)).back(), "trade asked by 银狐");
  const auto cancel = c3(msg::build_trade_cancel());
  EXPECT_EQ(sent(world.answer(cancel)), Names{}) << "no trade is open";
  EXPECT_EQ(sent(world.answer(c1(msg::build_trade_answer(false)))), Names{});
  EXPECT_EQ(sent(world.answer(c1(msg::build_trade_answer(true)))), Names{"trade opened with 银狐"});
  EXPECT_EQ(sent(world.answer(cancel)), Names{"trade ended"});
  EXPECT_EQ(sent(world.answer(cancel)), Names{});
}

}  // namespace
}  // namespace ovrid_testserver
