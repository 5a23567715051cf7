/*
 * Prices items in zen. The value text is parsed into a map from item code to a few figures, and
 * pricing looks an item up there and combines those figures with the level and options in its own
 * record. An item takes the first answer that applies: a price fixed in this code, 0 for a code
 * absent from the map, the map's fixed value, then the formula. The success rate of a box is built
 * on the sum of those prices.
 */
#include "items/item_values.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <concepts>
#include <vector>

#include "items/built_in_data.hpp"
#include "items/item_bytes.hpp"
#include "text/numbers.hpp"

namespace ovrid_gui::items {

namespace {

struct FixedPrice {
  ItemCode code;
  std::int64_t value;
};
// Answered before the table is asked.
constexpr std::array<FixedPrice, 5> FIXED_PRICES{{
    {{12, 15}, 40'000}, {{14, 13}, 100'000}, {{14, 14}, 70'000}, {{14, 16}, 0}, {{14, 22}, 450'000},
}};
// Added to the level for item levels 5 to 13.
constexpr std::array<std::int64_t, 9> HIGH_LEVEL_STEPS{4, 10, 25, 45, 65, 95, 135, 185, 245};
// What option levels 1 to 4 add, in tenths of the value.
constexpr std::array<std::int64_t, 4> OPTION_TENTHS{6, 14, 28, 56};
constexpr std::int64_t VALUE_CAP = 3'000'000'000;
constexpr std::int64_t BOX_VALUE_PER_PERCENT = 20'000;
// Past these levels an item's value lies far beyond the cap (or below nothing) either way; the
// bound keeps the 64-bit arithmetic from overflowing on a hand-edited table.
constexpr std::int64_t LEVEL_BOUND = 80'000;

bool uses_wing_price(ItemCode code) {
  if (code == ItemCode{13, 30}) return true;
  return code.group == 12 && (code.index <= 6 || (code.index >= 40 && code.index <= 44));
}

// Digits of the base with an optional sign ("+", or "-" for a signed type), nothing else.
template <std::integral T>
std::optional<T> parse_number(std::string_view text, int base) {
  // std::from_chars takes no plus sign, so one is removed here.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (text.front() == '-' && std::unsigned_integral<T>)) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // std::from_chars stops at the first character it cannot use, so the end is compared too: "12x"
  // is refused, and so is hexadecimal "100" for a one-byte type.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The cap is itself a multiple of 100, so rounding after it leaves it unchanged.
std::int64_t capped(std::int64_t value) { return round_zen(std::min(value, VALUE_CAP)); }

}  // namespace

// Integer division drops the remainder: 1,999 becomes 1,900, 567 becomes 560, and 99 stays 99.
// Negative values pass through unchanged.
std::int64_t round_zen(std::int64_t zen) {
  if (zen > 999) return zen / 100 * 100;
  if (zen >= 100) return zen / 10 * 10;
  return zen;
}

ItemValueTable ItemValueTable::parse(std::string_view text) {
  ItemValueTable table;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    parse_line(table, line);
    // Needed for a last line without a newline: npos + 1 wraps to 0, so nothing would be removed
    // and the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return table;
}

void ItemValueTable::parse_line(ItemValueTable& table, std::string_view line) {
  line = line.substr(0, line.find("//"));
  text::Tokenizer tokens(line);
  std::vector<std::string_view> fields;
  while (auto token = tokens.next()) {
    // A fifth field refuses the whole line, so a trailing name must stand behind "//".
    if (fields.size() == 4) return;
    fields.push_back(*token);
  }
  if (fields.size() != 4) return;
  const std::size_t dash = fields[0].find('-');
  if (dash == std::string_view::npos) return;
  const auto group = parse_number<std::uint8_t>(fields[0].substr(0, dash), 16);
  const auto index = parse_number<std::uint8_t>(fields[0].substr(dash + 1), 16);
  const auto req_level = parse_number<std::int64_t>(fields[1], 10);
  const auto two_handed = parse_number<std::uint8_t>(fields[2], 10);
  const auto fixed_value = parse_number<std::int64_t>(fields[3], 10);
  if (!group || !index || !req_level || !two_handed || !fixed_value) return;
  // A later line for the same code replaces the earlier one.
  table.by_code.insert_or_assign(ItemCode{*group, *index}, ItemValue{*req_level, *fixed_value, *two_handed != 0});
}

std::int64_t ItemValueTable::value(const ItemValueTable& table, const ItemRecord& item) {
  const ItemCode code = item.code();
  const auto fixed = std::ranges::find(FIXED_PRICES, code, &FixedPrice::code);
  if (fixed != FIXED_PRICES.end()) return fixed->value;
  const auto found = table.by_code.find(code);
  if (found == table.by_code.end()) return 0;
  const ItemValue& entry = found->second;
  if (entry.fixed_value != 0) return capped(entry.fixed_value);

  const std::int64_t level = item.level;
  const int excellent = code == THOLAX_HORN ? 0 : std::popcount(excellent_options(item));
  // Example: a one-handed item of group 0 with req_level 20 and level 7 gets t = 20 + 21 + 25 =
  // 66, so v = 57,817, then 46,253 after the one-handed cut. Skill raises it to 115,632 and luck
  // to 144,540, shown as 144,500.
  std::int64_t t = std::clamp(entry.req_level, -LEVEL_BOUND, LEVEL_BOUND) + 3 * level + (excellent > 0 ? 25 : 0);
  if (level >= 5 && level <= 13) t += HIGH_LEVEL_STEPS[static_cast<std::size_t>(level - 5)];

  std::int64_t v = 0;
  if (uses_wing_price(code)) {
    v = t * t * (t + 40) * 11 + 40'000'000;
  } else {
    v = t * t * (t + 40) / 8 + 100;
    if (item.group <= 6 && !entry.two_handed) v = v * 80 / 100;
  }
  // Each bonus builds on the value so far and truncates, so the order of these steps affects the
  // result.
  if (has_skill(item)) v += v * 3 / 2;
  const std::uint8_t option = option_level(item);
  if (option >= 1 && option <= 4) v += v * OPTION_TENTHS[option - 1] / 10;
  if (has_luck(item)) v += v * 25 / 100;
  // Each counted excellent option doubles the value; three make it eight times as high.
  v *= std::int64_t{1} << excellent;
  return capped(v);
}

std::optional<std::uint8_t> ItemValueTable::box_rate(const ItemValueTable& table, std::span<const ItemRecord> items) {
  // None keeps a missing price table apart from a box that is worth 0 percent.
  if (table.by_code.empty()) return std::nullopt;
  std::int64_t sum = 0;
  for (const ItemRecord& item : items) sum += value(table, item);
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum / BOX_VALUE_PER_PERCENT, 0, 100));
}

const ItemValueTable& built_in_item_values() {
  static const ItemValueTable table = ItemValueTable::parse(embedded::as_text(embedded::item_values_text()));
  return table;
}

}  // namespace ovrid_gui::items
