#pragma once
// An audio output that only records what the sound player asks of it, and a clock the test moves.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sound/audio_backend.hpp"
#include "sound/sound.hpp"

namespace ovrid_gui::sound::testing {

using namespace std::chrono_literals;
using TimePoint = std::chrono::steady_clock::time_point;

struct Played {
  std::uint32_t clip = 0;
  std::uint64_t first_sample = 0;
  float gain = 0;
  std::optional<PlayerId> player;  // set for a stoppable one
};

struct MusicStart {
  std::filesystem::path file;
  float gain = 0;
  bool paused = false;
};

// What the output was asked; shared with the test after the player owns the backend.
struct OutputLog {
  std::map<std::filesystem::path, Clip> decodable;  // files that exist and decode
  std::vector<std::filesystem::path> music_files;   // tracks that exist and decode
  std::vector<std::filesystem::path> loads;
  std::vector<Played> plays;
  std::vector<PlayerId> stopped_players;
  std::vector<MusicStart> music_starts;
  std::vector<bool> music_pauses;
  int music_stops = 0;
  bool music_sounding = false;  // the test ends a track by clearing it
};

class FakeOutput final : public AudioBackend {
 public:
  explicit FakeOutput(std::shared_ptr<OutputLog> log) : log_(std::move(log)) {}

  std::expected<Clip, AudioError> load_effect(const std::filesystem::path& file) override {
    log_->loads.push_back(file);
    auto found = log_->decodable.find(file);
    if (found == log_->decodable.end()) return std::unexpected(AudioError::CannotOpen);
    return found->second;
  }
  void play_effect(const Clip& clip, std::uint64_t first_sample, float gain) override {
    log_->plays.push_back({clip.id, first_sample, gain, std::nullopt});
  }
  std::expected<PlayerId, AudioError> play_stoppable(const Clip& clip, std::uint64_t first_sample,
                                                     float gain) override {
    const PlayerId player = next_player_++;
    log_->plays.push_back({clip.id, first_sample, gain, player});
    return player;
  }
  void stop_player(PlayerId player) override { log_->stopped_players.push_back(player); }
  std::expected<void, AudioError> start_music(const std::filesystem::path& file, float gain, bool paused) override {
    for (const auto& known : log_->music_files) {
      if (known == file) {
        log_->music_starts.push_back({file, gain, paused});
        log_->music_sounding = true;
        return {};
      }
    }
    return std::unexpected(AudioError::CannotDecode);
  }
  bool music_playing() const override { return log_->music_sounding; }
  void set_music_paused(bool paused) override { log_->music_pauses.push_back(paused); }
  void stop_music() override {
    ++log_->music_stops;
    log_->music_sounding = false;
  }

 private:
  std::shared_ptr<OutputLog> log_;
  PlayerId next_player_ = 1;
};

// A player over a fake output with a clock the test moves.
struct FakePlayer {
  std::filesystem::path data_dir = "/data";
  std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();
  std::shared_ptr<TimePoint> now = std::make_shared<TimePoint>(TimePoint{} + 1000s);
  Sound sound{data_dir, std::make_unique<FakeOutput>(log), [clock = now] { return *clock; }};

  // An effect file that decodes to `seconds` of 44.1 kHz stereo.
  void add_effect(std::string_view name, double seconds, std::uint32_t rate = 44'100, std::uint16_t channels = 2) {
    const auto frames = static_cast<std::uint64_t>(seconds * rate);
    const auto id = static_cast<std::uint32_t>(log->decodable.size());
    log->decodable[data_dir / "sound" / name] = Clip{
        .id = id,
        .sample_rate = rate,
        .channels = channels,
        .samples = frames * channels,
        .duration = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds))};
  }
  void add_track(const std::filesystem::path& relative) { log->music_files.push_back(data_dir / relative); }
  void advance(std::chrono::milliseconds by) { *now += by; }
};

}  // namespace ovrid_gui::sound::testing
