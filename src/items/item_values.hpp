#pragma once
// Item values as the mixing machine prices them: a few figures per item kind, parsed once from
// the built-in value text, and the zen value of one item and the success rate of a box.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

struct ItemValue {
  std::int64_t req_level = 0;
  std::int64_t fixed_value = 0;
  bool two_handed = false;
  friend bool operator==(const ItemValue&, const ItemValue&) = default;
};

struct ItemValueTable {
  std::unordered_map<ItemCode, ItemValue> by_code;

  // Lines "G-II req_level two_handed fixed_value", group and index in hexadecimal, "//" starting
  // a comment; other lines are skipped.
  [[nodiscard]] static ItemValueTable parse(std::string_view text);
  static void parse_line(ItemValueTable& table, std::string_view line);

  // The zen value; 0 for a code the table does not know.
  [[nodiscard]] static std::int64_t value(const ItemValueTable& table, const ItemRecord& item);
  // The summed value of the items over 20,000, as a percentage 0 to 100; none for an empty table.
  [[nodiscard]] static std::optional<std::uint8_t> box_rate(const ItemValueTable& table,
                                                            std::span<const ItemRecord> items);
};

// Zen as prices show it: above 999 down to a multiple of 100, from 100 down to a multiple of 10.
[[nodiscard]] std::int64_t round_zen(std::int64_t zen);

// The table of the built-in value text, parsed on the first call.
[[nodiscard]] const ItemValueTable& built_in_item_values();

}  // namespace ovrid_gui::items
