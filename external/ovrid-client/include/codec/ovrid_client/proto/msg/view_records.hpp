#pragma once
// Records of the objects-in-view lists.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/appearance.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::proto::msg {

// An amount of zen, where a message carries either money or an item.
struct Money {
  std::uint32_t amount = 0;
  friend bool operator==(const Money&, const Money&) = default;
};

struct PlayerEntry {
  std::string name;
  Appearance appearance;
  ObjectId id = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t state = 0;  // low 4 bits of the state byte
  ClassByte class_byte = 0;

  [[nodiscard]] WeaponSummary weapons() const { return appearance.weapons(); }
  friend bool operator==(const PlayerEntry&, const PlayerEntry&) = default;
};

// Monsters and NPCs share this record; the class tells them apart.
struct MonsterEntry {
  ObjectId id = 0;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const MonsterEntry&, const MonsterEntry&) = default;
};

struct SummonEntry {
  ObjectId id = 0;
  bool flag = false;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::string owner;
  friend bool operator==(const SummonEntry&, const SummonEntry&) = default;
};

// A ground item is money or an item; the variant index is the ground item's kind
// (0 money, 1 item).
struct GroundItemEntry {
  ObjectId id = 0;
  bool flag = false;  // set for a new drop
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::variant<Money, ItemRecord> content;
  friend bool operator==(const GroundItemEntry&, const GroundItemEntry&) = default;
};

// The look of one equipment slot of another player, after an equipment change. The slot is
// always known, so an emptied slot still says which piece to clear.
struct EquipmentLook {
  std::uint8_t slot = 0;
  std::optional<ItemCode> item;  // none: the slot is now empty
  std::uint8_t level = 0;
  bool excellent = false;
  friend bool operator==(const EquipmentLook&, const EquipmentLook&) = default;
};

// Inclusive tile rectangle of a terrain change.
struct TerrainRect {
  std::uint8_t x1 = 0;
  std::uint8_t y1 = 0;
  std::uint8_t x2 = 0;
  std::uint8_t y2 = 0;
  friend bool operator==(const TerrainRect&, const TerrainRect&) = default;
};

}  // namespace ovrid_client::proto::msg
