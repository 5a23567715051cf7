#pragma once
// The one writer of server-message bodies for every suite's builders, so that a field is laid out
// in one place. Numbers are little-endian, the server's usual order, unless the name says _be.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test::script {

struct MessageBody {
  Bytes bytes;

  // A C1/C2 body starts with its head code, a C3/C4 plain text with the leading zero byte.
  [[nodiscard]] static MessageBody c1(std::uint8_t head) { return MessageBody{{head}}; }
  [[nodiscard]] static MessageBody c3(std::uint8_t head) { return MessageBody{{0x00, head}}; }

  MessageBody& u8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  MessageBody& u16(std::uint16_t value) { return u8(value & 0xFF).u8(static_cast<std::uint8_t>(value >> 8)); }
  MessageBody& u16_be(std::uint16_t value) { return u8(static_cast<std::uint8_t>(value >> 8)).u8(value & 0xFF); }
  MessageBody& u32(std::uint32_t value) {
    return u16(value & 0xFFFF).u16(static_cast<std::uint16_t>(value >> 16));
  }
  MessageBody& u32_be(std::uint32_t value) {
    return u16_be(static_cast<std::uint16_t>(value >> 16)).u16_be(value & 0xFFFF);
  }
  MessageBody& zeros(std::size_t count) {
    bytes.resize(bytes.size() + count, 0);
    return *this;
  }
  // Zeros up to `offset`, so that the next field starts there.
  MessageBody& to(std::size_t offset) {
    if (bytes.size() < offset) bytes.resize(offset, 0);
    return *this;
  }
  MessageBody& raw(std::span<const std::uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  // A name field: GBK, zero-padded to its fixed width.
  MessageBody& name(std::string_view text) { return raw(proto::msg::gbk_name_field(text)); }
  // A text as GBK, cut or zero-padded to `width`.
  MessageBody& text(std::string_view text, std::size_t width) {
    const auto gbk = proto::msg::encode_gbk_replacing(text);
    const std::size_t kept = std::min(gbk.size(), width);
    bytes.insert(bytes.end(), gbk.begin(), gbk.begin() + static_cast<std::ptrdiff_t>(kept));
    return zeros(width - kept);
  }
  // A text as GBK with its closing zero, as chat lines end.
  MessageBody& line(std::string_view text) {
    const auto gbk = proto::msg::encode_gbk_replacing(text);
    bytes.insert(bytes.end(), gbk.begin(), gbk.end());
    return u8(0);
  }

  [[nodiscard]] ServerFrame frame(proto::FrameKind kind, std::string name) {
    return {kind, std::move(bytes), std::move(name)};
  }
};

}  // namespace ovrid_client::test::script
