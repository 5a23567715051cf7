#pragma once
// Which items the boxes and the trade offer take, and the refusal lines a drop that does not fit
// explains itself with.

#include <cstdint>
#include <optional>
#include <string_view>

#include "hand/containers.hpp"

namespace ovrid_gui::hand {

// The harmony NPC kind of an open NPC box: 0 refinery, 1 strengthening, 2 restore; 255 the
// goblin's box, which takes anything.
inline constexpr std::uint8_t GOBLIN_BOX = 255;

// The soul revive materials of the trainer's box: (13,31), (12,15) and the jewels (14,13),
// (14,14), (14,16), (14,22), (14,53).
[[nodiscard]] bool is_mix_material(std::uint8_t group, std::uint8_t index);

struct BoxRule {
  bool accepts = true;
  std::string_view refusal;  // empty when the box names no reason
};

// The NPC box (with its harmony kind) or the trainer box; any other container takes anything.
[[nodiscard]] BoxRule box_rule(ContainerKind box, std::uint8_t harmony_kind, const ItemRecord& item);

inline constexpr std::uint8_t TRADE_BOUND_LEVEL = 10;
inline constexpr std::string_view TRADE_BOUND_TEXT = "+10或以上的物品与角色绑定，不能交易";

// An item from elsewhere needs a level below 10; one taken from the offer may only go back to its
// own position.
[[nodiscard]] bool trade_accepts(const HeldItem& held, std::uint8_t position);

// The wrong-hand line of a bow, bolts, arrows or a crossbow dropped on the other hand's slot.
[[nodiscard]] std::optional<std::string_view> hand_rule_text(const ItemRecord& item, std::uint8_t target_slot);

}  // namespace ovrid_gui::hand
