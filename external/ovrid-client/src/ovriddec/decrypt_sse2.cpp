#include "decrypt_sse2.hpp"

#include <algorithm>

#include "block_math.hpp"
#include "ovrid_client/ovriddec/build_keys.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ovrid_client::ovriddec::block {

#if defined(__SSE2__)
namespace {

constexpr std::size_t lanes = 4;

__m128i splat(std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }

// One key position broadcast to every lane, with the Barrett factor of its modulus.
struct LaneKey {
  explicit LaneKey(const KeySet& keys, std::size_t k)
      : multiplier{splat(keys.multipliers[k])},
        mask{splat(keys.masks[k])},
        modulus{splat(keys.moduli[k])},
        modulus_less_one{splat(keys.moduli[k] - 1)},
        // floor((2^48 - 1) / d) < 2^32 for d >= 2^16; the quotient it gives is low by at most one.
        barrett{splat(static_cast<std::uint32_t>(((std::uint64_t{1} << 48) - 1) / keys.moduli[k]))} {}
  __m128i multiplier, mask, modulus, modulus_less_one, barrett;
};

// (t * multiplier) mod modulus in each lane, the product cut to 32 bits as in the scalar path.
__m128i mul_mod(__m128i t, const LaneKey& key) {
  const __m128i low32 = _mm_set_epi32(0, -1, 0, -1);
  // Even lanes in the low halves of 64-bit slots, odd lanes shifted down into them.
  const __m128i x_even = _mm_mul_epu32(t, key.multiplier);
  const __m128i x_odd = _mm_mul_epu32(_mm_srli_epi64(t, 32), key.multiplier);
  const __m128i q_even = _mm_srli_epi64(_mm_mul_epu32(x_even, key.barrett), 48);
  const __m128i q_odd = _mm_srli_epi64(_mm_mul_epu32(x_odd, key.barrett), 48);
  const __m128i r_even = _mm_sub_epi32(x_even, _mm_mul_epu32(q_even, key.modulus));
  const __m128i r_odd = _mm_sub_epi32(x_odd, _mm_mul_epu32(q_odd, key.modulus));
  const __m128i r = _mm_or_si128(_mm_and_si128(r_even, low32), _mm_slli_epi64(r_odd, 32));
  // r < 2 * modulus < 2^32: one conditional subtraction finishes it.
  return _mm_sub_epi32(r, _mm_and_si128(_mm_cmpgt_epi32(r, key.modulus_less_one), key.modulus));
}

// Fields are 18 bits, so shifted down by two they are the value's bytes in turned order; 16-bit
// shifts turn them back within each lane.
__m128i from_fields(__m128i f) {
  const __m128i turned = _mm_srli_epi32(f, 2);
  const __m128i low = _mm_or_si128(_mm_slli_epi16(turned, 8), _mm_srli_epi16(turned, 8));
  return _mm_or_si128(low, _mm_slli_epi32(_mm_and_si128(f, splat(3)), 16));
}

}  // namespace

bool can_decrypt_sse2(const KeySet& keys) {
  return std::all_of(keys.moduli.begin(), keys.moduli.end(), [](std::uint32_t m) {
    return m >= smallest_wide_modulus && m <= largest_wide_modulus;
  });
}

std::size_t decrypt_sse2(const KeySet& keys, std::span<const std::uint8_t> input, std::uint8_t* out,
                         std::uint32_t& bad) {
  const LaneKey key[4] = {LaneKey{keys, 0}, LaneKey{keys, 1}, LaneKey{keys, 2}, LaneKey{keys, 3}};
  const __m128i low16 = splat(0xFFFF);
  __m128i mismatch = _mm_setzero_si128();
  std::size_t at = 0;
  for (; at + lanes * cipher_block_size <= input.size(); at += lanes * cipher_block_size, out += lanes * plain_block_size) {
    // The fields lie at odd bit offsets: cut them out per block, then work across the lanes.
    alignas(16) std::uint32_t fields[4][lanes];
    alignas(16) std::uint32_t checks[lanes];
    for (std::size_t l = 0; l < lanes; ++l) {
      const std::uint8_t* block = input.data() + at + l * cipher_block_size;
      const Fields f = read_fields(block);
      for (std::size_t k = 0; k < 4; ++k) fields[k][l] = f.f[k];
      checks[l] = block[10] ^ build::check_seed;
    }
    const __m128i u0 = from_fields(_mm_load_si128(reinterpret_cast<const __m128i*>(fields[0])));
    const __m128i u1 = from_fields(_mm_load_si128(reinterpret_cast<const __m128i*>(fields[1])));
    const __m128i u2 = from_fields(_mm_load_si128(reinterpret_cast<const __m128i*>(fields[2])));
    const __m128i u3 = from_fields(_mm_load_si128(reinterpret_cast<const __m128i*>(fields[3])));
    const __m128i t2 = _mm_xor_si128(_mm_xor_si128(_mm_and_si128(u3, low16), u2), key[2].mask);
    const __m128i t1 = _mm_xor_si128(_mm_xor_si128(_mm_and_si128(t2, low16), u1), key[1].mask);
    const __m128i t0 = _mm_xor_si128(_mm_xor_si128(_mm_and_si128(t1, low16), u0), key[0].mask);
    const __m128i o0 = _mm_xor_si128(mul_mod(t0, key[0]), key[0].mask);
    const __m128i o1 = _mm_xor_si128(_mm_xor_si128(mul_mod(t1, key[1]), key[1].mask), t0);
    const __m128i o2 = _mm_xor_si128(_mm_xor_si128(mul_mod(t2, key[2]), key[2].mask), t1);
    const __m128i o3 = _mm_xor_si128(_mm_xor_si128(mul_mod(u3, key[3]), key[3].mask), t2);
    // Words 0 and 1, and words 2 and 3, of each block; interleaved they are the plain blocks.
    const __m128i first = _mm_or_si128(_mm_and_si128(o0, low16), _mm_slli_epi32(o1, 16));
    const __m128i second = _mm_or_si128(_mm_and_si128(o2, low16), _mm_slli_epi32(o3, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(first, second));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * plain_block_size), _mm_unpackhi_epi32(first, second));
    // The XOR of a block's eight bytes, against its check byte.
    __m128i folded = _mm_xor_si128(first, second);
    folded = _mm_xor_si128(folded, _mm_srli_epi32(folded, 16));
    folded = _mm_and_si128(_mm_xor_si128(folded, _mm_srli_epi32(folded, 8)), splat(0xFF));
    mismatch = _mm_or_si128(mismatch, _mm_xor_si128(folded, _mm_load_si128(reinterpret_cast<const __m128i*>(checks))));
  }
  alignas(16) std::uint32_t lanes_bad[lanes];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes_bad), mismatch);
  for (std::uint32_t b : lanes_bad) bad |= b;
  return at;
}

#else

bool can_decrypt_sse2(const KeySet&) { return false; }

std::size_t decrypt_sse2(const KeySet&, std::span<const std::uint8_t>, std::uint8_t*, std::uint32_t&) { return 0; }

#endif

}  // namespace ovrid_client::ovriddec::block
