#pragma once
// Deciphering four blocks at a time with SSE2 (every x86-64 CPU has it); blocks are independent,
// so each vector lane carries one block.

#include <cstddef>
#include <cstdint>
#include <span>

#include "ovrid_client/ovriddec/key_set.hpp"

namespace ovrid_client::ovriddec::block {

// True when this build has the vector path and the key set's moduli suit it.
[[nodiscard]] bool can_decrypt_sse2(const KeySet& keys);

// Deciphers the leading whole groups of four blocks of `input` into `out` and gives how many
// input bytes it took. `bad` gets a non-zero bit for any block whose check byte fails.
std::size_t decrypt_sse2(const KeySet& keys, std::span<const std::uint8_t> input, std::uint8_t* out,
                         std::uint32_t& bad);

}  // namespace ovrid_client::ovriddec::block
