/*
 * Holds the recipe table and finds the first recipe that a box of items fits. Small helpers build
 * each rule by narrowing a default one, and the table is built once and then shared. Matching
 * gives every item to the first rule it fits, checks the counts, and picks the success rate by the
 * recipe's formula number. That formula and the result level travel on in the match, and the cost
 * and the name are worked out from them. The order of recipes, and of rules within a recipe,
 * therefore decides the outcome.
 */
#include "mix/recipes.hpp"

#include <algorithm>
#include <array>
#include <mutex>

#include "items/item_bytes.hpp"

namespace ovrid_gui::mix {

namespace {

// Gives each group its own block of 512 numbers, so a range of codes can span whole groups:
// (12,15) becomes 6159, and group 13 ends at 7167.
constexpr std::uint16_t code_number(std::uint8_t group, std::uint16_t index) {
  return static_cast<std::uint16_t>(group * 512 + index);
}

constexpr std::uint16_t CHAOS = code_number(12, 15);
constexpr std::uint16_t BLESS = code_number(14, 13);
constexpr std::uint16_t SOUL = code_number(14, 14);

MixRule one_of(std::uint16_t code) { return {.code_from = code, .code_to = code}; }

// Makes a rule optional: zero items satisfy it, and 255 is also where the counter stops, so there
// is no upper limit.
MixRule any_count(MixRule rule) {
  rule.count_from = 0;
  rule.count_to = 255;
  return rule;
}

MixRule count(MixRule rule, std::uint8_t from, std::uint8_t to) {
  rule.count_from = from;
  rule.count_to = to;
  return rule;
}

MixRule at_level(MixRule rule, std::uint8_t from, std::uint8_t to) {
  rule.level_from = from;
  rule.level_to = to;
  return rule;
}

// Option values go in steps of 4, so 4 asks for at least option level 1.
MixRule with_option(MixRule rule) {
  rule.option_from = 4;
  return rule;
}

// Any item of groups 0 to 13 (the +10 to +13 recipes) or 0 to 11 (weapons and armour).
MixRule any_item_up_to(std::uint8_t last_group) { return {.code_from = 0, .code_to = code_number(last_group, 511)}; }

// The main item comes first because rule 0 names the item whose luck sets the rate. CHAOS also
// lies within groups 0 to 13, so it is the exact level that keeps a level 0 CHAOS off that rule.
// Called with (9, 1, 3) it takes one level 9 item, one CHAOS, one BLESS and one SOUL, for a +10
// result.
MixRecipe plus_level(std::uint8_t level, std::uint8_t jewels, std::uint8_t mix_number) {
  return {{at_level(any_item_up_to(13), level, level), one_of(CHAOS), count(one_of(BLESS), jewels, jewels),
           count(one_of(SOUL), jewels, jewels)},
          3, static_cast<std::uint8_t>(level + 1), mix_number};
}

// The main weapon's rule must stand before the general one, which would accept it too. A second
// such weapon of level 4 or more with an option also lands on rule 0 and breaks its count of one.
MixRecipe first_wings(std::uint16_t main_code) {
  return {{with_option(at_level(one_of(main_code), 4, 255)), count(one_of(CHAOS), 1, 255), any_count(one_of(SOUL)),
           any_count(one_of(BLESS)), any_count(with_option(at_level(any_item_up_to(11), 4, 255)))},
          1, 0, 11};
}

std::vector<MixRecipe> recipe_table() {
  std::vector<MixRecipe> recipes{
      plus_level(9, 1, 3), plus_level(10, 2, 4), plus_level(11, 3, 22), plus_level(12, 4, 23),
      first_wings(code_number(2, 6)), first_wings(code_number(4, 6)), first_wings(code_number(5, 7)),
  };
  MixRule excellent_items = any_count(at_level(any_item_up_to(11), 4, 255));
  excellent_items.excellent_only = true;
  recipes.push_back({{{.code_from = code_number(12, 0), .code_to = code_number(12, 2)},
                      at_level(one_of(code_number(13, 14)), 0, 0), one_of(CHAOS), excellent_items},
                     2, 0, 7});
  // Both ingredients must share the level, hence one recipe per level; a level 3 paired with a
  // level 4 fits none of them.
  for (std::uint8_t level = 1; level <= 7; ++level) {
    recipes.push_back({{at_level(one_of(code_number(13, 16)), level, level),
                        at_level(one_of(code_number(13, 17)), level, level), one_of(CHAOS)},
                       5, level, 8});
  }
  for (std::uint8_t level = 1; level <= 6; ++level) {
    recipes.push_back({{at_level(one_of(code_number(14, 17)), level, level),
                        at_level(one_of(code_number(14, 18)), level, level), one_of(CHAOS)},
                       4, level, 2});
  }
  // Must stay last: whatever fits a first_wings recipe fits this one as well, and would be taken
  // as formula 0 if this were tried earlier.
  recipes.push_back({{count(with_option(at_level(any_item_up_to(11), 4, 255)), 1, 255), count(one_of(CHAOS), 1, 255),
                      any_count(one_of(SOUL)), any_count(one_of(BLESS))},
                     0, 0, 1});
  return recipes;
}

bool fits(const MixRule& rule, const ItemRecord& item) {
  const std::uint16_t code = code_number(item.group, item.index);
  const std::uint8_t option = static_cast<std::uint8_t>(4 * items::option_level(item));
  return code >= rule.code_from && code <= rule.code_to && item.level >= rule.level_from &&
         item.level <= rule.level_to && option >= rule.option_from && option <= rule.option_to &&
         (!rule.excellent_only || items::is_excellent(item));
}

std::uint32_t plus_level_rate(std::uint8_t result_level, bool luck) {
  if (result_level == 10) return luck ? 75 : 50;
  return luck ? 70 : 45;
}

// Level 8 gives 40; luck makes it 45, and option level 2 adds 8 for 53. The sum is capped at 75.
std::uint32_t second_wings_rate(const ItemRecord& main) {
  std::uint32_t rate = 0;
  if (main.level < 6) {
    rate = 10;
  } else if (main.level <= 10) {
    rate = 20 + (main.level - 6U) * 10;
  } else {
    rate = 70;
  }
  if (items::has_luck(main)) rate += 5;
  rate += 4U * items::option_level(main);
  return std::min<std::uint32_t>(rate, 75);
}

constexpr std::array<std::uint32_t, 6> TRIAL_PASS_COSTS{100'000, 200'000, 400'000, 700'000, 1'100'000, 1'600'000};
constexpr std::array<std::uint32_t, 7> CLOAK_COSTS{50'000, 100'000, 150'000, 250'000, 400'000, 600'000, 850'000};

template <std::size_t N>
std::optional<std::uint32_t> cost_of_level(const std::array<std::uint32_t, N>& costs, std::uint8_t level) {
  // Levels count from 1, so level 0 must be turned away before the subtraction below.
  if (level < 1 || level > N) return std::nullopt;
  return costs[level - 1];
}

}  // namespace

const std::vector<MixRecipe>& build_recipes() {
  static std::once_flag once;
  static std::vector<MixRecipe> recipes;
  std::call_once(once, [] { recipes = recipe_table(); });
  return recipes;
}

MixMatch match_recipe(std::span<const ItemRecord> items, const items::ItemValueTable& values) {
  return match_recipe(items, values, build_recipes());
}

MixMatch match_recipe(std::span<const ItemRecord> items, const items::ItemValueTable& values,
                      std::span<const MixRecipe> recipes) {
  for (const MixRecipe& recipe : recipes) {
    if (recipe.rules.empty()) continue;
    // Counts and main item start afresh for each recipe, so a failed attempt leaves nothing behind
    // for the next.
    std::vector<std::uint8_t> counts(recipe.rules.size(), 0);
    const ItemRecord* main = nullptr;
    bool all_fit = true;
    for (const ItemRecord& item : items) {
      const auto rule = std::ranges::find_if(recipe.rules, [&](const MixRule& r) { return fits(r, item); });
      // A single item that no rule takes rules out the whole recipe; extras are not tolerated.
      if (rule == recipe.rules.end()) {
        all_fit = false;
        break;
      }
      const auto at = static_cast<std::size_t>(rule - recipe.rules.begin());
      // Stops at 255 rather than wrapping to 0, which would make a full count look like a missing
      // ingredient.
      if (counts[at] < 255) ++counts[at];
      if (at == 0 && main == nullptr) main = &item;
    }
    // An empty box has no main item, so it passes every recipe by and ends as NoMatch.
    if (!all_fit || main == nullptr) continue;
    bool counted = true;
    for (std::size_t r = 0; r < recipe.rules.size(); ++r) {
      counted = counted && counts[r] >= recipe.rules[r].count_from && counts[r] <= recipe.rules[r].count_to;
    }
    if (!counted) continue;

    MixMatch match{MixStatus::Matched, 0, recipe.formula, recipe.result_level, recipe.mix_number};
    switch (recipe.formula) {
      case 3: match.rate = plus_level_rate(recipe.result_level, items::has_luck(*main)); break;
      case 2: match.rate = second_wings_rate(*main); break;
      case 4:
      case 5: match.rate = 80; break;
      default: {
        // Formulas 0 and 1 depend on the value of the whole box, not on the main item alone.
        const auto rate = items::ItemValueTable::box_rate(values, items);
        if (rate) {
          match.rate = *rate;
        } else {
          // The recipe still counts as found, with rate 0, so callers can tell an unknown rate
          // from a box that makes nothing.
          match.status = MixStatus::NoValueTable;
        }
      }
    }
    return match;
  }
  return {};
}

std::optional<std::uint32_t> mix_cost(const MixMatch& match) {
  if (match.status == MixStatus::NoMatch) return std::nullopt;
  switch (match.formula) {
    case 0: return 300'000;
    case 1:
      if (match.status == MixStatus::NoValueTable) return std::nullopt;
      // Ten thousand zen per percent: a rate of 45 costs 450,000.
      return match.rate * 10'000;
    case 2: return 5'000'000;
    case 3:
      // Keeps the shift within 0 to 3, so the price doubles per level from 2,000,000 at +10 to
      // 16,000,000 at +13.
      if (match.result_level < 10 || match.result_level > 13) return std::nullopt;
      return 2'000'000U << (match.result_level - 10);
    case 4: return cost_of_level(TRIAL_PASS_COSTS, match.result_level);
    case 5: return cost_of_level(CLOAK_COSTS, match.result_level);
    default: return std::nullopt;
  }
}

std::string result_name(std::uint8_t formula, std::uint8_t result_level) {
  const std::string level = std::to_string(result_level);
  switch (formula) {
    case 1: return "1代翅膀";
    case 2: return "2代翅膀";
    case 3: return "+" + level + " 物品";
    case 4: return "试炼广场通行证 +" + level;
    case 5: return "透明披风 +" + level;
    default: return "赛伦武器";
  }
}

}  // namespace ovrid_gui::mix
