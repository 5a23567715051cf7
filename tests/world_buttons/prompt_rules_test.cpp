// The prompt layer's rules: one action a frame, the restart question's withdrawal and the
// warehouse money window's limits.

#include <gtest/gtest.h>

#include "world/prompts/prompt_rules.hpp"

namespace ovrid_gui::world::prompts {
namespace {

using app::UserAction;

TEST(ActionSlot, TheLastOfferWinsAndNothingKeepsTheEarlier) {
  ActionSlot slot;
  slot.offer(UserAction{app::action::TradeAnswer{true}});
  slot.offer(std::nullopt);
  EXPECT_EQ(slot.pending()->v, UserAction::Variant{app::action::TradeAnswer{true}});
  slot.offer(UserAction{app::action::Say{"/退盟"}});
  EXPECT_EQ(slot.take()->v, UserAction::Variant{app::action::Say{"/退盟"}});
  EXPECT_FALSE(slot.take());
}

TEST(RestartQuestion, ShowsOnlyWhileReadyAndIsDroppedOtherwise) {
  bool requested = true;
  EXPECT_TRUE(restart_question_due(requested, true));
  EXPECT_TRUE(requested);
  EXPECT_FALSE(restart_question_due(requested, false));
  EXPECT_FALSE(requested);
  // Once dropped it does not come back when the build becomes ready.
  EXPECT_FALSE(restart_question_due(requested, true));
}

TEST(WarehouseAmount, LimitsComeFromTheSourceAndTheCap) {
  struct Case {
    bool deposit;
    std::uint32_t zen;
    std::optional<std::uint32_t> warehouse;
    WarehouseAmountLimits limits;
  };
  const Case cases[] = {
      {true, 150'000'000, 5, {99'999'999, "存钱", "身上"}},
      {true, 1234, std::nullopt, {1234, "存钱", "身上"}},
      {false, 150'000'000, 20, {20, "取钱", "仓库"}},
      {false, 10, std::nullopt, {0, "取钱", "仓库"}},
      {false, 0, 100'000'000, {99'999'999, "取钱", "仓库"}},
  };
  for (const Case& c : cases) EXPECT_EQ(warehouse_amount_limits(c.deposit, c.zen, c.warehouse), c.limits) << c.zen;
}

}  // namespace
}  // namespace ovrid_gui::world::prompts
