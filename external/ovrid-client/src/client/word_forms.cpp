/*
 * Translates between the short words for classes and stats and their numbers. Parsing and printing
 * share the same two tables, so a number obtained from a word prints as that same word.
 */
#include "ovrid_client/client/word_forms.hpp"

#include <array>
#include <utility>

namespace ovrid_client::client {

namespace {

// The position is the number: "elf" at index 2 parses to 2, so reordering the words changes what
// they mean.
constexpr std::array<std::string_view, 5> class_words{"dw", "dk", "elf", "mg", "dl"};
constexpr std::array<std::string_view, 5> stat_words{"str", "agi", "vit", "ene", "cmd"};

std::expected<std::uint8_t, ArgError> parse_word(const std::array<std::string_view, 5>& words, std::string_view what,
                                                 std::string_view word) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == word) return static_cast<std::uint8_t>(i);
  }
  std::string message = "unknown " + std::string{what} + " " + std::string{word} + ", want ";
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Puts " or " before the last word and commas before the others: "want dw, dk, elf, mg or dl".
    if (i > 0) message += i + 1 == words.size() ? " or " : ", ";
    message += words[i];
  }
  return std::unexpected(ArgError{std::move(message)});
}

std::optional<std::string_view> word_of(const std::array<std::string_view, 5>& words, std::uint8_t number) {
  if (number >= words.size()) return std::nullopt;
  return words[number];
}

}  // namespace

std::expected<std::uint8_t, ArgError> parse_class_word(std::string_view word) {
  return parse_word(class_words, "class", word);
}

std::optional<std::string_view> class_word(std::uint8_t family) { return word_of(class_words, family); }

std::expected<proto::msg::Stat, ArgError> parse_stat_word(std::string_view word) {
  auto stat = parse_word(stat_words, "stat", word);
  if (!stat) return std::unexpected(std::move(stat.error()));
  // The index becomes the enumeration value directly, so stat_words has to follow the numbering of
  // Stat.
  return proto::msg::Stat{*stat};
}

std::optional<std::string_view> stat_word(proto::msg::Stat stat) {
  return word_of(stat_words, std::to_underlying(stat));
}

}  // namespace ovrid_client::client
