#pragma once
// The four frame kinds of the wire and their header layout: what a peer playing the server's side
// needs to build and name frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ovrid_client::proto {

// The four frame kinds, in lead-byte order (0xC1 + position).
enum class FrameKind : std::uint8_t { C1, C2, C3, C4 };

[[nodiscard]] std::string_view to_string(FrameKind kind);
[[nodiscard]] constexpr std::uint8_t lead_byte(FrameKind kind) {
  return static_cast<std::uint8_t>(0xC1 + static_cast<std::uint8_t>(kind));
}
// C2 and C4 carry a two-byte length, C1 and C3 one byte.
[[nodiscard]] constexpr std::size_t header_size(FrameKind kind) {
  return kind == FrameKind::C2 || kind == FrameKind::C4 ? 3 : 2;
}

}  // namespace ovrid_client::proto
