#pragma once
// What the sound player needs of an audio output: decoded effects that play to their end or on
// a player that can be stopped, and one streamed music track. The player's rules sit above it,
// so they run the same against the real mixer and against a test's fake.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ovrid_gui::sound {

enum class AudioError : std::uint8_t { NoDevice, CannotOpen, CannotDecode, NoPlayerFree };
[[nodiscard]] std::string_view error_text(AudioError error);

// A whole effect file decoded into the output's memory. Samples count every channel.
struct Clip {
  std::uint32_t id = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t channels = 0;
  std::uint64_t samples = 0;
  std::optional<std::chrono::nanoseconds> duration;
};

using PlayerId = std::uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  [[nodiscard]] virtual std::expected<Clip, AudioError> load_effect(const std::filesystem::path& file) = 0;
  // From `first_sample` (a whole frame) to its end, mixed with the others; it cannot be stopped.
  virtual void play_effect(const Clip& clip, std::uint64_t first_sample, float gain) = 0;
  // On a player of its own, which stop_player silences at once.
  [[nodiscard]] virtual std::expected<PlayerId, AudioError> play_stoppable(const Clip& clip,
                                                                           std::uint64_t first_sample,
                                                                           float gain) = 0;
  virtual void stop_player(PlayerId player) = 0;

  // Opens and starts a track, replacing none: the caller stops the old one first.
  [[nodiscard]] virtual std::expected<void, AudioError> start_music(const std::filesystem::path& file, float gain,
                                                                    bool paused) = 0;
  // Whether the track has sound left; a paused track has.
  [[nodiscard]] virtual bool music_playing() const = 0;
  virtual void set_music_paused(bool paused) = 0;
  virtual void stop_music() = 0;
};

}  // namespace ovrid_gui::sound
