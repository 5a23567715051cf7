#pragma once
// The stored form of the built-in item data: 16 groups of 512 records of 84 bytes, a 4-byte
// check word, the whole file XORed with a 3-byte key. The build tool writes it, the application
// reads it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;

inline constexpr std::size_t CLASS_FAMILIES = 5;

// What the table keeps of one item kind.
struct ItemEntry {
  std::uint16_t drop_level = 0;
  std::uint16_t required_level = 0;
  std::uint16_t strength = 0;
  std::uint16_t agility = 0;
  std::uint16_t energy = 0;
  std::uint16_t command = 0;
  std::array<std::uint8_t, CLASS_FAMILIES> class_tiers{1, 1, 1, 1, 1};
  std::uint8_t skill = 0;
  std::uint8_t weapon_speed = 0;
  friend bool operator==(const ItemEntry&, const ItemEntry&) = default;
};

// One record to store: the entry and the name whose first byte marks the record as present.
struct StoredItem {
  ItemCode code;
  std::string_view name;
  ItemEntry entry;
};

inline constexpr std::size_t ITEM_GROUPS = 16;
inline constexpr std::size_t RECORDS_PER_GROUP = 512;
inline constexpr std::size_t RECORD_BYTES = 84;
inline constexpr std::size_t RECORD_NAME_BYTES = 32;
inline constexpr std::size_t RECORDS_BYTES = ITEM_GROUPS * RECORDS_PER_GROUP * RECORD_BYTES;
inline constexpr std::size_t ITEM_DATA_BYTES = RECORDS_BYTES + 4;
// Records of index 256 and above are never part of the table.
inline constexpr std::size_t READ_INDEXES = 256;

enum class ItemDataError : std::uint8_t {
  WrongSize,    // not the size of the layout
  BadChecksum,  // the records do not match their check word: damaged, or stored with another key
};
[[nodiscard]] std::string_view error_text(ItemDataError error);

using ItemEntries = std::unordered_map<ItemCode, ItemEntry>;

// The stored file of these items. Codes of index 256 and above, or of a group past 15, are refused
// by the caller; names longer than 31 bytes are cut.
[[nodiscard]] std::vector<std::uint8_t> encode_item_data(std::span<const StoredItem> items,
                                                         std::span<const std::uint8_t, 3> key);

// The stored file of records laid out by hand: `records` is the 8192 plain records, in order.
[[nodiscard]] std::vector<std::uint8_t> seal_item_data(std::span<const std::uint8_t> records,
                                                       std::span<const std::uint8_t, 3> key);

// The entries of a stored file: every record of index below 256 whose first byte is not 0.
[[nodiscard]] std::expected<ItemEntries, ItemDataError> decode_item_data(std::span<const std::uint8_t> stored,
                                                                         std::span<const std::uint8_t, 3> key);

}  // namespace ovrid_gui::items
