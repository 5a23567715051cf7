/*
 * Builds the whole WAV file in memory and then writes it in one go, since the header holds sizes
 * that depend on the sample count. The samples that sine makes are already interleaved as the data
 * chunk wants them, so a caller must pass the same rate and channel count to both steps.
 */
#include "wav_writer.hpp"

#include <cmath>
#include <fstream>
#include <numbers>
#include <string_view>

namespace ovrid_tools::wav {
namespace {

void put_text(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Low byte first, as WAV wants, whatever the machine's own order: 0x1234 becomes 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put_u16(out, static_cast<std::uint16_t>(value));
  put_u16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

std::vector<std::uint8_t> wav_bytes(std::span<const std::int16_t> samples, std::uint32_t sample_rate,
                                    std::uint16_t channels) {
  constexpr std::uint16_t bytes_per_sample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * bytes_per_sample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  put_text(out, "RIFF");
  // This size leaves out the eight bytes of the RIFF tag and the size itself: 4 for WAVE, 24 for
  // the fmt chunk and 8 for the data chunk's head make 36.
  put_u32(out, 36 + data_bytes);
  put_text(out, "WAVE");
  put_text(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, channels);
  put_u32(out, sample_rate);
  put_u32(out, sample_rate * channels * bytes_per_sample);
  put_u16(out, static_cast<std::uint16_t>(channels * bytes_per_sample));
  put_u16(out, 16);
  put_text(out, "data");
  put_u32(out, data_bytes);
  for (std::int16_t sample : samples) put_u16(out, static_cast<std::uint16_t>(sample));
  return out;
}

std::vector<std::int16_t> sine(double hz, double seconds, double amplitude, std::uint32_t sample_rate,
                               std::uint16_t channels) {
  const auto frames = static_cast<std::size_t>(seconds * sample_rate);
  std::vector<std::int16_t> samples;
  samples.reserve(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    // An amplitude of 1 peaks at 32767, the most a 16-bit sample holds.
    const double value = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sample_rate);
    for (std::uint16_t c = 0; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(std::lround(value)));
  }
  return samples;
}

bool write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples, std::uint32_t sample_rate,
               std::uint16_t channels) {
  const std::vector<std::uint8_t> bytes = wav_bytes(samples, sample_rate, channels);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // If the open failed, this write does nothing and the stream stays failed, so the return value
  // covers both.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace ovrid_tools::wav
