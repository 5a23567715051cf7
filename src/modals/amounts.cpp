/*
 * Cleans typed amounts and decides whether a transfer may be sent.
 */
#include "modals/amounts.hpp"

#include <algorithm>
#include <limits>

#include "panels/panel_painters.hpp"

namespace ovrid_gui::modals {

bool keep_digits(std::string& text) {
  return std::erase_if(text, [](char c) { return c < '0' || c > '9'; }) != 0;
}

std::optional<std::uint32_t> parse_digits(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Testing after each digit stops long before 64 bits could overflow: 4294967296 already
    // returns none. The characters must be digits, as nothing here checks them.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

AmountCheck check_transfer(std::string_view digits, std::string_view source, std::uint32_t available) {
  const auto value = parse_digits(digits);
  // Empty text and 0 give neither an amount nor a message.
  if (value && *value == 0) return {};
  const std::string short_of = std::string(source) + "金币不够";
  // A number too big for 32 bits exceeds any available sum, so it gets the same message.
  if (!value || *value > available) return {std::nullopt, short_of};
  if (*value > MAX_TRANSFER) return {std::nullopt, "一次最多 " + panels::fmt_digit_groups(MAX_TRANSFER)};
  return {*value, {}};
}

}  // namespace ovrid_gui::modals
