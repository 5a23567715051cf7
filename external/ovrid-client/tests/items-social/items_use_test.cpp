// Using items and spending stat points end to end: which server message answers which use, and
// the points confirmed only for the stat asked for.

#include <gtest/gtest.h>

#include "items_world.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using client::AddPointError;
using client::UseItemError;

// Each test builds a world from a starting inventory and a server script, then makes the client
// calls that the script expects in the same order. Calls that the client refuses by itself have no
// script step. The returned value is checked along with the inventory in the snapshot.
const ItemSpec POTION{.group = 14, .index = 3, .durability = 4};
const ItemSpec JEWEL{.group = 14, .index = 13};
const ItemSpec SWORD{.group = 0, .index = 5, .level = 3};

TEST(UseItem, AnsweredByDurabilityRemovalOrRefusal) {
  // A durability change answers with the new value, and a removal of the used slot answers with 0
  // for a plain use. A removal naming slot 255 means refusal, so the jewel stays and can be tried
  // again.
  ItemsWorld world{{.inventory = {{20, POTION}, {21, JEWEL}, {22, SWORD}}},
                   {expect(use_item(20)), send(durability_changed(20, 3)),
                    expect(use_item(20)), send(item_removed(20)),
                    expect(use_item(21)), send(item_removed(255)),
                    expect(use_item(21, 22)), send(item_removed(255)),
                    expect(use_item(21, 22)), send(item_removed(21))}};
  auto& client = world.client();

  EXPECT_EQ(client.call(client->use_item(20)), std::uint8_t{3});
  EXPECT_EQ(client->build_snapshot()->inventory.at(20).durability, 3);
  EXPECT_EQ(client.call(client->use_item(20)), std::uint8_t{0}) << "used up";
  EXPECT_FALSE(client->build_snapshot()->inventory.contains(20));
  EXPECT_EQ(client.call(client->use_item(20)), std::unexpected(UseItemError{UseItemError::NothingInSlot}));

  EXPECT_EQ(client.call(client->use_item(21)), std::unexpected(UseItemError{UseItemError::Refused}));
  EXPECT_EQ(client.call(client->use_item_on(21, 22)), std::unexpected(UseItemError{UseItemError::Refused}));
  EXPECT_TRUE(client->build_snapshot()->inventory.contains(21)) << "slot 255 removes nothing";

  // The sword cannot serve as the source, and that is reported with the same error as an empty
  // target slot on the next line.
  EXPECT_EQ(client.call(client->use_item_on(22, 22)), std::unexpected(UseItemError{UseItemError::NothingInSlot}));
  EXPECT_EQ(client.call(client->use_item_on(21, 30)), std::unexpected(UseItemError{UseItemError::NothingInSlot}));
  EXPECT_EQ(client.call(client->use_item_on(21, 22)), SWORD.record(22)) << "the item now in the target slot";
  EXPECT_FALSE(client->build_snapshot()->inventory.contains(21));
  EXPECT_TRUE(world.finished());
}

TEST(AddPoint, ConfirmedOnlyByItsOwnStat) {
  ItemsWorld world{{.inventory = {{20, POTION}}},
                   {expect(add_point(1)), send(point_added(0, 51)), send(point_added(1, 61))}};
  auto& client = world.client();
  EXPECT_EQ(client.call(client->add_point(proto::msg::Stat::Agility)), std::uint16_t{61});
  EXPECT_TRUE(world.finished());
}

TEST(AddPoint, NeedsUnspentPoints) {
  ItemsSetup setup{.inventory = {{20, POTION}}};
  // The points must be zero before the world is built from this setup. The script is empty, as the
  // client refuses without asking the server.
  setup.start.figures.free_points = 0;
  ItemsWorld world{setup, {}};
  auto& client = world.client();
  EXPECT_EQ(client.call(client->add_point(proto::msg::Stat::Strength)), std::unexpected(AddPointError{AddPointError::NoPoints}));
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
