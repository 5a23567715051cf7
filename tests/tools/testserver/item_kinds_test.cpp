// The world's item kinds take the cells the client's item table gives them, so the bag the
// server fills is the bag the client draws.

#include <gtest/gtest.h>

#include "tables/client_tables.hpp"
#include "world/items.hpp"

namespace ovrid_testserver {
namespace {

TEST(ItemKinds, TakeTheClientsCellSizes) {
  const auto& attrs = *ovrid_gui::tables::built_in_client_tables().item_attrs;
  for (const ItemKind& kind : item_kinds()) {
    const ovrid_client::proto::msg::ItemCode code{kind.group, kind.index};
    ASSERT_TRUE(attrs.name(code).has_value()) << int{kind.group} << "," << int{kind.index};
    const auto size = attrs.size(code);
    EXPECT_EQ(size.width, kind.width) << *attrs.name(code);
    EXPECT_EQ(size.height, kind.height) << *attrs.name(code);
  }
}

TEST(Grids, PlaceItemsByTheirCellsAndFindTheFirstFreePlace) {
  Grid bag{8, 8, 12};
  const ItemSpec sword{.group = 0, .index = 5};  // one by three
  const ItemSpec jewel{.group = 14, .index = 13};
  EXPECT_TRUE(bag.put(12, sword));
  EXPECT_FALSE(bag.fits(20, jewel)) << "the sword's second cell";
  EXPECT_EQ(bag.free_slot(jewel), 13);
  EXPECT_FALSE(bag.fits(67, sword)) << "over the bag's last row";
  EXPECT_FALSE(bag.fits(19, ItemSpec{.group = 12, .index = 1})) << "three wide from the last column";
  EXPECT_TRUE(bag.fits(20, sword, 12)) << "moving within its own cells";
  for (std::uint8_t slot = 13; slot < 76; ++slot) (void)bag.put(slot, jewel);
  EXPECT_FALSE(bag.free_slot(jewel).has_value());
}

}  // namespace
}  // namespace ovrid_testserver
