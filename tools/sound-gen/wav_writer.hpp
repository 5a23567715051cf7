#pragma once
// A tiny writer of 16-bit PCM WAV files, for the sounds that tests and demos make for themselves.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ovrid_tools::wav {

// Interleaved samples of `channels` channels.
[[nodiscard]] std::vector<std::uint8_t> wav_bytes(std::span<const std::int16_t> samples, std::uint32_t sample_rate,
                                                  std::uint16_t channels);

// A sine of `hz` at `amplitude` (0 to 1) of full scale, every channel alike.
[[nodiscard]] std::vector<std::int16_t> sine(double hz, double seconds, double amplitude, std::uint32_t sample_rate,
                                             std::uint16_t channels);

// Writes the file; false when it cannot.
[[nodiscard]] bool write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
                             std::uint32_t sample_rate, std::uint16_t channels);

}  // namespace ovrid_tools::wav
