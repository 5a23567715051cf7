/*
 * Turns item entries into the stored byte form and back. Encoding lays each item into a zeroed
 * table at the place its code gives; sealing then appends the checksum of the plain records and
 * XORs records and checksum together. Decoding undoes these steps in reverse and hands out entries
 * only after size and checksum agree. Writer and reader share one set of field offsets, so moving
 * an offset changes both sides at once and makes data stored earlier read wrongly.
 */
#include "items/store/item_data.hpp"

#include <algorithm>

namespace ovrid_gui::items {

namespace {

// Offsets inside a record; multi-byte values are little-endian.
constexpr std::size_t DROP_LEVEL_AT = 32;
constexpr std::size_t SKILL_AT = 35;
constexpr std::size_t WEAPON_SPEED_AT = 43;
constexpr std::size_t STRENGTH_AT = 48;
constexpr std::size_t AGILITY_AT = 50;
constexpr std::size_t ENERGY_AT = 52;
constexpr std::size_t COMMAND_AT = 56;
constexpr std::size_t REQUIRED_LEVEL_AT = 58;
constexpr std::size_t CLASS_TIERS_AT = 69;

void put_u16(std::span<std::uint8_t> record, std::size_t at, std::uint16_t value) {
  record[at] = static_cast<std::uint8_t>(value);
  record[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Bytes 0x2C, 0x01 read as 0x012C, which is 300; both are promoted to int before the shift, so the
// high byte is not lost.
std::uint16_t get_u16(std::span<const std::uint8_t> record, std::size_t at) {
  return static_cast<std::uint16_t>(record[at] | record[at + 1] << 8);
}

// FNV-1a over the plain records: a damaged file or a wrong key is caught before any record is used.
std::uint32_t check_word(std::span<const std::uint8_t> records) {
  std::uint32_t hash = 2166136261U;
  for (const std::uint8_t byte : records) hash = (hash ^ byte) * 16777619U;
  return hash;
}

// XOR undoes itself, so the same call hides and restores. The key position counts from the start
// of the span, so pass the whole file: the checksum starts at byte 688128, a multiple of 3, and
// takes key bytes 0, 1, 2, 0.
void apply_key(std::span<std::uint8_t> bytes, std::span<const std::uint8_t, 3> key) {
  for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] ^= key[k % 3];
}

void write_record(std::span<std::uint8_t> record, const StoredItem& item) {
  // At most 31 bytes are copied, which leaves byte 31 of a zeroed record as the terminator. An
  // empty name leaves byte 0 at zero, and decoding then skips the record.
  const std::size_t name_bytes = std::min(item.name.size(), RECORD_NAME_BYTES - 1);
  std::copy_n(item.name.begin(), name_bytes, record.begin());
  const ItemEntry& entry = item.entry;
  put_u16(record, DROP_LEVEL_AT, entry.drop_level);
  record[SKILL_AT] = entry.skill;
  record[WEAPON_SPEED_AT] = entry.weapon_speed;
  put_u16(record, STRENGTH_AT, entry.strength);
  put_u16(record, AGILITY_AT, entry.agility);
  put_u16(record, ENERGY_AT, entry.energy);
  put_u16(record, COMMAND_AT, entry.command);
  put_u16(record, REQUIRED_LEVEL_AT, entry.required_level);
  std::ranges::copy(entry.class_tiers, record.begin() + CLASS_TIERS_AT);
}

ItemEntry read_record(std::span<const std::uint8_t> record) {
  ItemEntry entry;
  entry.drop_level = get_u16(record, DROP_LEVEL_AT);
  entry.skill = record[SKILL_AT];
  entry.weapon_speed = record[WEAPON_SPEED_AT];
  entry.strength = get_u16(record, STRENGTH_AT);
  entry.agility = get_u16(record, AGILITY_AT);
  entry.energy = get_u16(record, ENERGY_AT);
  entry.command = get_u16(record, COMMAND_AT);
  entry.required_level = get_u16(record, REQUIRED_LEVEL_AT);
  std::copy_n(record.begin() + CLASS_TIERS_AT, CLASS_FAMILIES, entry.class_tiers.begin());
  return entry;
}

}  // namespace

std::string_view error_text(ItemDataError error) {
  switch (error) {
    case ItemDataError::WrongSize: return "the item data has the wrong size";
    case ItemDataError::BadChecksum: return "the item data is damaged or stored with another key";
  }
  return "unknown item data error";
}

std::vector<std::uint8_t> encode_item_data(std::span<const StoredItem> items, std::span<const std::uint8_t, 3> key) {
  std::vector<std::uint8_t> records(RECORDS_BYTES, 0);
  for (const StoredItem& item : items) {
    // Group 4, index 15 is record 4 * 512 + 15 = 2063, which starts at byte 173292.
    const std::size_t number = item.code.group * RECORDS_PER_GROUP + item.code.index;
    write_record(std::span{records}.subspan(number * RECORD_BYTES, RECORD_BYTES), item);
  }
  return seal_item_data(records, key);
}

std::vector<std::uint8_t> seal_item_data(std::span<const std::uint8_t> records, std::span<const std::uint8_t, 3> key) {
  std::vector<std::uint8_t> file(records.begin(), records.end());
  // Shorter input is padded with empty records and longer input is cut, so the checksum lands at
  // the fixed place where decoding looks for it.
  file.resize(RECORDS_BYTES, 0);
  const std::uint32_t check = check_word(std::span{file}.first(RECORDS_BYTES));
  for (std::size_t k = 0; k < 4; ++k) file.push_back(static_cast<std::uint8_t>(check >> (8 * k)));
  apply_key(file, key);
  return file;
}

std::expected<ItemEntries, ItemDataError> decode_item_data(std::span<const std::uint8_t> stored,
                                                           std::span<const std::uint8_t, 3> key) {
  if (stored.size() != ITEM_DATA_BYTES) return std::unexpected(ItemDataError::WrongSize);
  std::vector<std::uint8_t> plain(stored.begin(), stored.end());
  apply_key(plain, key);
  const std::span<const std::uint8_t> records{plain.data(), RECORDS_BYTES};
  std::uint32_t stored_check = 0;
  // Widened to 32 bits first: a byte promoted to int and shifted by 24 could reach the sign bit.
  for (std::size_t k = 0; k < 4; ++k) stored_check |= std::uint32_t{plain[RECORDS_BYTES + k]} << (8 * k);
  if (check_word(records) != stored_check) return std::unexpected(ItemDataError::BadChecksum);

  ItemEntries entries;
  for (std::size_t number = 0; number < ITEM_GROUPS * RECORDS_PER_GROUP; ++number) {
    const auto record = records.subspan(number * RECORD_BYTES, RECORD_BYTES);
    const std::size_t index = number % RECORDS_PER_GROUP;
    // The index test also keeps the cast below lossless: index 256 would become 0 and replace the
    // entry of index 0 in its group.
    if (index >= READ_INDEXES || record[0] == 0) continue;
    const ItemCode code{static_cast<std::uint8_t>(number / RECORDS_PER_GROUP), static_cast<std::uint8_t>(index)};
    entries.insert_or_assign(code, read_record(record));
  }
  return entries;
}

}  // namespace ovrid_gui::items
