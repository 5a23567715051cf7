#pragma once
// The stored form of the published server address, as the web host and the cache hold it.
//
// One line: 8 ignored bytes, the scrambled address as hex digits, 8 more ignored bytes. The
// scramble only keeps the address from being read at a glance; it protects nothing, since anyone
// holding the program can undo it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_gui::server_address {

using Ipv4 = std::array<std::uint8_t, 4>;

inline constexpr std::uint16_t game_port = 9999;

// The text up to the first line feed (without a carriage return before it), trimmed.
[[nodiscard]] std::string_view first_line(std::string_view text);

// The address a stored line holds; none when any rule of the stored form fails.
[[nodiscard]] std::optional<Ipv4> metainfo_codec(std::string_view line);

// The keyed, position-dependent XOR of the stored form; applied twice it gives the input back.
[[nodiscard]] std::vector<std::uint8_t> metainfo_transform(std::span<const std::uint8_t> bytes);

// Strict dotted decimal: four numbers 0 to 255 without leading zeros, nothing else.
[[nodiscard]] std::optional<Ipv4> parse_ipv4(std::string_view text);

// "a.b.c.d:9999".
[[nodiscard]] std::string address_with_port(const Ipv4& address);

}  // namespace ovrid_gui::server_address
