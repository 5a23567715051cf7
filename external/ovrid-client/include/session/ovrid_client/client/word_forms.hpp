#pragma once
// Classes and stats written as words, for programs that take them on a command line.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/proto/msg/byte_sets.hpp"

namespace ovrid_client::client {

// A word that names no class or stat; the message says which words are wanted.
struct ArgError {
  std::string message;

  [[nodiscard]] const std::string& to_string() const { return message; }
  friend bool operator==(const ArgError&, const ArgError&) = default;
};

// "dw" 0, "dk" 1, "elf" 2, "mg" 3, "dl" 4: the class family a ClassByte holds in its top bits.
// Matching is exact and case-sensitive.
[[nodiscard]] std::expected<std::uint8_t, ArgError> parse_class_word(std::string_view word);
[[nodiscard]] std::optional<std::string_view> class_word(std::uint8_t family);

// "str", "agi", "vit", "ene", "cmd": the stats of the add-point command, in their order.
[[nodiscard]] std::expected<proto::msg::Stat, ArgError> parse_stat_word(std::string_view word);
[[nodiscard]] std::optional<std::string_view> stat_word(proto::msg::Stat stat);

}  // namespace ovrid_client::client
