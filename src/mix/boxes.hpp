#pragma once
// The trainer's pet revive combinations, the gem NPCs' box, the merle's repair cost and the
// harmony tables they price with.

#include <cstdint>
#include <optional>
#include <span>

#include "items/item_bytes.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/harmony.hpp"

namespace ovrid_gui::mix {

using items::ItemRecord;

// The built-in harmony text, parsed once.
[[nodiscard]] const ovrid_client::data::HarmonyTable& harmony_tables_init();

// 0 and 1: the two revive combinations of the trainer's box; 2: none.
inline constexpr std::uint8_t NO_REVIVE = 2;
[[nodiscard]] std::uint8_t revive_combination(std::span<const ItemRecord> items);
[[nodiscard]] std::optional<std::uint32_t> revive_cost(std::uint8_t combination);

// The gem NPC box of kind 0, 1 or 2: whether it holds exactly one item that the kind accepts, and
// the zen that the restore (kind 2) needs.
struct GemBox {
  bool acceptable = false;
  std::uint32_t zen_needed = 0;
  friend bool operator==(const GemBox&, const GemBox&) = default;
};
[[nodiscard]] GemBox gem_box(std::uint8_t kind, std::span<const ItemRecord> items,
                             const ovrid_client::data::HarmonyTable& harmony);

// The merle claw worn in slot 1: its life, its level (as the pet record knows it) and what a full
// repair costs.
struct MerleRestore {
  std::uint32_t cost = 0;
  std::uint8_t life = 0;
  bool level_known = false;
  std::uint8_t level = 0;
  friend bool operator==(const MerleRestore&, const MerleRestore&) = default;
};
// None when slot 1 does not hold (13,5).
[[nodiscard]] std::optional<MerleRestore> merle_restore_cost(const ovrid_client::client::ClientState& snapshot);

}  // namespace ovrid_gui::mix
