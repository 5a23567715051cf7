#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::proto::msg {

// Turns a 3-bit level code of the appearance bytes into the item level shown.
inline constexpr std::array<std::uint8_t, 8> GLOW_LEVELS{0, 3, 5, 7, 9, 11, 12, 13};

// Bytes A0..A17 as the server sends them for a player; A0 is the class byte.
inline constexpr std::size_t APPEARANCE_BYTES = 18;

struct EquipmentPiece {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;  // already mapped through GLOW_LEVELS
  bool excellent = false;
  bool set = false;

  friend bool operator==(const EquipmentPiece&, const EquipmentPiece&) = default;
};

// The weapons a player holds, as the attack logic needs them.
struct WeaponSummary {
  std::optional<ItemCode> right_hand;
  std::optional<ItemCode> left_hand;

  friend bool operator==(const WeaponSummary&, const WeaponSummary&) = default;
};

// What a player wears, decoded from the appearance bytes.
struct Appearance {
  bool full_set = false;
  std::optional<EquipmentPiece> right_hand;
  std::optional<EquipmentPiece> left_hand;
  std::optional<EquipmentPiece> helm;
  std::optional<EquipmentPiece> armour;
  std::optional<EquipmentPiece> pants;
  std::optional<EquipmentPiece> gloves;
  std::optional<EquipmentPiece> boots;
  std::optional<ItemCode> wings;
  std::optional<ItemCode> pet;

  [[nodiscard]] WeaponSummary weapons() const;

  friend bool operator==(const Appearance&, const Appearance&) = default;
};

[[nodiscard]] Appearance decode_appearance(std::span<const std::uint8_t, APPEARANCE_BYTES> bytes);

}  // namespace ovrid_client::proto::msg
