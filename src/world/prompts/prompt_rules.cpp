/*
 * Works out how much zen the warehouse window may move, capped at MAX_TRANSFER, and its labels.
 */
#include "world/prompts/prompt_rules.hpp"

#include <algorithm>

#include "modals/amounts.hpp"

namespace ovrid_gui::world::prompts {

WarehouseAmountLimits warehouse_amount_limits(bool deposit, std::uint32_t zen,
                                              std::optional<std::uint32_t> warehouse_zen) {
  // An unknown warehouse counts as 0, so nothing can be withdrawn.
  const std::uint32_t available = deposit ? zen : warehouse_zen.value_or(0);
  return {available, std::min(available, modals::MAX_TRANSFER), deposit ? "存钱" : "取钱", deposit ? "身上" : "仓库"};
}

}  // namespace ovrid_gui::world::prompts
