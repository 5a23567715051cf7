#pragma once
// The rules of the amount fields: digits only, and which amounts a window may send.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::modals {

// The most zen one warehouse transfer moves.
inline constexpr std::uint32_t MAX_TRANSFER = 99'999'999;

// Removes every character that is not '0' to '9'; true when any was removed.
bool keep_digits(std::string& text);

struct AmountCheck {
  std::optional<std::uint32_t> amount;  // present when the amount may be sent
  std::string message;                  // empty when there is nothing to say
  friend bool operator==(const AmountCheck&, const AmountCheck&) = default;
};

// A warehouse amount of digits against the `available` zen named by `source` ("身上", "仓库"):
// valid from 1 to min(available, MAX_TRANSFER).
[[nodiscard]] AmountCheck check_transfer(std::string_view digits, std::string_view source, std::uint32_t available);

// The decimal value of the digits, or none when it does not fit 32 bits; empty reads 0.
[[nodiscard]] std::optional<std::uint32_t> parse_digits(std::string_view digits);

}  // namespace ovrid_gui::modals
