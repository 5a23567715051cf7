/*
 * Scrambles bytes and turns them back with a repeating pad and a running chain value. In both
 * directions the chain follows the scrambled byte, so the two stay in step.
 */
#include "footsteps/map_file.hpp"

#include <array>

namespace ovrid_gui::footsteps {
namespace {

constexpr std::array<std::uint8_t, 16> pad{0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x6B, 0xF0, 0x38,
                                           0xA4, 0x0D, 0x7E, 0xB2, 0x49, 0xE5, 0x26, 0x8F};
constexpr std::uint8_t chain_step = 0x4D;

}  // namespace

std::vector<std::uint8_t> unscramble_bytes(std::span<const std::uint8_t> scrambled, std::size_t start,
                                           std::uint8_t& chain) {
  std::vector<std::uint8_t> plain(scrambled.size());
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    const std::uint8_t in = scrambled[i];
    // Undoes the steps in reverse order, modulo 256. At position 0 with chain 0x3C, a plain 0 is
    // stored as 0x3C ^ 0x5A = 0x66, and the next chain value is 0x66 + 0x4D = 0xB3.
    plain[i] = static_cast<std::uint8_t>((in ^ pad[(start + i) % pad.size()]) - chain);
    chain = static_cast<std::uint8_t>(in + chain_step);
  }
  return plain;
}

std::vector<std::uint8_t> scramble_bytes(std::span<const std::uint8_t> plain, std::size_t start,
                                         std::uint8_t& chain) {
  std::vector<std::uint8_t> scrambled(plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const auto out = static_cast<std::uint8_t>(static_cast<std::uint8_t>(plain[i] + chain) ^
                                               pad[(start + i) % pad.size()]);
    scrambled[i] = out;
    chain = static_cast<std::uint8_t>(out + chain_step);
  }
  return scrambled;
}

}  // namespace ovrid_gui::footsteps
