/*
 * Builds a lookup of item names and sizes from the item text table. A line is kept only if it has
 * 16 fields once its "//" comment is cut off and its code, width and height parse; others are
 * skipped without an error. An unreadable file gives an empty table, in which names are not found
 * and sizes are the default ItemSize.
 */
#include "ovrid_client/data/item_attrs.hpp"

#include "text_fields.hpp"

namespace ovrid_client::data {

namespace {

constexpr std::size_t item_fields = 16;

// Both halves are hexadecimal: "E-29" is group 14, index 41.
std::optional<ItemCode> parse_item_code(std::string_view field) {
  const std::size_t dash = field.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto group = text::parse_unsigned<std::uint8_t>(field.substr(0, dash), 16);
  const auto index = text::parse_unsigned<std::uint8_t>(field.substr(dash + 1), 16);
  if (!group || !index) return std::nullopt;
  return ItemCode{*group, *index};
}

}  // namespace

std::optional<std::string_view> ItemAttrs::name(ItemCode code) const {
  const auto found = by_code.find(code);
  if (found == by_code.end()) return std::nullopt;
  // The view refers to the name stored in this table, so it must not outlive the entry.
  return found->second.name;
}

ItemSize ItemAttrs::size(ItemCode code) const {
  const auto found = by_code.find(code);
  return found == by_code.end() ? ItemSize{} : found->second.size;
}

ItemAttrs parse_item_attrs(std::string_view text) {
  ItemAttrs attrs;
  text::for_each_line(text, [&](std::string_view line) {
    line = line.substr(0, line.find("//"));
    const auto fields = text::split_fields(line);
    if (fields.size() != item_fields) return;
    const auto code = parse_item_code(fields[0]);
    const auto width = text::parse_unsigned<std::uint8_t>(fields[1]);
    const auto height = text::parse_unsigned<std::uint8_t>(fields[2]);
    if (!code || !width || !height) return;
    // The name is the last field, and a repeated code replaces the earlier entry.
    attrs.by_code.insert_or_assign(*code, ItemAttr{std::string{fields[15]}, {*width, *height}});
  });
  return attrs;
}

ItemAttrs load_item_attrs(const std::filesystem::path& data_path) {
  const auto text = text::read_file(data_path / "ItemAttrs.txt");
  return text ? parse_item_attrs(*text) : ItemAttrs{};
}

}  // namespace ovrid_client::data
