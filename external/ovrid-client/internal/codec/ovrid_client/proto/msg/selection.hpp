#pragma once
// The table that picks a layout for each received frame: (kind, head, selector) -> decoder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg {

// Body byte `offset` lies in low..high (inclusive). A byte the body does not hold never matches.
struct ByteCondition {
  std::uint8_t offset = 0;
  std::uint8_t low = 0;
  std::uint8_t high = 0xFF;
};

// One row: the first row whose kind, head and selector match a frame decides its layout; a body
// shorter than `min_length` is then Unknown. A row with `select_length` applies only to bodies of
// at least that length, so shorter ones fall through to the next row.
struct SelectionRow {
  FrameKind kind{};
  std::uint8_t head = 0;
  std::array<ByteCondition, 2> conditions{};
  std::uint8_t condition_count = 0;
  std::size_t select_length = 0;
  std::size_t min_length = 0;
  ServerMessage (*decode)(std::span<const std::uint8_t> body) = nullptr;
  std::string_view name;
};

// Offset of the head code: C3 and C4 plain texts carry one byte ahead of it.
[[nodiscard]] constexpr std::size_t head_offset(FrameKind kind) {
  return kind == FrameKind::C3 || kind == FrameKind::C4 ? 1 : 0;
}

[[nodiscard]] std::span<const SelectionRow> selection_table();

}  // namespace ovrid_client::proto::msg
