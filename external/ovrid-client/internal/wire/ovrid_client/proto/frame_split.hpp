#pragma once
// Cutting received bytes into frames, one frame at a time and with no look-ahead: the lead byte,
// then the length field, then exactly the body. The connection reader drives these steps over the
// socket; cut_frame drives them over bytes in memory.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "ovrid_client/ovriddec/key_set.hpp"
#include "ovrid_client/proto/frame.hpp"

namespace ovrid_client::proto {

// The kind a lead byte opens, or UnknownLead.
[[nodiscard]] std::expected<FrameKind, FrameError> kind_of_lead(std::uint8_t lead);

// The body size from the length field (header_size(kind) - 1 bytes, big-endian), or BadSize when
// the total length leaves no body.
[[nodiscard]] std::expected<std::size_t, FrameError> body_size(FrameKind kind, std::span<const std::uint8_t> length_field);

// The frame of a whole body: C1/C2 as received, C3/C4 deciphered (Decrypt on a cipher error).
[[nodiscard]] std::expected<Frame, FrameError> open_frame(FrameKind kind, std::vector<std::uint8_t> body,
                                                          const ovriddec::KeySet& decrypt_keys);

// The next frame at the front of `stream`, which is advanced past what was read; Io with
// end-of-file when the bytes end inside a frame or before it.
[[nodiscard]] std::expected<Frame, FrameError> cut_frame(std::span<const std::uint8_t>& stream,
                                                         const ovriddec::KeySet& decrypt_keys);

}  // namespace ovrid_client::proto
