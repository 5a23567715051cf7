#pragma once
// The three frame builders for what the client sends. Each gives the whole frame ready to write,
// or a FrameError (TooLong, Encrypt) and nothing of the frame.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/scramble.hpp"

namespace ovrid_client::proto {

// Largest bodies: a C1 frame's total length fits one byte; enciphered C3/C4 bodies must stay
// below these so the total fits the length field.
inline constexpr std::size_t max_c1_body = 253;
inline constexpr std::size_t c3_enciphered_limit = 254;
inline constexpr std::size_t c4_enciphered_limit = 65'533;

// [C1][length][body], scrambled from index 3. The body (head code first) is 1 to 253 bytes.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, FrameError> write_c1_frame(
    const ScrambleTable& table, std::span<const std::uint8_t> body);

// The plain body starts with its leading 0x00 and the head code; it is padded to 8, scrambled and
// enciphered.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, FrameError> write_c3_frame(
    const ovriddec::CipherContext& context, std::span<const std::uint8_t> plain);

// The body starts with the head code; the leading 0x00 is put in front here.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, FrameError> write_c4_frame(
    const ovriddec::CipherContext& context, std::span<const std::uint8_t> body);

}  // namespace ovrid_client::proto
