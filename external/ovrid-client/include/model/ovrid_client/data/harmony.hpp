#pragma once
// Harmony options: the extra bonus an item of groups 0 to 11 may carry, its zen cost per level,
// its display text, and which items the harmony NPCs' windows refuse.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::data {

// The tables cover harmony levels 0 to 13.
inline constexpr std::size_t harmony_levels = 14;

struct HarmonyOption {
  std::uint8_t pool = 0;  // 0 physical, 1 wizardry, 2 defense
  std::uint8_t index = 0;
  std::string name;
  std::array<std::uint32_t, harmony_levels> costs{};
  std::array<std::uint16_t, harmony_levels> values{};
  friend bool operator==(const HarmonyOption&, const HarmonyOption&) = default;
};

struct HarmonyTable {
  // Keyed by pool << 8 | option index.
  std::unordered_map<std::uint16_t, HarmonyOption> options;

  [[nodiscard]] const HarmonyOption* find(std::uint8_t pool, std::uint8_t index) const;
};

// Only "opt" rows are read: opt, pool word, index, 14 values, 14 costs, then the name.
[[nodiscard]] HarmonyTable parse_harmony_tables(std::string_view text);

[[nodiscard]] std::uint32_t harmony_option_cost(const HarmonyTable& table, const proto::msg::ItemRecord& item);

struct HarmonyText {
  std::string text;
  bool level_reached = false;  // the item's level is at least the harmony level
  friend bool operator==(const HarmonyText&, const HarmonyText&) = default;
};

[[nodiscard]] std::optional<HarmonyText> harmony_option_text(const HarmonyTable& table,
                                                             const proto::msg::ItemRecord& item);

// The window kinds of the harmony NPCs (classes 368, 369, 370), and none for every other class.
inline constexpr std::uint8_t no_harmony_npc = 255;
[[nodiscard]] std::uint8_t harmony_npc_of_class(std::uint16_t npc_class);

// Kind 0 takes only the item (14, 41); kind 1 only items of groups 0 to 11 without an option and
// of level 4 or more; any other kind but none only items of groups 0 to 11 with an option.
[[nodiscard]] bool harmony_npc_refuses(std::uint8_t kind, const proto::msg::ItemRecord& item);

}  // namespace ovrid_client::data
