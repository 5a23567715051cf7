#pragma once
// Bytes as hexadecimal text and back (saved login, server-address cache, update digests).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_gui::text {

// Appends two lower-case digits per byte, the high digit first.
void hex_lower(std::span<const std::uint8_t> bytes, std::string& out);

[[nodiscard]] std::string hex_string(std::span<const std::uint8_t> bytes);

// Pairs of hex digits (either case) to bytes; none for an odd length or any pair that is not two
// hex digits. The empty text gives no bytes.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text);

}  // namespace ovrid_gui::text
