#pragma once
// Reading the game's text tables: lines, white-space separated fields and the number forms they
// use. Private to the tables.

#include <charconv>
#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_client::data::text {

// The whole file, or none when it cannot be read.
[[nodiscard]] std::optional<std::string> read_file(const std::filesystem::path& path);

// Calls `each` with every line (split at line feeds; a carriage return before one is kept).
template <class Each>
void for_each_line(std::string_view text, Each each) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    each(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Fields separated by runs of Unicode white space.
[[nodiscard]] std::vector<std::string_view> split_fields(std::string_view line);

// An unsigned number with at most one leading '+', nothing else but digits of the base, and no
// overflow of T.
template <std::unsigned_integral T>
[[nodiscard]] std::optional<T> parse_unsigned(std::string_view field, int base = 10) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace ovrid_client::data::text
