#include "ovrid_client/proto/frame_writer.hpp"

#include <algorithm>

namespace ovrid_client::proto {
namespace {

std::size_t padded_to_block(std::size_t size) {
  return (size + ovriddec::plain_block_size - 1) / ovriddec::plain_block_size * ovriddec::plain_block_size;
}

std::size_t enciphered_size(std::size_t padded) {
  return padded / ovriddec::plain_block_size * ovriddec::cipher_block_size;
}

// Scrambles and enciphers a padded plain text.
std::expected<std::vector<std::uint8_t>, FrameError> seal(const ovriddec::CipherContext& context,
                                                          std::vector<std::uint8_t> plain, std::size_t shift) {
  xor32_scramble(context.scramble_table, plain, 2, shift);
  auto enciphered = context.encrypt_keys.encrypt(plain);
  if (!enciphered) return std::unexpected(FrameError::encrypt(enciphered.error().debug_string()));
  return std::move(*enciphered);
}

}  // namespace

std::expected<std::vector<std::uint8_t>, FrameError> write_c1_frame(const ScrambleTable& table,
                                                                    std::span<const std::uint8_t> body) {
  if (body.empty() || body.size() > max_c1_body) {
    return std::unexpected(FrameError::too_long(FrameKind::C1, body.size() + 2));
  }
  std::vector<std::uint8_t> frame;
  frame.reserve(body.size() + 2);
  frame.push_back(lead_byte(FrameKind::C1));
  frame.push_back(static_cast<std::uint8_t>(body.size() + 2));
  frame.insert(frame.end(), body.begin(), body.end());
  xor32_scramble(table, frame, 3, 0);
  return frame;
}

std::expected<std::vector<std::uint8_t>, FrameError> write_c3_frame(const ovriddec::CipherContext& context,
                                                                    std::span<const std::uint8_t> plain) {
  if (plain.empty()) return std::unexpected(FrameError::too_long(FrameKind::C3, 0));
  // The size is known before the work: refuse early.
  if (const std::size_t n = enciphered_size(padded_to_block(plain.size())); n >= c3_enciphered_limit) {
    return std::unexpected(FrameError::too_long(FrameKind::C3, n + 2));
  }
  std::vector<std::uint8_t> text(padded_to_block(plain.size()), 0);
  std::copy(plain.begin(), plain.end(), text.begin());
  auto enciphered = seal(context, std::move(text), 1);
  if (!enciphered) return std::unexpected(std::move(enciphered.error()));
  const std::size_t n = enciphered->size();
  enciphered->insert(enciphered->begin(), {lead_byte(FrameKind::C3), static_cast<std::uint8_t>(n + 2)});
  return enciphered;
}

std::expected<std::vector<std::uint8_t>, FrameError> write_c4_frame(const ovriddec::CipherContext& context,
                                                                    std::span<const std::uint8_t> body) {
  if (body.empty()) return std::unexpected(FrameError::too_long(FrameKind::C4, 0));
  if (const std::size_t n = enciphered_size(padded_to_block(body.size() + 1)); n >= c4_enciphered_limit) {
    return std::unexpected(FrameError::too_long(FrameKind::C4, n + 3));
  }
  std::vector<std::uint8_t> text(padded_to_block(body.size() + 1), 0);
  std::copy(body.begin(), body.end(), text.begin() + 1);
  auto enciphered = seal(context, std::move(text), 2);
  if (!enciphered) return std::unexpected(std::move(enciphered.error()));
  const std::size_t total = enciphered->size() + 3;
  enciphered->insert(enciphered->begin(), {lead_byte(FrameKind::C4), static_cast<std::uint8_t>(total >> 8),
                                           static_cast<std::uint8_t>(total)});
  return enciphered;
}

}  // namespace ovrid_client::proto
