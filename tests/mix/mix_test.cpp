// Mix recipes, rates and costs, the trainer's revive, the gem box, the merle's repair and the
// per-frame verdict.

#include <gtest/gtest.h>

#include "items/item_maker.hpp"
#include "items/item_values.hpp"
#include "mix/evaluate.hpp"

namespace ovrid_gui::mix {
namespace {

using items::test::ItemSpec;
using items::test::make_item;

const ItemSpec chaos{.group = 12, .index = 15};
const ItemSpec bless{.group = 14, .index = 13};
const ItemSpec soul{.group = 14, .index = 14};

// Builds the contents of a mix box in the order given; the order matters only to tests that vary
// it.
std::vector<ItemRecord> box(std::initializer_list<ItemSpec> specs) {
  std::vector<ItemRecord> items;
  for (const ItemSpec& spec : specs) items.push_back(make_item(spec));
  return items;
}

// A weapon of the given level, used as the item to upgrade: sword(9) with the right jewels becomes
// +10.
ItemSpec sword(std::uint8_t level, bool luck = false) { return {.group = 0, .index = 3, .level = level, .luck = luck}; }

// One box and the match it should give. Rows without a match leave the rate, number and name at
// their defaults, which are not compared, and have no cost.
struct RecipeCase {
  const char* name;
  std::vector<ItemRecord> items;
  MixStatus status;
  std::uint32_t rate = 0;
  std::uint8_t mix_number = 0;
  std::optional<std::uint32_t> cost;
  const char* result = "";
};

TEST(MixRecipes, MatchRateCostAndName) {
  const items::ItemValueTable& values = items::built_in_item_values();
  const ItemSpec wing_item{.group = 12, .index = 1, .level = 9, .option = 1, .luck = true};
  const ItemSpec plus5_weapon{.group = 0, .index = 5, .level = 5, .option = 1};
  const ItemSpec excellent_armour{.group = 8, .index = 3, .level = 4, .excellent = 1};
  const ItemSpec plain_armour{.group = 8, .index = 3, .level = 4};
  const std::vector<ItemRecord> first_wings_box =
      box({{.group = 4, .index = 6, .level = 4, .option = 1}, chaos, plus5_weapon, plus5_weapon});
  // Computed and not written as a number, since it follows from the item values. The row below
  // expects this rate and a cost of 10,000 for each point of it.
  const auto wings_rate = *items::ItemValueTable::box_rate(values, first_wings_box);

  // Luck adds 25 points, as in 50 to 75 and 45 to 70. Jewels must come in the exact count: one
  // bless too many or a second chaos spoils +10. Paired parts must share a level, so cloak parts
  // of +3 and +4 do not match. An item that fits no rule, such as the apple or the plain armour,
  // rejects the whole box, while the excellent armour is allowed and leaves the rate at 59.
  const RecipeCase cases[] = {
      {"+9 item to +10", box({sword(9), chaos, bless, soul}), MixStatus::Matched, 50, 3, 2'000'000, "+10 物品"},
      {"with luck", box({sword(9, true), chaos, bless, soul}), MixStatus::Matched, 75, 3, 2'000'000, "+10 物品"},
      {"in another order", box({soul, bless, chaos, sword(9)}), MixStatus::Matched, 50, 3, 2'000'000, "+10 物品"},
      {"two bless for +10", box({sword(9), chaos, bless, bless, soul}), MixStatus::NoMatch, 0, 0, std::nullopt, ""},
      {"two chaos", box({sword(9), chaos, chaos, bless, soul}), MixStatus::NoMatch, 0, 0, std::nullopt, ""},
      {"+10 item to +11", box({sword(10), chaos, bless, bless, soul, soul}), MixStatus::Matched, 45, 4, 4'000'000,
       "+11 物品"},
      {"+11 with luck", box({sword(10, true), chaos, bless, bless, soul, soul}), MixStatus::Matched, 70, 4, 4'000'000,
       "+11 物品"},
      {"+12 to +13", box({sword(12), chaos, bless, bless, bless, bless, soul, soul, soul, soul}), MixStatus::Matched, 45,
       23, 16'000'000, "+13 物品"},
      {"first wings of the bow", first_wings_box, MixStatus::Matched, wings_rate, 11, wings_rate * 10'000, "1代翅膀"},
      {"second wings", box({wing_item, {.group = 13, .index = 14}, chaos}), MixStatus::Matched, 59, 7, 5'000'000,
       "2代翅膀"},
      {"second wings with excellent armour", box({wing_item, {.group = 13, .index = 14}, chaos, excellent_armour}),
       MixStatus::Matched, 59, 7, 5'000'000, "2代翅膀"},
      {"plain armour fits no second-wings rule", box({wing_item, {.group = 13, .index = 14}, chaos, plain_armour}),
       MixStatus::NoMatch, 0, 0, std::nullopt, ""},
      {"cloak +3", box({{.group = 13, .index = 16, .level = 3}, {.group = 13, .index = 17, .level = 3}, chaos}),
       MixStatus::Matched, 80, 8, 150'000, "透明披风 +3"},
      {"cloak of two levels", box({{.group = 13, .index = 16, .level = 3}, {.group = 13, .index = 17, .level = 4}, chaos}),
       MixStatus::NoMatch, 0, 0, std::nullopt, ""},
      {"trial pass +6", box({{.group = 14, .index = 17, .level = 6}, {.group = 14, .index = 18, .level = 6}, chaos}),
       MixStatus::Matched, 80, 2, 1'600'000, "试炼广场通行证 +6"},
      {"chaos weapon", box({plus5_weapon, chaos}), MixStatus::Matched,
       *items::ItemValueTable::box_rate(values, box({plus5_weapon, chaos})), 1, 300'000, "赛伦武器"},
      {"an apple spoils any box", box({sword(9), chaos, bless, soul, {.group = 14, .index = 0}}), MixStatus::NoMatch, 0, 0, std::nullopt, ""},
      {"empty box", {}, MixStatus::NoMatch, 0, 0, std::nullopt, ""},
  };
  for (const RecipeCase& c : cases) {
    const MixMatch match = match_recipe(c.items, values);
    EXPECT_EQ(match.status, c.status) << c.name;
    EXPECT_EQ(mix_cost(match), c.cost) << c.name;
    // The cost was checked just above because it must be absent for a failed match; the other
    // fields have no meaning then.
    if (c.status == MixStatus::NoMatch) continue;
    EXPECT_EQ(match.rate, c.rate) << c.name;
    EXPECT_EQ(match.mix_number, c.mix_number) << c.name;
    EXPECT_EQ(result_name(match.formula, match.result_level), c.result) << c.name;
  }
  // A rate of zero would let the first-wings row pass with a cost of zero and prove nothing.
  EXPECT_GT(wings_rate, 0U);
  // Adding or removing a recipe has to change this count as well.
  EXPECT_EQ(build_recipes().size(), 22U);
}

TEST(MixRecipes, ValueRatedRecipesWithoutAValueTable) {
  // An empty table makes the value-based rates unknown, but the recipe is still recognised. Chaos
  // weapons keep their flat price of 300,000; first wings are charged by rate, so their cost is
  // unknown too. The +10 mix has a fixed rate and needs no table.
  const items::ItemValueTable empty;
  const MixMatch chaos_weapon = match_recipe(box({{.group = 0, .index = 5, .level = 5, .option = 1}, chaos}), empty);
  EXPECT_EQ(chaos_weapon.status, MixStatus::NoValueTable);
  EXPECT_EQ(chaos_weapon.rate, 0U);
  EXPECT_EQ(mix_cost(chaos_weapon), 300'000U);
  const MixMatch wings = match_recipe(box({{.group = 4, .index = 6, .level = 4, .option = 1}, chaos}), empty);
  EXPECT_EQ(wings.status, MixStatus::NoValueTable);
  EXPECT_EQ(mix_cost(wings), std::nullopt);
  EXPECT_EQ(match_recipe(box({sword(9), chaos, bless, soul}), empty).status, MixStatus::Matched);
}

TEST(MixRecipes, EachItemCountsForTheFirstRuleItFitsAndCountersStopAt255) {
  // The first rule covers codes 0 to 7167 and the second only code 0. Both items fit the first
  // rule and are counted there, which leaves the second rule without an item, so the recipe fails.
  const MixRecipe greedy{{MixRule{.code_from = 0, .code_to = 7167}, MixRule{.code_from = 0, .code_to = 0}}, 4, 1, 9};
  EXPECT_EQ(match_recipe(box({sword(0), {.group = 0, .index = 0}}), {}, std::span(&greedy, 1)).status,
            MixStatus::NoMatch);
  // Asks for exactly 255. The 300 swords are counted up to 255 and stay there; an 8-bit counter
  // that wrapped would end at 44 and miss.
  const MixRecipe many{{MixRule{.code_from = 0, .code_to = 7167, .count_from = 255, .count_to = 255}}, 4, 1, 9};
  std::vector<ItemRecord> items(300, make_item(sword(0)));
  EXPECT_EQ(match_recipe(items, {}, std::span(&many, 1)).status, MixStatus::Matched);
  // A recipe without rules must not match, or an empty box would satisfy it.
  const MixRecipe none{{}, 4, 1, 9};
  EXPECT_EQ(match_recipe({}, {}, std::span(&none, 1)).status, MixStatus::NoMatch);
}

TEST(MixCosts, ByFormulaAndLevel) {
  // Builds a match by hand at a rate of 50, so a formula and level can be priced without finding a
  // box for them.
  const auto cost = [](std::uint8_t formula, std::uint8_t level) {
    return mix_cost({MixStatus::Matched, 50, formula, level, 0});
  };
  EXPECT_EQ(cost(3, 12), 8'000'000U);
  // A level outside the formula's price list gives no cost rather than the nearest one; the same
  // holds for the other two nullopt checks on formulas 4 and 5.
  EXPECT_EQ(cost(3, 14), std::nullopt);
  EXPECT_EQ(cost(4, 1), 100'000U);
  EXPECT_EQ(cost(4, 7), std::nullopt);
  EXPECT_EQ(cost(5, 7), 850'000U);
  EXPECT_EQ(cost(5, 0), std::nullopt);
  // Equals 50 points of rate at 10,000 each, the same price per point as the first wings above.
  EXPECT_EQ(cost(1, 0), 500'000U);
  // A default match stands for no match, so it has no price.
  EXPECT_EQ(mix_cost({}), std::nullopt);
  EXPECT_EQ(result_name(9, 0), "赛伦武器");
}

// The result is the kind of revival, and 0 is a valid kind, so failure needs the separate value
// NO_REVIVE. The level 1 soul takes two bless and two soul, the level 0 soul five of each. Both
// souls together, a second chaos or a missing creation give no combination.
TEST(PetRevive, Combinations) {
  const ItemSpec creation{.group = 14, .index = 22};
  const ItemSpec soul0{.group = 13, .index = 31};
  const ItemSpec soul1{.group = 13, .index = 31, .level = 1};
  EXPECT_EQ(revive_combination(box({chaos, creation, soul1, bless, bless, soul, soul})), 1);
  EXPECT_EQ(revive_combination(box({chaos, creation, soul0, bless, bless, bless, bless, bless, soul, soul, soul, soul,
                                    soul})),
            0);
  EXPECT_EQ(revive_combination(box({chaos, creation, soul1, soul0, bless, bless, soul, soul})), NO_REVIVE);
  EXPECT_EQ(revive_combination(box({chaos, chaos, creation, soul1, bless, bless, soul, soul})), NO_REVIVE);
  EXPECT_EQ(revive_combination(box({chaos, soul1, bless, bless, soul, soul})), NO_REVIVE);
  EXPECT_EQ(revive_combination({}), NO_REVIVE);
  EXPECT_EQ(revive_cost(0), 5'000'000U);
  EXPECT_EQ(revive_cost(1), 1'000'000U);
  EXPECT_EQ(revive_cost(NO_REVIVE), std::nullopt);
}

TEST(GemBox, OneAcceptableItem) {
  const auto& harmony = harmony_tables_init();
  // Stops early if the harmony table did not load, since the restore cost below is looked up in
  // it.
  ASSERT_FALSE(harmony.options.empty());
  const ItemSpec gem{.group = 14, .index = 41};
  const ItemSpec plus4{.group = 0, .index = 3, .level = 4};
  const ItemSpec with_option{.group = 7, .index = 3, .level = 6, .harmony = 0x13};
  // The first argument selects the use. Use 0 takes a single gem, free of charge; use 1 takes an
  // item without a harmony option, where level 4 passes and level 3 does not; use 2 takes an item
  // that already has one.
  EXPECT_EQ(gem_box(0, box({gem}), harmony), (GemBox{true, 0}));
  EXPECT_FALSE(gem_box(0, box({gem, gem}), harmony).acceptable);
  EXPECT_TRUE(gem_box(1, box({plus4}), harmony).acceptable);
  EXPECT_FALSE(gem_box(1, box({{.group = 0, .index = 3, .level = 3}}), harmony).acceptable);
  EXPECT_FALSE(gem_box(1, box({with_option}), harmony).acceptable);
  EXPECT_FALSE(gem_box(1, box({{.group = 12, .index = 3, .level = 9}}), harmony).acceptable);
  const GemBox restore = gem_box(2, box({with_option}), harmony);
  EXPECT_TRUE(restore.acceptable);
  // The cost must agree with the table for this very item, and the next check rules out that both
  // are simply zero.
  EXPECT_EQ(restore.zen_needed, ovrid_client::data::harmony_option_cost(harmony, make_item(with_option)));
  EXPECT_GT(restore.zen_needed, 0U);
  EXPECT_FALSE(gem_box(2, box({plus4}), harmony).acceptable);
  EXPECT_FALSE(gem_box(2, {}, harmony).acceptable);
}

// A snapshot with the merle in inventory slot 1 and its life stored as durability. Passing nullopt
// for the level leaves out the pet entry, as when the level is not known yet.
ovrid_client::client::ClientState with_merle(std::uint8_t life, std::optional<std::uint8_t> level) {
  ovrid_client::client::ClientState snapshot;
  snapshot.inventory[1] = make_item({.group = 13, .index = 5, .durability = life, .slot = 1});
  if (level) snapshot.pet_info[{0, 1}] = ovrid_client::world::PetEntry{{}, *level};
  return snapshot;
}

TEST(MerleRestore, CostByLifeAndLevel) {
  EXPECT_EQ(merle_restore_cost(ovrid_client::client::ClientState{}), std::nullopt);
  // Full life costs nothing, but the result is still present, unlike the case of no merle at all.
  EXPECT_EQ(merle_restore_cost(with_merle(255, 5)), (MerleRestore{0, 255, true, 5}));
  // An unknown level is priced like level 1, and the flag tells the two apart.
  EXPECT_EQ(merle_restore_cost(with_merle(0, std::nullopt)), (MerleRestore{132'800, 0, false, 0}));
  EXPECT_EQ(merle_restore_cost(with_merle(0, 1)), (MerleRestore{132'800, 0, true, 1}));
  // Life 128 at level 16: (1 - 128/255) × 3 × 16,000,000^0.75 + 1 = 377,986.2.
  EXPECT_EQ(merle_restore_cost(with_merle(128, 16))->cost, 377'900U);
  // Moves the merle from slot 1 to slot 0, copying it before the erase. The record itself is
  // unchanged, so it is the inventory key that decides, and only slot 1 counts.
  ovrid_client::client::ClientState right_hand = with_merle(0, 1);
  right_hand.inventory[0] = right_hand.inventory[1];
  right_hand.inventory.erase(1);
  EXPECT_EQ(merle_restore_cost(right_hand), std::nullopt);
}

TEST(MixState, ButtonsAndTradeConfirm) {
  const ovrid_client::client::ClientState snapshot = with_merle(200, 3);
  const std::vector<ItemRecord> goblin = box({sword(9), chaos, bless, soul});
  MixInputs inputs;
  inputs.goblin_box = goblin;
  // Exactly the cost of the +10 mix, so the button is ready; one zen less, further down, makes it
  // impossible.
  inputs.zen = 2'000'000;
  const items::ItemValueTable& values = items::built_in_item_values();

  MixState state = evaluate(snapshot, inputs, values);
  EXPECT_EQ(state.goblin_button, ButtonState::Ready);
  EXPECT_EQ(state.goblin_cost, 2'000'000U);
  EXPECT_EQ(state.revive_button, ButtonState::NotPossible);
  EXPECT_EQ(state.gem_button, ButtonState::NotPossible);
  ASSERT_TRUE(state.merle);
  EXPECT_EQ(state.merle->level, 3);
  EXPECT_FALSE(state.trade_confirm);

  inputs.zen = 1'999'999;
  EXPECT_EQ(evaluate(snapshot, inputs, values).goblin_button, ButtonState::NotPossible);
  inputs.zen = 2'000'000;
  // From here the inputs pile up without being reset, which shows their rank: an item in hand
  // blocks the mix, a shown outcome overrides that with Done, and a waiting request overrides both
  // with Working.
  inputs.holding = true;
  EXPECT_EQ(evaluate(snapshot, inputs, values).goblin_button, ButtonState::NotPossible);
  inputs.outcome_shown = true;
  EXPECT_EQ(evaluate(snapshot, inputs, values).goblin_button, ButtonState::Done);
  inputs.request_waiting = true;
  EXPECT_EQ(evaluate(snapshot, inputs, values).goblin_button, ButtonState::Working);

  // The trade may be confirmed once the follow-up finds it settled, and withdrawn at any time.
  MixInputs trade;
  EXPECT_FALSE(evaluate(snapshot, trade, values).trade_confirm) << "no trade open";
  trade.trade_open = true;
  EXPECT_FALSE(evaluate(snapshot, trade, values).trade_confirm);
  trade.trade_settled = true;
  EXPECT_TRUE(evaluate(snapshot, trade, values).trade_confirm);
  // Settled is taken back before the own confirmation is set, so the result rests on the
  // confirmation alone.
  trade.trade_settled = false;
  trade.own_trade_confirmed = true;
  EXPECT_TRUE(evaluate(snapshot, trade, values).trade_confirm);
}

TEST(MixState, GemRestoreNeedsItsZen) {
  const auto& harmony = harmony_tables_init();
  const std::vector<ItemRecord> restore = box({{.group = 7, .index = 3, .level = 6, .harmony = 0x13}});
  // Taken from the same table that evaluate works with, so the test holds whatever the amount is.
  // It must be above zero, as the gem box test checks for this item, or needed - 1 would wrap to a
  // huge sum and look affordable.
  const std::uint32_t needed = ovrid_client::data::harmony_option_cost(harmony, restore.front());
  MixInputs inputs;
  inputs.gem_box = restore;
  // Kind 2 is the use that restores an item, the only one of the three tested here that asks for
  // zen.
  inputs.gem_kind = 2;
  inputs.zen = needed;
  const ovrid_client::client::ClientState snapshot;
  EXPECT_EQ(evaluate(snapshot, inputs, items::built_in_item_values()).gem_button, ButtonState::Ready);
  inputs.zen = needed - 1;
  EXPECT_EQ(evaluate(snapshot, inputs, items::built_in_item_values()).gem_button, ButtonState::NotPossible);
}

}  // namespace
}  // namespace ovrid_gui::mix
