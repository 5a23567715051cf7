/*
 * Unpacks an item's bytes into a record and keeps the raw bytes beside the decoded values.
 */
#include "ovrid_client/proto/msg/item.hpp"

#include <algorithm>

namespace ovrid_client::proto::msg {

ItemRecord decode_item(std::uint8_t slot, std::span<const std::uint8_t, ITEM_BYTES> item) {
  ItemRecord record;
  record.slot = slot;
  record.group = item[5] >> 4;
  record.index = item[0];
  // The level sits in bits 3 to 6, so 0x4B gives 9.
  record.level = (item[1] >> 3) & 0x0F;
  record.durability = item[2];
  std::ranges::copy(item, record.raw.begin());
  return record;
}

}  // namespace ovrid_client::proto::msg
