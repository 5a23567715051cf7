/*
 * Builds a request body from front to back: the constructor takes the leading bytes, each append
 * method adds at the end and returns the writer for chaining, and take hands over the result. The
 * order of the calls is therefore the layout of the body.
 */
#pragma once
// Appends the fields of a request body in the byte order each field is sent in.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <span>
#include <vector>

#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::proto::msg::detail {

class BodyWriter {
 public:
  BodyWriter(std::initializer_list<std::uint8_t> head) : bytes_(head) {}

  BodyWriter& u8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  BodyWriter& u16_be(std::uint16_t value) { return u8(static_cast<std::uint8_t>(value >> 8)).u8(value & 0xFF); }
  BodyWriter& u16_le(std::uint16_t value) { return u8(value & 0xFF).u8(static_cast<std::uint8_t>(value >> 8)); }
  BodyWriter& u32_le(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  BodyWriter& u32_be(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  BodyWriter& bytes(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  // `data` cut or zero-padded to exactly `width` bytes.
  BodyWriter& fixed(std::span<const std::uint8_t> data, std::size_t width) {
    // With a width of 10, 3 bytes are followed by 7 zeros and 12 bytes lose their last 2, so the
    // next field starts at the same offset either way.
    const std::size_t kept = data.size() < width ? data.size() : width;
    bytes(data.first(kept));
    bytes_.resize(bytes_.size() + (width - kept), 0);
    return *this;
  }
  BodyWriter& flag(bool value) { return u8(value ? 1 : 0); }

  // Moves the buffer out, so it must be the last call on a writer.
  [[nodiscard]] RequestBody take() { return std::move(bytes_); }

 private:
  RequestBody bytes_;
};

}  // namespace ovrid_client::proto::msg::detail
