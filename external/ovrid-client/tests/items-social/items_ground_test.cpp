// Ground items end to end: new drops announced (money as the zen item the server encodes it in),
// the view kept, and items gone by their own message.

#include <gtest/gtest.h>

#include "items_world.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;

// One world starts with three items on the ground, of which two are marked as new drops, and later
// receives a message removing some of them. The test follows the items from the drop events into
// the snapshot and out again.
const ItemSpec APPLE{.group = 14, .index = 0};
const ItemSpec AXE{.group = 1, .index = 2, .level = 3};

TEST(GroundItems, AnnouncesNewDropsOnlyAndForgetsItemsGone) {
  const std::vector<GroundSpec> lying{{.id = 0x0101, .x = 131, .y = 130, .item = APPLE},
                                      {.id = 0x0102, .x = 132, .y = 130, .new_drop = true, .item = AXE},
                                      {.id = 0x0103, .x = 133, .y = 130, .new_drop = true, .money = 0x012345}};
  // Id 0x0999 is not on the ground, so it must be passed over and the view shrinks from three to
  // two, not further.
  const std::vector<ObjectId> gone{0x0101, 0x0999};
  ItemsWorld world{{.inventory = {{20, APPLE}}, .more = {ground_items_in_view(lying)}},
                   {pause_until("seen"), send(ground_items_gone(gone))}};
  auto& client = world.client();

  const auto drops = client.wait_events<client::ClientEvent::ItemDropped>(2);
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0], (client::ClientEvent::ItemDropped{AXE.record(0), 0x0102, 0, 132, 130}));
  const auto& money = drops[1].item;
  EXPECT_EQ(drops[1].ground_id, 0x0103);
  EXPECT_EQ(money.code(), (proto::msg::ItemCode{14, 15}));
  // The amount is spread over raw bytes 1, 2 and 4, skipping byte 3: 0x01, 0x23 and 0x45 join to
  // 0x012345.
  EXPECT_EQ((money.raw[1] << 16) | (money.raw[2] << 8) | money.raw[4], 0x012345);
  EXPECT_EQ(client->build_snapshot()->ground_items.size(), 3u);

  world.server().resume("seen");
  const auto left = world.wait_snapshot([](const client::ClientState& state) { return state.ground_items.size() == 2; });
  EXPECT_EQ(left->ground_items.front().id, 0x0102);
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
