/*
 * Fills a decoded item record straight from field values, without running the decoder.
 */
#pragma once
// Small builders of decoded items for the world-state tests.

#include <cstdint>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::world::test {

inline proto::msg::ItemRecord item(std::uint8_t group, std::uint8_t index, std::uint8_t durability = 50,
                                   std::uint8_t level = 0, std::uint8_t excellent_bits = 0) {
  proto::msg::ItemRecord record;
  record.group = group;
  record.index = index;
  record.level = level;
  record.durability = durability;
  // Code that reads the raw bytes must agree with the decoded fields; group and level are set in
  // the fields alone.
  record.raw[0] = index;
  record.raw[2] = durability;
  record.raw[3] = excellent_bits;
  return record;
}

}  // namespace ovrid_client::world::test
