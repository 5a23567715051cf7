#pragma once
// The goblin's mixing recipes: which items a recipe takes, the first recipe a box fits, its
// success rate and zen cost, and the name of what it makes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "items/item_values.hpp"

namespace ovrid_gui::mix {

using items::ItemRecord;

// All ranges inclusive. Codes are numbered group × 512 + index; an option value is 4 × the
// option level.
struct MixRule {
  std::uint16_t code_from = 0;
  std::uint16_t code_to = 0;
  std::uint8_t level_from = 0;
  std::uint8_t level_to = 255;
  std::uint8_t option_from = 0;
  std::uint8_t option_to = 255;
  std::uint8_t count_from = 1;
  std::uint8_t count_to = 1;
  bool excellent_only = false;
};

struct MixRecipe {
  std::vector<MixRule> rules;
  std::uint8_t formula = 0;
  std::uint8_t result_level = 0;
  std::uint8_t mix_number = 0;  // the number sent to the server
};

// The 22 recipes in the order they are tried, built once behind a one-time initialiser.
[[nodiscard]] const std::vector<MixRecipe>& build_recipes();

enum class MixStatus : std::uint8_t {
  NoValueTable = 0,  // a recipe matched whose rate needs the value table, which is empty
  Matched = 1,
  NoMatch = 2,
};

struct MixMatch {
  MixStatus status = MixStatus::NoMatch;
  std::uint32_t rate = 0;  // percent
  std::uint8_t formula = 0;
  std::uint8_t result_level = 0;
  std::uint8_t mix_number = 0;
  friend bool operator==(const MixMatch&, const MixMatch&) = default;
};

// Tries the recipes in order on the box's items (in box order); each item counts for the first
// rule it fits.
[[nodiscard]] MixMatch match_recipe(std::span<const ItemRecord> items, const items::ItemValueTable& values);
[[nodiscard]] MixMatch match_recipe(std::span<const ItemRecord> items, const items::ItemValueTable& values,
                                    std::span<const MixRecipe> recipes);

// The zen a matched recipe costs; none when nothing matched, the rate is unknown or the level
// has no price.
[[nodiscard]] std::optional<std::uint32_t> mix_cost(const MixMatch& match);

// What a recipe of this formula makes: "1代翅膀", "+11 物品", "透明披风 +3", ...
[[nodiscard]] std::string result_name(std::uint8_t formula, std::uint8_t result_level);

}  // namespace ovrid_gui::mix
