#pragma once
// The sound player: effects by file name from the data folder's "sound", decoded once and kept,
// with a volume and an optional limit on copies of one name sounding at once; one music track at
// a time from "music" (a ".wav" track from "sound"); and a pause for when the window loses focus.
//
// Without an audio output every request does nothing.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/audio_backend.hpp"

namespace ovrid_gui::sound {

// What the copy limits go by: the application's clock, handed in; tests give one they move.
using SoundClock = std::function<std::chrono::steady_clock::time_point()>;

class Sound {
 public:
  // Silent: no output.
  Sound() = default;
  // Plays through `backend`, reading effects and tracks from `data_dir`.
  Sound(std::filesystem::path data_dir, std::unique_ptr<AudioBackend> backend, SoundClock clock);

  // Opens the default audio output; silent when there is none.
  [[nodiscard]] static Sound create(const std::filesystem::path& data_dir, SoundClock clock);

  [[nodiscard]] bool has_output() const { return backend_ != nullptr; }
  [[nodiscard]] const std::filesystem::path& sound_dir() const { return sound_dir_; }

  // One effect at `volume`; with a limit n, a request is dropped while n copies of the name sound.
  void play_with(std::string_view name, float volume, std::optional<std::uint32_t> limit);
  void play(std::string_view name, float volume) { play_with(name, volume, 1); }
  // The four step sounds overlap at most twice; every other name without a limit.
  void play_footstep(std::string_view name, float volume);
  // Silences the one sound of that name that can be stopped, if it is playing.
  void stop(std::string_view name);

  // Switches the music; asking for the track that plays changes nothing, none stops it.
  void play_music(std::optional<std::string_view> track);
  [[nodiscard]] std::optional<std::string_view> music_name() const;

  // While paused the music holds and new effects are dropped; effects already sounding go on.
  [[nodiscard]] bool paused() const { return paused_; }
  void set_paused(bool paused);

 private:
  enum class MusicState : std::uint8_t { None, Failed, Playing };
  struct Ring {
    std::vector<std::optional<std::chrono::steady_clock::time_point>> ends;
    std::size_t next = 0;
  };

  [[nodiscard]] const Clip* decoded(std::string_view name);
  [[nodiscard]] bool take_ring_slot(std::string_view name, std::uint32_t limit, const Clip& clip);
  void start_track(std::string_view name);

  std::unique_ptr<AudioBackend> backend_;
  SoundClock clock_;
  std::filesystem::path data_dir_;
  std::filesystem::path sound_dir_;
  std::map<std::string, std::optional<Clip>, std::less<>> decoded_;  // none: failed, never retried
  std::map<std::string, Ring, std::less<>> rings_;
  std::map<std::string, PlayerId, std::less<>> stoppable_;
  std::string music_name_;
  MusicState music_state_ = MusicState::None;
  bool paused_ = false;
};

}  // namespace ovrid_gui::sound
