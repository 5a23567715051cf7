#pragma once
// Bit runs between byte strings, bits numbered from the most significant bit of byte 0 (bit n is
// bit 7 - n % 8 of byte n / 8). This is the packing order of the cipher's 11-byte blocks.

#include <cstddef>
#include <cstdint>
#include <span>

namespace ovrid_client::ovriddec {

// ORs `count` bits of `source` from `source_bit` on into `destination` at `destination_bit`;
// source bits outside the run never reach the destination. Gives destination_bit + count.
// Both runs must lie inside their strings.
std::size_t copy_bits(std::span<std::uint8_t> destination, std::size_t destination_bit,
                      std::span<const std::uint8_t> source, std::size_t source_bit, std::size_t count);

}  // namespace ovrid_client::ovriddec
