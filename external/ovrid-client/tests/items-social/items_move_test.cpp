// Moving items within the inventory end to end: the worn-slot rule, one move at a time, and the
// confirmation that must name the place the move went to.

#include <future>

#include <gtest/gtest.h>

#include "items_world.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using client::MoveItemError;

const ItemSpec HELM{.group = 7, .index = 2, .level = 4};
const ItemSpec GLOVES{.group = 9, .index = 2};
const ItemSpec APPLE{.group = 14, .index = 0};

TEST(MoveInInventory, SendsBagMovesAndSettlesByTheConfirmedPlace) {
  ItemsWorld world{{.inventory = {{2, HELM}, {20, GLOVES}, {21, APPLE}}},
                   {expect(item_move(0, 21, APPLE.bytes(), 0, 20)), reached("moving"), pause_until("checked"),
                    send(item_move_result(0, 22)),
                    expect(item_move(0, 21, APPLE.bytes(), 0, 30)), send(item_move_result(0, 30))}};
  auto& client = world.client();

  EXPECT_EQ(client.call(client->move_in_inventory(21, 2)), std::unexpected(MoveItemError{MoveItemError::SlotWorn}));
  EXPECT_EQ(client.call(client->move_in_inventory(25, 26)),
            std::unexpected(MoveItemError{MoveItemError::NothingInSlot}));

  // Onto an occupied bag slot the server decides; it confirms another slot, which is a refusal.
  auto moving = std::async(std::launch::async, [&] { return client.call(client->move_in_inventory(21, 20)); });
  ASSERT_TRUE(world.server().wait_reached("moving"));
  EXPECT_EQ(client.call(client->move_in_inventory(25, 26)), std::unexpected(MoveItemError{MoveItemError::MovePending}))
      << "busy comes before the empty slot";
  world.server().resume("checked");
  EXPECT_EQ(moving.get(), std::unexpected(MoveItemError{MoveItemError::Refused}));
  EXPECT_EQ(client->build_snapshot()->inventory.at(21), APPLE.record(21)) << "a refused move changes nothing";

  EXPECT_TRUE(client.call(client->move_in_inventory(21, 30)).has_value());
  const auto snapshot = client->build_snapshot();
  EXPECT_FALSE(snapshot->inventory.contains(21));
  EXPECT_EQ(snapshot->inventory.at(30), APPLE.record(30));
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
