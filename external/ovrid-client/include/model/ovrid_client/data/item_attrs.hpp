#pragma once
// Item names and inventory sizes by item code, from "ItemAttrs.txt" or a text the application
// hands over.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::data {

using proto::msg::ItemCode;

struct ItemSize {
  std::uint8_t width = 1;
  std::uint8_t height = 1;
  friend bool operator==(const ItemSize&, const ItemSize&) = default;
};

struct ItemAttr {
  std::string name;
  ItemSize size;
  friend bool operator==(const ItemAttr&, const ItemAttr&) = default;
};

struct ItemAttrs {
  std::unordered_map<ItemCode, ItemAttr> by_code;

  [[nodiscard]] std::optional<std::string_view> name(ItemCode code) const;
  // One cell for an unknown code.
  [[nodiscard]] ItemSize size(ItemCode code) const;
};

// 16 white-space separated fields after "//" comments are cut: the code as hexadecimal
// group-index (C-0F), width, height, 12 unread fields, the name. Other lines are skipped.
[[nodiscard]] ItemAttrs parse_item_attrs(std::string_view text);
// "ItemAttrs.txt" of the data folder; empty when it cannot be read.
[[nodiscard]] ItemAttrs load_item_attrs(const std::filesystem::path& data_path);

}  // namespace ovrid_client::data
