#pragma once
// Rules of the floating windows the game screen asks its questions in, kept apart from their
// bodies: the frame's single action, the restart question's withdrawal and the limits of the
// warehouse money window.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "app/user_action.hpp"

namespace ovrid_gui::world::prompts {

// The frame's pending action: every step may offer one, a later one replaces an earlier one.
class ActionSlot {
 public:
  void offer(std::optional<app::UserAction> action) {
    if (action) pending_ = std::move(action);
  }
  [[nodiscard]] const std::optional<app::UserAction>& pending() const { return pending_; }
  [[nodiscard]] std::optional<app::UserAction> take() { return std::exchange(pending_, std::nullopt); }

 private:
  std::optional<app::UserAction> pending_;
};

// The restart question shows only while a new build is ready; asked at any other time the
// request is dropped, so it cannot pop up later on its own.
[[nodiscard]] bool restart_question_due(bool& requested, bool build_ready);

inline constexpr std::uint32_t WAREHOUSE_MOVE_LIMIT = 99'999'999;

struct WarehouseAmountLimits {
  std::uint32_t maximum = 0;
  std::string_view heading;  // "存钱" or "取钱"
  std::string_view source;   // where the money comes from: "身上" or "仓库"
  friend bool operator==(const WarehouseAmountLimits&, const WarehouseAmountLimits&) = default;
};
// `warehouse_zen` is none while the snapshot has no warehouse.
[[nodiscard]] WarehouseAmountLimits warehouse_amount_limits(bool deposit, std::uint32_t zen,
                                                            std::optional<std::uint32_t> warehouse_zen);

}  // namespace ovrid_gui::world::prompts
