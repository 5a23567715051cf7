// An item's display name: the tables' name or the code's text, with the level after it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "items/item_name.hpp"

namespace ovrid_gui::items {
namespace {

using ovrid_client::data::ItemAttrs;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

// Checks that item_label() is item_name() with the level added after " +" when it is above 0, the
// name coming from the tables or, without an entry or with no tables at all, from the code in
// hexadecimal, such as F-03 for {15, 3}.
struct NameRow {
  const char* name;
  ItemCode code;
  std::uint8_t level;
  bool with_tables;
  std::string label;
};

TEST(ItemLabel, TheTablesNameOrTheCodesTextThenTheLevel) {
  ItemAttrs attrs;
  attrs.by_code[ItemCode{0, 1}] = {"短剑", {}};
  const NameRow rows[] = {
      {"known", {0, 1}, 0, true, "短剑"},
      {"known with a level", {0, 1}, 3, true, "短剑 +3"},
      {"unknown code", {15, 3}, 0, true, "F-03"},
      {"unknown code with a level", {14, 0x2A}, 13, true, "E-2A +13"},
      {"no tables", {0, 1}, 7, false, "0-01 +7"},
  };
  for (const NameRow& row : rows) {
    ItemRecord item;
    item.group = row.code.group;
    item.index = row.code.index;
    item.level = row.level;
    EXPECT_EQ(item_label(item, row.with_tables ? &attrs : nullptr), row.label) << row.name;
    // The bare name is the label cut at " +"; without a level find() gives npos and substr() keeps
    // the whole label.
    EXPECT_EQ(item_name(row.code, row.with_tables ? &attrs : nullptr), row.label.substr(0, row.label.find(" +")))
        << row.name;
  }
}

}  // namespace
}  // namespace ovrid_gui::items
