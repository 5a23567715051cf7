#pragma once
// The chained 32-byte XOR scramble of every frame the client sends (received frames arrive
// unscrambled): a whole C1 frame from index 3 with shift 0, the plain text of a C3 frame from
// index 2 with shift 1, of a C4 frame from index 2 with shift 2.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ovrid_client::proto {

using ScrambleTable = std::array<std::uint8_t, 32>;

// byte[i] ^= byte[i - 1] ^ table[(i + shift) % 32] for i = first .. end, in rising order, where
// byte[i - 1] is already scrambled. Nothing changes when there is no byte at `first` (first >= 1).
void xor32_scramble(const ScrambleTable& table, std::span<std::uint8_t> bytes, std::size_t first, std::size_t shift);

}  // namespace ovrid_client::proto
