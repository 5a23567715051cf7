#pragma once
// Reading fields of a received body. The selection table has checked the length the layout
// needs; a read outside the body is a program error and stops the program rather than reading on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::proto::msg::detail {

using Body = std::span<const std::uint8_t>;

inline Body field(Body body, std::size_t at, std::size_t width) {
  if (at > body.size() || width > body.size() - at) std::abort();
  return body.subspan(at, width);
}

inline std::uint8_t read_u8(Body body, std::size_t at) { return field(body, at, 1)[0]; }

inline std::uint16_t read_u16_le(Body body, std::size_t at) {
  const Body b = field(body, at, 2);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

inline std::uint16_t read_u16_be(Body body, std::size_t at) {
  const Body b = field(body, at, 2);
  return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

inline std::uint32_t read_u32_le(Body body, std::size_t at) {
  const Body b = field(body, at, 4);
  return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
         (std::uint32_t{b[3]} << 24);
}

inline std::uint32_t read_u32_be(Body body, std::size_t at) {
  const Body b = field(body, at, 4);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
         std::uint32_t{b[3]};
}

// An object id whose top bit is a flag: the id is the low 15 bits.
inline ObjectId read_flagged_id(Body body, std::size_t at) {
  return static_cast<ObjectId>(read_u16_be(body, at) & 0x7FFF);
}
inline bool read_id_flag(Body body, std::size_t at) { return (read_u8(body, at) & 0x80) != 0; }

inline std::string read_text(Body body, std::size_t at, std::size_t width) {
  return decode_gbk_field(field(body, at, width));
}
inline std::string read_name(Body body, std::size_t at) { return read_text(body, at, 10); }

// A trailing text runs to the end of the body.
inline std::string read_text_to_end(Body body, std::size_t at) {
  return at >= body.size() ? std::string{} : decode_gbk_field(body.subspan(at));
}

inline ItemRecord read_item(Body body, std::uint8_t slot, std::size_t at) {
  return decode_item(slot, field(body, at, ITEM_BYTES).first<ITEM_BYTES>());
}

// The whole records of a list: min(count, records that fit after `at`).
inline std::size_t whole_records(Body body, std::size_t at, std::size_t count, std::size_t size) {
  const std::size_t room = at >= body.size() ? 0 : (body.size() - at) / size;
  return count < room ? count : room;
}

template <class Decode>
auto read_list(Body body, std::size_t at, std::size_t count, std::size_t size, Decode decode) {
  using Entry = decltype(decode(Body{}));
  const std::size_t n = whole_records(body, at, count, size);
  std::vector<Entry> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.push_back(decode(field(body, at + i * size, size)));
  return out;
}

// An 8-byte list record: the slot, then the item.
inline ItemRecord read_list_item(Body record) { return read_item(record, read_u8(record, 0), 1); }

}  // namespace ovrid_client::proto::msg::detail
