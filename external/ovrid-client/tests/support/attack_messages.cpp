/*
 * Turns short item descriptions into the records of an inventory list frame, leaving every field
 * that an ItemAt lacks at its default.
 */
#include "attack_messages.hpp"

#include <vector>

#include "items_messages.hpp"

namespace ovrid_client::test::attack {

ServerFrame inventory(std::span<const ItemAt> items) {
  std::vector<script::SlotItem> records;
  for (const ItemAt& item : items) {
    records.push_back({.slot = item.slot,
                       .item = {.group = item.code.group, .index = item.code.index, .durability = item.durability}});
  }
  return script::inventory_list(records);
}

}  // namespace ovrid_client::test::attack
