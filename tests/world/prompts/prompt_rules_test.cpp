// The warehouse money window's limits: from the money on hand or in the warehouse, capped.

#include <gtest/gtest.h>

#include "world/prompts/prompt_rules.hpp"

namespace ovrid_gui::world::prompts {
namespace {

TEST(WarehouseAmount, LimitsComeFromTheSourceAndTheCap) {
  struct Case {
    bool deposit;
    std::uint32_t zen;
    std::optional<std::uint32_t> warehouse;
    WarehouseAmountLimits limits;
  };
  const Case cases[] = {
      {true, 150'000'000, 5, {150'000'000, 99'999'999, "存钱", "身上"}},
      {true, 1234, std::nullopt, {1234, 1234, "存钱", "身上"}},
      {false, 150'000'000, 20, {20, 20, "取钱", "仓库"}},
      {false, 10, std::nullopt, {0, 0, "取钱", "仓库"}},
      {false, 0, 100'000'000, {100'000'000, 99'999'999, "取钱", "仓库"}},
  };
  for (const Case& c : cases) EXPECT_EQ(warehouse_amount_limits(c.deposit, c.zen, c.warehouse), c.limits) << c.zen;
}

}  // namespace
}  // namespace ovrid_gui::world::prompts
