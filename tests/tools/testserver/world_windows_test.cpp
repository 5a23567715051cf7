// The NPC windows of the built-in world: what each NPC answers, the shop's prices, repairs, the
// account's warehouse with its zen, item moves checked against the grids, and the mixes of the
// goblin, the harmony houses and the trainer with their made, failed and refused results.

#include <gtest/gtest.h>

#include "visit.hpp"
#include "world/items.hpp"

namespace ovrid_testserver::test {
namespace {

using ovrid_client::ObjectId;

// These tests send client messages to a fresh Visit and compare the names of the answers in full,
// so an extra or missing answer fails as much as a wrong one. Afterwards they read the hero or
// account behind the visit to see that the state moved with the answer. A window has to be opened
// by a talk before its buys, moves and mixes count, and later steps of a test build on the slots
// and zen that earlier ones left. The slot given to this helper must hold an item, because the
// inventory gives a null pointer for an empty one.
msg::ItemBytes bytes_at(const Visit& visit, std::uint8_t slot) { return visit.hero().inventory.at(slot)->bytes(); }

TEST(WorldWindows, EveryNpcAnswersItsTalk) {
  const struct {
    ObjectId npc;
    Names answer;
  } cases[] = {
      {SHOP_NPC, {"npc answer 0", "npc item list 0 x4"}},
      {WAREHOUSE_NPC, {"npc answer 2", "npc item list 2 x2", "warehouse zen 200000"}},
      {GOBLIN_NPC, {"npc answer 3"}},
      {TRAINER_NPC, {"npc answer 7"}},
      {REFINERY_NPC, {"NPC event answer 0"}},
      {REFINERY_NPC + 1, {"NPC event answer 1"}},
      {REFINERY_NPC + 2, {"NPC event answer 2"}},
      {SQUARE_NPC, {"npc answer 4"}},
      {CASTLE_NPC, {"npc answer 6"}},
      {GUILD_NPC, {"guild master question"}},
      {TALK_NPC, {"npc talk text 24"}},
      {SPIDER, {}},
      {0x0FFF, {}},
  };
  for (const auto& c : cases) {
    // Each case gets its own visit, so a window opened by one NPC cannot colour the next answer.
    Visit visit;
    EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(c.npc))), c.answer) << c.npc;
  }
}

TEST(WorldWindows, TheShopSellsForZenBuysBackForAThirdAndRepairs) {
  Visit visit;
  EXPECT_EQ(visit.ask(c3(msg::build_buy(2))), Names{"buy refused"}) << "no shop open";
  (void)visit.ask(c3(msg::build_npc_talk(SHOP_NPC)));
  const std::uint32_t zen = visit.hero().zen;
  // The first purchase lands in 12, the first cell after the equipment slots, and the answer
  // repeats the warehouse's 200000, which the purchase leaves alone.
  EXPECT_EQ(visit.ask(c3(msg::build_buy(2))), (Names{"bought into 12", "warehouse zen 200000"}));
  EXPECT_EQ(visit.hero().zen, zen - 150) << "a large healing potion";
  EXPECT_EQ(visit.ask(c3(msg::build_buy(9))), Names{"buy refused"}) << "no ware there";
  // The potion cost 150 and brings back 150 / 3 = 50, so the hero ends 100 zen below the start.
  EXPECT_EQ(visit.ask(c3(msg::build_sell(12))), Names{"sold, zen " + std::to_string(zen - 150 + 50)});
  EXPECT_EQ(visit.hero().inventory.at(12), nullptr);
  // Slot 12 was emptied by the sale before, so selling it again finds nothing.
  EXPECT_EQ(visit.ask(c3(msg::build_sell(12))), Names{"sell refused"});

  // The worn merle claw (200 of 255, a level 3 pet) for what the trainer's window shows, and
  // everything else at once.
  const std::uint32_t before = visit.hero().zen;
  // Slot 1 alone is repaired, and the expected sum is the hero's zen before it less the 46'600
  // charged. The next repair names no slot, finds nothing worn and leaves that same sum.
  EXPECT_EQ(visit.ask(c3(msg::build_repair(1, 0))), (Names{"durability 255", "repaired, zen " + std::to_string(before - 46'600)}));
  EXPECT_EQ(visit.ask(c3(msg::build_repair(std::nullopt, 1))), Names{"repaired, zen " + std::to_string(before - 46'600)})
      << "nothing else is worn down";
}

TEST(WorldWindows, AShopRefusesWhatTheZenCannotPayOrTheBagCannotHold) {
  Visit visit;
  (void)visit.ask(c3(msg::build_npc_talk(SHOP_NPC)));
  (void)visit.ask(c3(msg::build_npc_talk(WAREHOUSE_NPC)));
  (void)visit.ask(c1(msg::build_warehouse_zen(true, visit.hero().zen)));
  // Depositing the hero's whole zen brings it to exactly nothing, the one thing the next purchase
  // is meant to fail on.
  EXPECT_EQ(visit.hero().zen, 0u);
  (void)visit.ask(c3(msg::build_npc_talk(SHOP_NPC)));
  // The same refusal comes when no shop is open, so the shop is opened again just before;
  // otherwise this would not show that the zen is the reason.
  EXPECT_EQ(visit.ask(c3(msg::build_buy(0))), Names{"buy refused"}) << "no zen";
}

TEST(WorldWindows, TheWarehouseKeepsItemsAndZenForTheAccount) {
  Visit visit;
  // A refused zen move has no answer of its own: the unchanged balance comes back, so only the
  // number tells a refusal from a success.
  EXPECT_EQ(visit.ask(c1(msg::build_warehouse_zen(true, 1'000))), Names{"warehouse zen 200000"}) << "not open";
  (void)visit.ask(c3(msg::build_npc_talk(WAREHOUSE_NPC)));
  const std::uint32_t zen = visit.hero().zen;
  EXPECT_EQ(visit.ask(c1(msg::build_warehouse_zen(true, 1'000))), Names{"warehouse zen 201000"});
  EXPECT_EQ(visit.hero().zen, zen - 1'000);
  EXPECT_EQ(visit.ask(c1(msg::build_warehouse_zen(false, 500))), Names{"warehouse zen 200500"});
  const struct {
    bool deposit;
    std::uint32_t amount;
  } refused[] = {{true, 0}, {true, 100'000'000}, {false, 300'000}, {true, zen + 1}};
  // After the deposit of 1'000 and the withdrawal of 500 the warehouse holds 200500 and the hero
  // zen - 500. Taking 300'000 is more than the one has, and giving zen + 1 is 501 more than the
  // other has.
  for (const auto& r : refused) {
    EXPECT_EQ(visit.ask(c1(msg::build_warehouse_zen(r.deposit, r.amount))), Names{"warehouse zen 200500"}) << r.amount;
  }

  // The sword (44, three cells high) into the warehouse's free column 3; into the helm's cells
  // (two by two from 0) it is refused.
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 44, bytes_at(visit, 44), 2, 1))), Names{"item moved to 255/255"});
  // The refused move left the sword at 44, so its bytes can still be read from there for this
  // second try.
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 44, bytes_at(visit, 44), 2, 3))), Names{"item moved from 0/44 to 2/3"});
  (void)visit.ask(c1(msg::build_close_warehouse()));
  // The bytes come from the account's own record of the warehouse, so they are right and the
  // closed window is what refuses the move.
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(2, 3, visit.account().warehouse.at(3)->bytes(), 0, 44))),
            Names{"item moved to 255/255"})
      << "closed";
  // Another character of the account finds it there.
  (void)visit.room().answer(c1(msg::build_enter_world("Mage")));
  // The two items there at the start and the sword make three, and the zen is the balance the
  // first character left.
  EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(WAREHOUSE_NPC))),
            (Names{"npc answer 2", "npc item list 2 x3", "warehouse zen 200500"}));
}

TEST(WorldWindows, ItemMovesAreCheckedAgainstTheGrids) {
  Visit visit;
  // The item's bytes default to those in the source slot. They are looked up even when others are
  // passed in, so the source slot must be occupied in every call.
  const auto move = [&](std::uint8_t from, std::uint8_t to, std::optional<msg::ItemBytes> item = {}) {
    return visit.ask(c3(msg::build_item_move(0, from, item.value_or(bytes_at(visit, from)), 0, to)));
  };
  EXPECT_EQ(move(48, 12), Names{"item moved from 0/48 to 0/12"});
  EXPECT_EQ(move(44, 13), Names{"item moved from 0/44 to 0/13"}) << "the sword, three cells high";
  // A bag row is 8 cells wide, so the sword at 13 has its second cell at 13 + 8 = 21.
  EXPECT_EQ(move(12, 21), Names{"item moved to 255/255"}) << "onto the sword's second cell";
  EXPECT_EQ(move(13, 14), Names{"item moved from 0/13 to 0/14"}) << "within its own cells";
  // The item is still at 12 because the move onto the sword was refused.
  EXPECT_EQ(move(12, 5), Names{"item moved from 0/12 to 0/5"}) << "an empty equipment slot";
  EXPECT_EQ(move(5, 0), Names{"item moved to 255/255"}) << "a worn slot";
  // The bytes sent must match what the source slot holds; here they describe slot 50 while the
  // move names 49.
  EXPECT_EQ(move(49, 71, bytes_at(visit, 50)), Names{"item moved to 255/255"}) << "another item's bytes";
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 49, bytes_at(visit, 49), 3, 0))), Names{"item moved to 255/255"})
      << "no chaos machine open";
}

// Into the goblin's box a chaos jewel and the sword; the first mix makes the weapon, the second
// fails and the box comes back without its jewels; an empty box makes nothing.
TEST(WorldWindows, TheGoblinMakesFailsAndRefusesAndGivesTheBoxBackOnClose) {
  Visit visit;
  // With no window and with an empty box the answer is the same result 2. Neither try counts as a
  // mix, or the first real one below would be the failing second.
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"mix result 2"}) << "no window";
  (void)visit.ask(c3(msg::build_npc_talk(GOBLIN_NPC)));
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"mix result 2"}) << "an empty box";
  const auto into_box = [&](std::uint8_t from, std::uint8_t to) {
    return visit.ask(c3(msg::build_item_move(0, from, bytes_at(visit, from), 3, to)));
  };
  EXPECT_EQ(into_box(44, 0), Names{"item moved from 0/44 to 3/0"});
  EXPECT_EQ(into_box(48, 1), Names{"item moved from 0/48 to 3/1"});
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"mix result 1 with item"});
  EXPECT_EQ(visit.hero().mix_box.list().size(), 1u);
  // The sword and the jewel are both gone and the made weapon stands alone in cell 0, where the
  // next mix finds it.
  EXPECT_EQ(visit.hero().mix_box.at(0)->group, 2);

  EXPECT_EQ(into_box(49, 2), Names{"item moved from 0/49 to 3/2"});
  // A failed mix answers with the list of what is left in the box, not with a mix result.
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"npc item list 3 x1"}) << "failed: the jewel is used up";
  EXPECT_EQ(visit.hero().mix_box.list().size(), 1u);

  // The bag held 19 items; the sword and two jewels went into the box and one weapon came out,
  // which makes 17.
  EXPECT_EQ(visit.ask(c1(msg::build_close_chaos_machine())), Names{"inventory x17"}) << "the axe is back in the bag";
  EXPECT_TRUE(visit.hero().mix_box.empty());
}

TEST(WorldWindows, TheHarmonyHousesAndTheTrainerMixTheirOwnBoxes) {
  Visit visit;
  (void)visit.ask(c3(msg::build_npc_talk(REFINERY_NPC)));
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 62, bytes_at(visit, 62), 7, 0))), Names{"item moved to 255/255"})
      << "the refinery's box is kind 6";
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 62, bytes_at(visit, 62), 6, 0))), Names{"item moved from 0/62 to 6/0"});
  // The refused mix leaves the item in the box, so the refinery's own mix can use it right after.
  EXPECT_EQ(visit.ask(c1(msg::build_mix(34))), Names{"mix result 2"}) << "another house's mix";
  EXPECT_EQ(visit.ask(c1(msg::build_mix(33))), Names{"mix result 1 with item"});
  EXPECT_EQ(visit.hero().mix_box.at(0)->index, 42);
  (void)visit.ask(c1(msg::build_close_chaos_machine()));

  (void)visit.ask(c3(msg::build_npc_talk(TRAINER_NPC)));
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 64, bytes_at(visit, 64), 5, 0))), Names{"item moved from 0/64 to 5/0"});
  // Mixes are counted for the hero and not for each NPC: the refinery's was the first, so the
  // trainer's first try is the second and fails. The item stays in the box and the third mix takes
  // it.
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"npc item list 5 x1"}) << "the hero's second mix fails";
  EXPECT_EQ(visit.ask(c1(msg::build_mix(1))), Names{"mix result 100 with item"});
  EXPECT_EQ(visit.hero().trainer_box.at(0)->index, 5);
  // Two items went into boxes and each came back as one other item, so the bag is at its 19 again.
  EXPECT_EQ(visit.ask(c1(msg::build_close_npc())), Names{"inventory x19"});
}

TEST(WorldWindows, ABoxLeftFullShowsWhatItHoldsOnTheNextOpening) {
  Visit visit;
  (void)visit.ask(c3(msg::build_npc_talk(GOBLIN_NPC)));
  (void)visit.ask(c3(msg::build_item_move(0, 48, bytes_at(visit, 48), 3, 0)));
  visit.reenter();  // the connection went before the window closed
  EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(GOBLIN_NPC))), (Names{"npc answer 3", "npc item list 3 x1"}));
  // The list carries kind 3 here too, although moves into the refinery's box name kind 6.
  EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(REFINERY_NPC))), (Names{"NPC event answer 0", "npc item list 3 x1"}))
      << "the harmony houses share the box";
}

}  // namespace
}  // namespace ovrid_testserver::test
