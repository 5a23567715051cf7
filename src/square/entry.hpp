#pragma once
// What the Square and Castle entry windows share: level bands, row texts and the answer of a click.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::square {

// A level band; the last band of a table is open above.
struct Band {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  friend constexpr bool operator==(const Band&, const Band&) = default;
};
inline constexpr std::uint16_t OPEN_BAND = 65535;

// Bands for classes 0x60 to 0x9F, and for every other class.
struct BandTable {
  std::span<const Band> special;
  std::span<const Band> other;
  [[nodiscard]] std::span<const Band> for_class(ovrid_client::ClassByte class_byte) const;
};

inline constexpr std::array<Band, 6> SQUARE_SPECIAL_BANDS{{
    {15, 110}, {111, 160}, {161, 210}, {211, 260}, {261, 310}, {311, OPEN_BAND}}};
inline constexpr std::array<Band, 6> SQUARE_OTHER_BANDS{{
    {15, 130}, {131, 180}, {181, 230}, {231, 280}, {281, 330}, {331, OPEN_BAND}}};
inline constexpr BandTable SQUARE_BANDS{SQUARE_SPECIAL_BANDS, SQUARE_OTHER_BANDS};

// The ticket of the Square: its level names the square it admits, 0 any square.
inline constexpr ovrid_client::proto::msg::ItemCode SQUARE_TICKET{14, 19};
inline constexpr std::uint8_t ANY_SQUARE = 0;

// The log line of a click on the own row without a ticket.
inline constexpr std::string_view MISSING_TICKET_TEXT = "只有持有试炼广场通行证的才可以进入。";

struct MissingTicket {
  friend bool operator==(const MissingTicket&, const MissingTicket&) = default;
};
struct Enter {
  std::uint8_t number = 0;  // the square or castle, from 1
  std::uint8_t slot = 0;    // the inventory slot of its ticket or cloak
  friend bool operator==(const Enter&, const Enter&) = default;
};
// Nothing clicked, no ticket (or cloak) for the own row, or enter.
using EntryAnswer = std::variant<std::monostate, MissingTicket, Enter>;

// "(15-110等级)" or "(311等级以上)".
[[nodiscard]] std::string band_text(const Band& band);
// "第 2广场(111-160等级)".
[[nodiscard]] std::string square_row_text(std::uint8_t number, const Band& band);

}  // namespace ovrid_gui::square
