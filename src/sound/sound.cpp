/*
 * Turns requests by file name into backend calls and drops those that should not sound. An effect
 * passes the decoded cache, the copy ring and the start offset before it reaches the backend, as a
 * plain effect or as the one remembered player of a stoppable name. Music moves between none,
 * failed and playing, driven by repeated calls of play_music, which also restart an ended track.
 * Both share the pause flag: it blocks new effects and holds the music.
 */
#include "sound/sound.hpp"

#include <array>
#include <cmath>

#include <spdlog/spdlog.h>

#include "sound/sdl_mixer_backend.hpp"
#include "sound/sound_files.hpp"

namespace ovrid_gui::sound {
namespace {

using namespace std::chrono_literals;

constexpr float effect_gain = 0.8f;
constexpr float wav_track_gain = 0.8f;
constexpr float mp3_track_gain = 0.35f;
constexpr std::uint32_t footstep_limit = 2;

constexpr std::array<std::string_view, 4> step_names{"pWalk(Soil).wav", "pWalk(Grass).wav", "pWalk(Snow).wav",
                                                    "pSwim.wav"};
// Names whose copy replaces the one before and can be silenced.
constexpr std::array<std::string_view, 1> stoppable_names{"eHellFire2_1.wav"};

struct StartOffset {
  std::string_view name;
  double seconds;
};
// Swings whose files begin with a breath of silence.
constexpr std::array<StartOffset, 3> start_offsets{{
    {"eSwingWeapon1.wav", 0.27},
    {"eSwingWeapon2.wav", 0.29},
    {"eSwingLightSword.wav", 0.1},
}};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view listed_name : names) {
    if (listed_name == name) return true;
  }
  return false;
}

// The first sample to play, a whole frame; none when the clip is shorter than its offset.
std::optional<std::uint64_t> first_sample(std::string_view name, const Clip& clip) {
  for (const StartOffset& offset : start_offsets) {
    if (offset.name != name) continue;
    // Whole frames; the nudge keeps 0.29 s at 48 kHz from falling a frame short in binary.
    const auto frames = static_cast<std::uint64_t>(std::floor(offset.seconds * clip.sample_rate + 1e-6));
    // At 44100 Hz in stereo, 0.27 s is 11907 frames and so sample 23814.
    const std::uint64_t sample = frames * clip.channels;
    if (sample >= clip.samples) return std::nullopt;
    return sample;
  }
  return 0;
}

}  // namespace

// sound_dir_ is built from the member data_dir_, as the parameter has been moved from by then;
// data_dir_ must therefore stay declared before it.
Sound::Sound(std::filesystem::path data_dir, std::unique_ptr<AudioBackend> backend, SoundClock clock)
    : backend_(std::move(backend)),
      clock_(std::move(clock)),
      data_dir_(std::move(data_dir)),
      sound_dir_(data_dir_ / "sound") {}

Sound Sound::create(const std::filesystem::path& data_dir, SoundClock clock) {
  return Sound(data_dir, open_sdl_mixer(), std::move(clock));
}

void Sound::play_with(std::string_view name, float volume, std::optional<std::uint32_t> limit) {
  // Written as a negated comparison so that a volume that is not a number is dropped too. The
  // backend test also covers decoded, which uses backend_ without a check of its own.
  if (!backend_ || !(volume > 0.0f) || paused_) return;
  const Clip* clip = decoded(name);
  if (clip == nullptr) return;
  if (limit && !take_ring_slot(name, *limit, *clip)) return;
  const std::optional<std::uint64_t> first = first_sample(name, *clip);
  if (!first) return;
  const float gain = volume * effect_gain;
  if (!listed(stoppable_names, name)) {
    backend_->play_effect(*clip, *first, gain);
    return;
  }
  // One player holds the name's copy: the one before stops as the new one starts.
  if (auto old = stoppable_.find(name); old != stoppable_.end()) {
    backend_->stop_player(old->second);
    stoppable_.erase(old);
  }
  // Only a copy that started is remembered. Its entry outlasts a sound that ends by itself, until
  // the name is played or stopped again.
  if (std::expected<PlayerId, AudioError> player = backend_->play_stoppable(*clip, *first, gain)) {
    stoppable_.emplace(std::string(name), *player);
  }
}

void Sound::play_footstep(std::string_view name, float volume) {
  play_with(name, volume, listed(step_names, name) ? std::optional(footstep_limit) : std::nullopt);
}

void Sound::stop(std::string_view name) {
  auto player = stoppable_.find(name);
  if (player == stoppable_.end()) return;
  // Entries are made only past the backend test in play_with, so finding one means backend_ is
  // set.
  backend_->stop_player(player->second);
  stoppable_.erase(player);
}

const Clip* Sound::decoded(std::string_view name) {
  auto known = decoded_.find(name);
  if (known == decoded_.end()) {
    std::optional<Clip> clip;
    if (std::optional<std::filesystem::path> file = file_in(sound_dir_, name)) {
      std::expected<Clip, AudioError> loaded = backend_->load_effect(*file);
      if (loaded) {
        clip = *loaded;
      } else {
        spdlog::debug("sound {}: {}", name, error_text(loaded.error()));
      }
    } else {
      spdlog::debug("sound {}: not a file name inside the sound folder", name);
    }
    // A failure is stored as none, so a missing or broken file is tried and logged once, not at
    // each request.
    known = decoded_.emplace(std::string(name), clip).first;
  }
  // Map nodes do not move, so the pointer survives later insertions.
  return known->second ? &*known->second : nullptr;
}

// The ring moves on even for a request it drops.
bool Sound::take_ring_slot(std::string_view name, std::uint32_t limit, const Clip& clip) {
  auto ring = rings_.find(name);
  // The first limit asked for a name fixes the size of its ring. Zero becomes one, since the index
  // is taken modulo that size.
  if (ring == rings_.end()) {
    ring = rings_.emplace(std::string(name), Ring{.ends = std::vector<std::optional<std::chrono::steady_clock::time_point>>(
                                                      std::max<std::uint32_t>(limit, 1))})
               .first;
  }
  Ring& slots = ring->second;
  std::optional<std::chrono::steady_clock::time_point>& slot = slots.ends[slots.next];
  slots.next = (slots.next + 1) % slots.ends.size();
  const std::chrono::steady_clock::time_point now = clock_();
  // A slot holds the time its last copy ends. With limit 2 and a 0.3 s clip, requests at 0 and 0.1
  // s fill both slots; one at 0.2 s comes back to the first, taken until 0.3 s, and is dropped.
  if (slot && *slot > now) return false;
  slot = now + clip.duration.value_or(0ns);
  return true;
}

void Sound::play_music(std::optional<std::string_view> track) {
  if (!backend_) return;
  if (music_state_ != MusicState::None && track && *track == music_name_) {
    // A failed track is not tried again while the same name is asked for; asking for another or
    // for none clears the state.
    if (music_state_ == MusicState::Failed) return;
    if (backend_->music_playing()) return;
    // The track has ended: it starts again from its beginning.
    backend_->stop_music();
    start_track(*track);
    return;
  }
  // After a failure the backend holds no track, so only Playing has one to stop.
  if (music_state_ == MusicState::Playing) backend_->stop_music();
  music_state_ = MusicState::None;
  if (!track) return;
  start_track(*track);
}

void Sound::start_track(std::string_view name) {
  const bool wav = name.ends_with(".wav");
  music_name_ = std::string(name);
  const std::optional<std::filesystem::path> file = file_in(data_dir_ / (wav ? "sound" : "music"), name);
  // paused_ goes along so that a track chosen during a pause starts held and sounds on resume.
  std::expected<void, AudioError> started =
      file ? backend_->start_music(*file, wav ? wav_track_gain : mp3_track_gain, paused_)
           : std::unexpected(AudioError::CannotOpen);
  if (!started) {
    spdlog::debug("music {}: {}", name, error_text(started.error()));
    music_state_ = MusicState::Failed;
    return;
  }
  music_state_ = MusicState::Playing;
}

std::optional<std::string_view> Sound::music_name() const {
  // The name of a failed track is reported as well. The view points into music_name_ and lasts
  // until another track is started.
  if (music_state_ == MusicState::None) return std::nullopt;
  return music_name_;
}

void Sound::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (backend_ && music_state_ == MusicState::Playing) backend_->set_music_paused(paused);
}

}  // namespace ovrid_gui::sound
