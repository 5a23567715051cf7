#include "ovrid_client/proto/frame_split.hpp"

#include <asio/error.hpp>

namespace ovrid_client::proto {

std::expected<FrameKind, FrameError> kind_of_lead(std::uint8_t lead) {
  if (lead < lead_byte(FrameKind::C1) || lead > lead_byte(FrameKind::C4)) {
    return std::unexpected(FrameError::unknown_lead(lead));
  }
  return static_cast<FrameKind>(lead - lead_byte(FrameKind::C1));
}

std::expected<std::size_t, FrameError> body_size(FrameKind kind, std::span<const std::uint8_t> length_field) {
  std::size_t total = 0;
  for (std::uint8_t b : length_field) total = total << 8 | b;
  if (total <= header_size(kind)) return std::unexpected(FrameError::bad_size(kind, total));
  return total - header_size(kind);
}

std::expected<Frame, FrameError> open_frame(FrameKind kind, std::vector<std::uint8_t> body,
                                            const ovriddec::KeySet& decrypt_keys) {
  if (kind == FrameKind::C1 || kind == FrameKind::C2) return Frame{kind, std::move(body)};
  auto plain = decrypt_keys.decrypt(body);
  if (!plain) return std::unexpected(FrameError::decrypt(plain.error().debug_string()));
  return Frame{kind, std::move(*plain)};
}

std::expected<Frame, FrameError> cut_frame(std::span<const std::uint8_t>& stream, const ovriddec::KeySet& decrypt_keys) {
  const auto take = [&stream](std::size_t count) -> std::expected<std::span<const std::uint8_t>, FrameError> {
    if (stream.size() < count) {
      stream = {};
      return std::unexpected(FrameError::io(asio::error::eof));
    }
    const auto taken = stream.first(count);
    stream = stream.subspan(count);
    return taken;
  };
  const auto lead = take(1);
  if (!lead) return std::unexpected(lead.error());
  const auto kind = kind_of_lead((*lead)[0]);
  if (!kind) return std::unexpected(kind.error());
  const auto length_field = take(header_size(*kind) - 1);
  if (!length_field) return std::unexpected(length_field.error());
  const auto size = body_size(*kind, *length_field);
  if (!size) return std::unexpected(size.error());
  const auto body = take(*size);
  if (!body) return std::unexpected(body.error());
  return open_frame(*kind, std::vector<std::uint8_t>(body->begin(), body->end()), decrypt_keys);
}

}  // namespace ovrid_client::proto
