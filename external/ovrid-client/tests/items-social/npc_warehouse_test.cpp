// The warehouse end to end: the limits of moving zen, and item moves whose confirmation meets a
// window closed in the meantime or names another place.

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "items_world.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using client::MoveItemError;
using client::NpcError;

constexpr ObjectId KEEPER = 0x0201;
const ItemSpec RING{.group = 13, .index = 8, .level = 1};
const ItemSpec BOOTS{.group = 11, .index = 2, .level = 5};

// Slots 12 and 20 are filled. The move tests take boots from slot 20 and use 25 as a free target.
ItemsSetup warehouse_setup() {
  return {.monsters = {{KEEPER, NPC_CLASS, 129, 131}}, .inventory = {{12, RING}, {20, BOOTS}}};
}

// The balances are sent by the server before each case, so no case depends on what an earlier one
// moved.
struct ZenCase {
  std::string name;
  std::uint32_t warehouse_zen = 0;
  std::uint32_t zen = 0;
  bool deposit = true;
  std::uint32_t amount = 0;
  bool accepted = false;
};

// An amount must be from 1 to 99,999,999, no more than the side it leaves holds, and must keep the
// receiving side below the cap. With 2,100,000,000 there, 20,000,000 more gives 2,120,000,000 and
// is refused, while 19,999,999 passes. The cap holds for the warehouse and the carried zen alike.
TEST(WarehouseZen, LimitsOfTheAmountAndTheBalances) {
  const ZenCase cases[] = {
      {"the largest amount", 0, 100'000'000, true, 99'999'999, true},
      {"one more than the largest amount", 0, 200'000'000, true, 100'000'000, false},
      {"the largest withdrawal", 100'000'000, 0, false, 99'999'999, true},
      {"a deposit that brings the warehouse to the cap", 2'100'000'000, 50'000'000, true, 20'000'000, false},
      {"a deposit one below the cap", 2'100'000'000, 50'000'000, true, 19'999'999, true},
      {"a withdrawal that brings the carried zen to the cap", 50'000'000, 2'100'000'000, false, 20'000'000, false},
      {"nothing", 1'000, 1'000, true, 0, false},
      {"more than is carried", 0, 50'000, true, 50'001, false},
      {"more than is stored", 50'000, 0, false, 50'001, false},
      {"everything carried", 0, 50'000, true, 50'000, true},
  };
  std::vector<Step> steps = warehouse_opening(KEEPER, {}, 0, 50'000);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ZenCase& c = cases[i];
    // Holds the next balances back until the current case has its answer; otherwise they could
    // replace the ones under test.
    steps.push_back(pause_until("case " + std::to_string(i)));
    steps.push_back(send(warehouse_zen_result(c.warehouse_zen, c.zen)));
    // The server sends no result for the move itself, so a success here means that the request
    // went out, not that the server agreed.
    if (c.accepted) steps.push_back(expect(warehouse_zen(c.deposit, c.amount)));
  }
  ItemsWorld world{warehouse_setup(), std::move(steps)};
  auto& client = world.client();
  ASSERT_TRUE(client.call(client->open_warehouse(KEEPER)).has_value());

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ZenCase& c = cases[i];
    SCOPED_TRACE(c.name);
    world.server().resume("case " + std::to_string(i));
    // Both balances have to arrive before the command, since the limits look at both sides. Two
    // neighbouring cases have equal balances; there the wait may end on the old ones, which does
    // no harm.
    world.wait_snapshot([&](const client::ClientState& state) {
      return state.warehouse && state.warehouse->zen == c.warehouse_zen && state.own_character &&
             state.own_character->zen == c.zen;
    });
    const auto answer = client.call(client->warehouse_zen(c.deposit, c.amount));
    if (c.accepted) {
      EXPECT_TRUE(answer.has_value()) << answer.error().to_string();
    } else {
      EXPECT_EQ(answer, std::unexpected(NpcError{NpcError::Refused}));
    }
  }
  EXPECT_TRUE(world.finished()) << "a refused amount sends nothing";
}

// The script is empty after entering the world, so the refusal must come from the client.
TEST(WarehouseZen, NeedsTheWarehouseOpen) {
  ItemsWorld world{warehouse_setup(), {}};
  auto& client = world.client();
  EXPECT_EQ(client.call(client->deposit_zen(10)), std::unexpected(NpcError{NpcError::NoShopOpen}));
  EXPECT_TRUE(world.finished());
}

// The order is forced by the script: the move request, then the closing message, then the
// confirmation. The item has left the inventory and there is no warehouse list to add it to, so it
// appears in neither.
TEST(WarehouseMoves, AConfirmedMoveIntoAWindowClosedMeanwhileLeavesTheItemNowhere) {
  auto steps = warehouse_opening(KEEPER, {{3, RING}}, 0, 50'000);
  steps.push_back(expect(item_move(0, 20, BOOTS.bytes(), 2, 5)));
  // Tells the test that the move has been received, so that the window is closed while the move is
  // still unconfirmed.
  steps.push_back(reached("moving"));
  steps.push_back(expect(close_warehouse()));
  steps.push_back(send(item_move_result(2, 5)));
  ItemsWorld world{warehouse_setup(), std::move(steps)};
  auto& client = world.client();
  ASSERT_TRUE(client.call(client->open_warehouse(KEEPER)).has_value());

  // Runs on its own thread because the call returns only once the confirmation arrives, and that
  // comes after the closing below.
  auto stored = std::async(std::launch::async, [&] { return client.call(client->store_in_warehouse(20, 5)); });
  // Without this wait the closing message could overtake the move, and the script would fail at
  // its first step.
  ASSERT_TRUE(world.server().wait_reached("moving"));
  EXPECT_TRUE(client.call(client->close_warehouse()).has_value());
  // The closed window does not turn the confirmed move into a failure.
  EXPECT_TRUE(stored.get().has_value());

  const auto snapshot = client->build_snapshot();
  EXPECT_FALSE(snapshot->inventory.contains(20)) << "the server holds the item now";
  EXPECT_FALSE(snapshot->warehouse.has_value());
  EXPECT_TRUE(world.finished());
}

// The confirmation decides, not the request. Places in the messages are 0 for the inventory and 2
// for the warehouse; the ring goes from 2,3 to 0,25.
TEST(WarehouseMoves, TakesOutByTheConfirmationAndRefusesOneForAnotherPlace) {
  auto steps = warehouse_opening(KEEPER, {{3, RING}, {4, BOOTS}}, 0, 50'000);
  steps.push_back(expect(item_move(2, 3, RING.bytes(), 0, 25)));
  steps.push_back(send(item_move_result(0, 25)));
  steps.push_back(expect(item_move(2, 4, BOOTS.bytes(), 2, 9)));
  // Names slot 8 where the request asked for slot 9, which makes it no confirmation of that move.
  steps.push_back(send(item_move_result(2, 8)));
  ItemsWorld world{warehouse_setup(), std::move(steps)};
  auto& client = world.client();
  ASSERT_TRUE(client.call(client->open_warehouse(KEEPER)).has_value());

  // The warehouse has items in slots 3 and 4, so slot 7 is answered without a message.
  EXPECT_EQ(client.call(client->move_item_to_inventory(7, 25)),
            std::unexpected(MoveItemError{MoveItemError::NothingInSlot}));
  EXPECT_TRUE(client.call(client->move_item_to_inventory(3, 25)).has_value());
  auto snapshot = client->build_snapshot();
  EXPECT_EQ(snapshot->inventory.at(25), RING.record(25));
  // The ring has left the list and the boots keep their slot.
  EXPECT_EQ(snapshot->warehouse->items, (client::ItemList{BOOTS.record(4)}));

  // The boots are recorded neither in the requested slot 9 nor in the slot 8 the server named.
  EXPECT_EQ(client.call(client->move_item_in_warehouse(4, 9)), std::unexpected(MoveItemError{MoveItemError::Refused}));
  snapshot = client->build_snapshot();
  EXPECT_EQ(snapshot->warehouse->items, (client::ItemList{BOOTS.record(4)})) << "a refused move changes nothing";
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
