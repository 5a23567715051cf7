// A shop end to end: open it, buy, sell and repair, with the server's refusals.

#include <gtest/gtest.h>

#include "items_world.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using client::NpcError;

constexpr ObjectId KEEPER = 0x0201;
const ItemSpec SWORD{.group = 0, .index = 1, .level = 2};
const ItemSpec SHIELD{.group = 6, .index = 3};
const ItemSpec POTION{.group = 14, .index = 1, .durability = 3};

// Two carried items with separate roles: the sword in slot 12 is repaired, the potion in slot 20
// is sold. Slots 30 and 40 stay empty for the refusals.
ItemsSetup shop_setup() {
  return {.monsters = {{KEEPER, NPC_CLASS, 131, 131}}, .inventory = {{12, SWORD}, {20, POTION}}};
}

// Each command is tried both ways where the client can judge it: a bad slot or a closed shop is
// answered without a step in the script, while the server's own refusals have one. The number in a
// sale or repair answer is the zen carried afterwards, not the price.
TEST(Shop, BuysSellsAndRepairsWithTheServersAnswers) {
  ItemsWorld world{shop_setup(),
                   {expect(npc_talk(KEEPER)), send(npc_item_list(0, std::vector<SlotItem>{{0, SWORD}, {1, SHIELD}})),
                    expect(buy(1)), send(buy_result(SlotItem{14, SHIELD})),
                    expect(buy(0)), send(buy_result(std::nullopt)),
                    expect(sell(20)), send(sell_result(std::nullopt)),
                    expect(sell(20)), send(sell_result(60'000)),
                    expect(repair(12, 0)), send(repair_result(59'000)),
                    expect(close_npc()),
                    expect(repair(0xFF, 1)), send(repair_result(58'000))}};
  auto& client = world.client();

  const auto shop = client.call(client->open_shop(KEEPER));
  ASSERT_TRUE(shop.has_value()) << shop.error().to_string();
  EXPECT_EQ(*shop, (client::ItemList{SWORD.record(0), SHIELD.record(1)}));

  // The shop listed slots 0 and 1, so slot 5 is refused from the list the client keeps.
  EXPECT_EQ(client.call(client->buy(5)), std::unexpected(NpcError{NpcError::NothingInShopSlot}));
  // The answer names the inventory slot chosen by the server, 14, not the shop slot 1 that was
  // asked for.
  EXPECT_EQ(client.call(client->buy(1)), SHIELD.record(14));
  EXPECT_EQ(client->build_snapshot()->inventory.at(14), SHIELD.record(14));
  EXPECT_EQ(client.call(client->buy(0)), std::unexpected(NpcError{NpcError::Refused}));

  // The same error is used for an empty slot of our own inventory, here and for the repair of slot
  // 40.
  EXPECT_EQ(client.call(client->sell(30)), std::unexpected(NpcError{NpcError::NothingInShopSlot}));
  // Held across the refused sale so that a newly published state would show up in the comparison.
  const client::Snapshot before_refusal = client->build_snapshot();
  EXPECT_EQ(client.call(client->sell(20)), std::unexpected(NpcError{NpcError::Refused}));
  EXPECT_EQ(client->build_snapshot(), before_refusal) << "a refused sale publishes nothing";

  EXPECT_EQ(client.call(client->sell(20)), 60'000u);
  const auto sold = client->build_snapshot();
  EXPECT_FALSE(sold->inventory.contains(20));
  // The potion is gone and the balance is set to the 60,000 of the answer in the same published
  // snapshot.
  EXPECT_EQ(sold->own_character->zen, 60'000u);

  EXPECT_EQ(client.call(client->repair(40, false)), std::unexpected(NpcError{NpcError::NothingInShopSlot}));
  EXPECT_EQ(client.call(client->repair(12, false)), 59'000u);

  EXPECT_TRUE(client.call(client->close_npc()).has_value());
  // No slot means repairing everything, which goes out as 0xFF. With the flag false it needs the
  // open shop that was just closed.
  EXPECT_EQ(client.call(client->repair(std::nullopt, false)), std::unexpected(NpcError{NpcError::NoShopOpen}));
  EXPECT_EQ(client.call(client->sell(12)), std::unexpected(NpcError{NpcError::NoShopOpen}));
  // The flag goes out as 1 and lifts the need for a shop; this is the script's last step, after
  // the closing message.
  EXPECT_EQ(client.call(client->repair(std::nullopt, true)), 58'000u) << "self-repair needs no shop";
  EXPECT_EQ(client->build_snapshot()->own_character->zen, 58'000u);
  EXPECT_TRUE(world.finished());
}

// The two keepers stand at x 127 and x 134, three and four tiles to either side of x 130. The
// difference of one tile decides between a talk that is sent and one refused on the spot.
TEST(Shop, TalkReachesThreeTilesAndNoFurther) {
  constexpr ObjectId FAR_KEEPER = 0x0202;
  ItemsSetup setup = shop_setup();
  setup.monsters = {{KEEPER, NPC_CLASS, 127, 133}, {FAR_KEEPER, NPC_CLASS, 134, 130}};
  // There is a step for the near keeper alone, so a talk sent to the far one would fail the
  // script.
  ItemsWorld world{setup, {expect(npc_talk(KEEPER)), send(npc_talk_text(77))}};
  auto& client = world.client();

  EXPECT_EQ(call_reply(client, client->talk_to_npc(FAR_KEEPER)), std::unexpected(NpcError{NpcError::TooFar}));
  EXPECT_EQ(call_reply(client, client->talk_to_npc(KEEPER)),
            client::NpcTalkAnswer{client::NpcTalkAnswer::TalkText{77}});
  // The text arrives twice: as the reply to the talk and as an event for whoever listens.
  EXPECT_EQ(client.wait_events<client::ClientEvent::NpcTalk>(1).front().text_number, 77);
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
