#pragma once
// Rules of the floating windows the game screen asks its questions in, kept apart from their
// bodies: the limits of the warehouse money window.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovrid_gui::world::prompts {

struct WarehouseAmountLimits {
  std::uint32_t available = 0;  // the zen on hand or in the warehouse
  std::uint32_t maximum = 0;
  std::string_view heading;  // "存钱" or "取钱"
  std::string_view source;   // where the money comes from: "身上" or "仓库"
  friend bool operator==(const WarehouseAmountLimits&, const WarehouseAmountLimits&) = default;
};
// `warehouse_zen` is none while the snapshot has no warehouse.
[[nodiscard]] WarehouseAmountLimits warehouse_amount_limits(bool deposit, std::uint32_t zen,
                                                            std::optional<std::uint32_t> warehouse_zen);

}  // namespace ovrid_gui::world::prompts
