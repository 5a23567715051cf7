#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ovrid_client::proto {

// The four frame kinds, in lead-byte order (0xC1 + position).
enum class FrameKind : std::uint8_t { C1, C2, C3, C4 };

[[nodiscard]] std::string_view to_string(FrameKind kind);
[[nodiscard]] constexpr std::uint8_t lead_byte(FrameKind kind) {
  return static_cast<std::uint8_t>(0xC1 + static_cast<std::uint8_t>(kind));
}

// A received frame: C1/C2 bodies as received (head code first); C3/C4 bodies deciphered
// (leading byte, then head code).
struct Frame {
  FrameKind kind{};
  std::vector<std::uint8_t> body;

  friend bool operator==(const Frame&, const Frame&) = default;
};

}  // namespace ovrid_client::proto
