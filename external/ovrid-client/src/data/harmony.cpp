/*
 * Parses the harmony option table and interprets the harmony byte of items. Rows of text become
 * options keyed by pool and index. The cost and text lookups split an item's byte into index and
 * level, derive the pool from the item's group and search the table with both. The NPC functions
 * need no table: one turns an NPC class into a kind, the other decides from the item whether that
 * kind refuses it.
 */
#include "ovrid_client/data/harmony.hpp"

#include <algorithm>
#include <vector>

#include "text_fields.hpp"

namespace ovrid_client::data {

namespace {

constexpr std::uint8_t last_harmony_group = 11;
constexpr std::uint8_t defense_pool = 2;
constexpr std::uint8_t percent_defense_option = 7;
constexpr std::array<std::string_view, 3> pool_words{"physical", "wizardry", "defense"};
constexpr proto::msg::ItemCode first_npc_accepts{14, 41};
constexpr std::uint8_t strengthen_min_level = 4;

// Pool in the high byte and index in the low byte: pool 2 with index 7 gives 0x0207.
constexpr std::uint16_t key_of(std::uint8_t pool, std::uint8_t index) { return static_cast<std::uint16_t>(pool << 8 | index); }

// The results are positions in pool_words, which parse_option_row uses as pool numbers, so the two
// must stay in step.
std::optional<std::uint8_t> pool_of_group(std::uint8_t group) {
  if (group <= 4) return 0;
  if (group == 5) return 1;
  if (group <= last_harmony_group) return 2;
  return std::nullopt;
}

// High nibble: option index (0 none); low nibble: harmony level.
struct HarmonyByte {
  std::uint8_t index;
  std::uint8_t level;
};

// Byte 0x73 gives index 7 and level 3. A result also guarantees a group of at most 11, which is
// why callers dereference pool_of_group without testing it.
std::optional<HarmonyByte> harmony_of(const proto::msg::ItemRecord& item) {
  const std::uint8_t byte = item.harmony();
  if (item.group > last_harmony_group || byte <= 0x0F) return std::nullopt;
  return HarmonyByte{static_cast<std::uint8_t>(byte >> 4), static_cast<std::uint8_t>(byte & 0x0F)};
}

bool has_option(const proto::msg::ItemRecord& item) { return item.harmony() > 0x0F; }

// Exactly 14 numbers separated by "," without spaces.
template <class T>
std::optional<std::array<T, harmony_levels>> parse_levels(std::string_view field) {
  std::array<T, harmony_levels> numbers{};
  std::size_t count = 0;
  while (true) {
    const std::size_t comma = field.find(',');
    const auto number = text::parse_unsigned<T>(field.substr(0, comma));
    // The count is tested before the store, so one number too many ends the parse instead of
    // writing past the array. An empty piece fails too, which rejects a trailing comma.
    if (!number || count == harmony_levels) return std::nullopt;
    numbers[count++] = *number;
    if (comma == std::string_view::npos) break;
    field.remove_prefix(comma + 1);
  }
  if (count != harmony_levels) return std::nullopt;
  return numbers;
}

std::optional<HarmonyOption> parse_option_row(const std::vector<std::string_view>& fields) {
  if (fields.size() < 6 || fields[0] != "opt") return std::nullopt;
  const auto word = std::ranges::find(pool_words, fields[1]);
  const auto index = text::parse_unsigned<std::uint8_t>(fields[2]);
  const auto values = parse_levels<std::uint16_t>(fields[3]);
  const auto costs = parse_levels<std::uint32_t>(fields[4]);
  if (word == pool_words.end() || !index || !values || !costs) return std::nullopt;
  std::string name{fields[5]};
  // Splitting the line broke a name of several words apart, so they are joined again with single
  // spaces.
  for (std::size_t i = 6; i < fields.size(); ++i) (name += ' ') += fields[i];
  // The row lists values before costs, but HarmonyOption takes the costs first.
  return HarmonyOption{static_cast<std::uint8_t>(word - pool_words.begin()), *index, std::move(name), *costs, *values};
}

}  // namespace

const HarmonyOption* HarmonyTable::find(std::uint8_t pool, std::uint8_t index) const {
  const auto found = options.find(key_of(pool, index));
  return found == options.end() ? nullptr : &found->second;
}

HarmonyTable parse_harmony_tables(std::string_view text) {
  HarmonyTable table;
  text::for_each_line(text, [&](std::string_view line) {
    if (auto option = parse_option_row(text::split_fields(line))) {
      // The key is computed before the option is moved away. A later row with the same pool and
      // index replaces the earlier one.
      const std::uint16_t key = key_of(option->pool, option->index);
      table.options.insert_or_assign(key, std::move(*option));
    }
  });
  return table;
}

std::uint32_t harmony_option_cost(const HarmonyTable& table, const proto::msg::ItemRecord& item) {
  const auto harmony = harmony_of(item);
  // The level is a nibble and can reach 15, past the end of the cost array. Such levels cost 0
  // here, whereas harmony_option_text falls back to the last value.
  if (!harmony || harmony->level >= harmony_levels) return 0;
  const HarmonyOption* option = table.find(*pool_of_group(item.group), harmony->index);
  return option == nullptr ? 0 : option->costs[harmony->level];
}

std::optional<HarmonyText> harmony_option_text(const HarmonyTable& table, const proto::msg::ItemRecord& item) {
  const auto harmony = harmony_of(item);
  if (!harmony) return std::nullopt;
  const std::uint8_t pool = *pool_of_group(item.group);
  const HarmonyOption* option = table.find(pool, harmony->index);
  if (option == nullptr) {
    return HarmonyText{"强化属性错误 : " + std::to_string(pool) + ' ' + std::to_string(harmony->index) + ' ' +
                           std::to_string(harmony->level),
                       false};
  }
  const std::uint16_t value = option->values[std::min<std::size_t>(harmony->level, harmony_levels - 1)];
  const bool percent = pool == defense_pool && harmony->index == percent_defense_option;
  // The flag says whether the item's own level reaches the harmony level: an item at level 5 with
  // harmony level 6 gives false.
  return HarmonyText{option->name + " +" + std::to_string(value) + (percent ? "%" : ""), item.level >= harmony->level};
}

std::uint8_t harmony_npc_of_class(std::uint16_t npc_class) {
  if (npc_class >= 368 && npc_class <= 370) return static_cast<std::uint8_t>(npc_class - 368);
  return no_harmony_npc;
}

// Kind 0 accepts a single item code, kind 1 an item of a harmony group at level 4 or more that has
// no option yet, and the remaining kinds one that already has an option.
bool harmony_npc_refuses(std::uint8_t kind, const proto::msg::ItemRecord& item) {
  const bool harmony_group = item.group <= last_harmony_group;
  switch (kind) {
    case no_harmony_npc: return false;
    case 0: return item.code() != first_npc_accepts;
    case 1: return !(harmony_group && !has_option(item) && item.level >= strengthen_min_level);
    default: return !(harmony_group && has_option(item));
  }
}

}  // namespace ovrid_client::data
