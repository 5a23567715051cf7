/*
 * Plays sounds through SDL2_mixer behind the AudioBackend interface. Opening settles the device's
 * real rate, channel count and sample size; loading then decodes a file into that format and
 * returns a Clip whose id is an index into the kept chunks. Playing turns the id and a start
 * sample back into a chunk and puts it on a channel. Music runs beside the channels, one track at
 * a time. Chunks stay loaded until the destructor, because channels and offset views read their
 * samples.
 */
#include "sound/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

#include "sound/alsa_quiet.hpp"

namespace ovrid_gui::sound {
namespace {

constexpr int asked_rate = 44'100;
constexpr int asked_channels = 2;
constexpr int mixing_frames = 1024;  // about 23 ms at 44.1 kHz
constexpr int channel_count = 64;
// Channel 0 is kept for the sound that can be stopped; the rest mix everything else.
constexpr int stoppable_channels = 1;
constexpr int effect_group = 1;

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// Gain 1.0 maps to MIX_MAX_VOLUME, 128, so 0.8 gives 102.4, rounded to 102. The clamp matters
// below zero too: SDL_mixer takes a negative volume as a query and would leave the old one in
// place.
int mixer_volume(float gain) {
  return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool is_file(const std::filesystem::path& file) {
  // With an error_code a failed lookup gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend(int rate, int channels, int sample_bytes)
      : rate_(rate), channels_(channels), sample_bytes_(sample_bytes) {}

  ~SdlMixerBackend() override {
    // Channels halt first, since a playing channel reads samples that the next steps free; the
    // device closes after the chunks and the music are gone.
    Mix_HaltChannel(-1);
    stop_music();
    offset_chunks_.clear();  // views into the clips' samples: before the clips
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::expected<Clip, AudioError> load_effect(const std::filesystem::path& file) override {
    if (!is_file(file)) return std::unexpected(AudioError::CannotOpen);
    ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) return std::unexpected(AudioError::CannotDecode);
    // Mix_LoadWAV has converted the file, so alen counts bytes in the device's format. With 16-bit
    // stereo at 44100 Hz, 176400 bytes are 88200 samples, 44100 frames and one second.
    const std::uint64_t samples = chunk->alen / static_cast<std::uint64_t>(sample_bytes_);
    const std::uint64_t frames = samples / static_cast<std::uint64_t>(channels_);
    Clip clip{.id = static_cast<std::uint32_t>(clips_.size()),
              .sample_rate = static_cast<std::uint32_t>(rate_),
              .channels = static_cast<std::uint16_t>(channels_),
              .samples = samples,
              .duration = std::chrono::nanoseconds(frames * 1'000'000'000ULL / static_cast<std::uint64_t>(rate_))};
    // The id taken above is this chunk's index; it stays right because chunks are only appended
    // until the destructor.
    clips_.push_back(std::move(chunk));
    return clip;
  }

  void play_effect(const Clip& clip, std::uint64_t first_sample, float gain) override {
    Mix_Chunk* chunk = chunk_from(clip, first_sample);
    const int channel = Mix_GroupAvailable(effect_group);
    if (chunk == nullptr || channel < 0) return;  // every channel busy: the effect is dropped
    // The volume is set before the channel starts, so its first period already has it.
    Mix_Volume(channel, mixer_volume(gain));
    Mix_PlayChannel(channel, chunk, 0);
  }

  std::expected<PlayerId, AudioError> play_stoppable(const Clip& clip, std::uint64_t first_sample,
                                                     float gain) override {
    Mix_Chunk* chunk = chunk_from(clip, first_sample);
    if (chunk == nullptr) return std::unexpected(AudioError::CannotDecode);
    for (int channel = 0; channel < stoppable_channels; ++channel) {
      // The channel is free once its sound has ended or been halted, so a caller that wants to
      // replace a sound must stop the old one first or get NoPlayerFree.
      if (Mix_Playing(channel) != 0) continue;
      Mix_Volume(channel, mixer_volume(gain));
      if (Mix_PlayChannel(channel, chunk, 0) < 0) break;
      return static_cast<PlayerId>(channel);
    }
    return std::unexpected(AudioError::NoPlayerFree);
  }

  void stop_player(PlayerId player) override { Mix_HaltChannel(static_cast<int>(player)); }

  std::expected<void, AudioError> start_music(const std::filesystem::path& file, float gain, bool paused) override {
    // The old track goes even when the new one then fails to open, which leaves music_ null.
    stop_music();
    if (!is_file(file)) return std::unexpected(AudioError::CannotOpen);
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr) return std::unexpected(AudioError::CannotDecode);
    // A track that starts paused must not sound for the period before the pause takes hold.
    Mix_VolumeMusic(paused ? 0 : mixer_volume(gain));
    // Loop count 0 plays the track through once; Sound::play_music notices the end and starts it
    // again.
    if (Mix_PlayMusic(music_, 0) != 0) {
      stop_music();
      return std::unexpected(AudioError::CannotDecode);
    }
    if (paused) {
      Mix_PauseMusic();
      Mix_VolumeMusic(mixer_volume(gain));
    }
    return {};
  }

  // SDL_mixer counts a paused track as playing, so a pause is not mistaken for the track's end.
  bool music_playing() const override { return music_ != nullptr && Mix_PlayingMusic() != 0; }

  void set_music_paused(bool paused) override {
    if (music_ == nullptr) return;
    if (paused) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }

  void stop_music() override {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

 private:
  // The clip's chunk, or a chunk that views its samples from `first_sample` on.
  Mix_Chunk* chunk_from(const Clip& clip, std::uint64_t first_sample) {
    if (clip.id >= clips_.size()) return nullptr;
    Mix_Chunk* whole = clips_[clip.id].get();
    if (first_sample == 0) return whole;
    // first_sample counts the samples of all channels together, so it must be a multiple of the
    // channel count or left and right would swap. At 2 bytes each, sample 23814 skips 47628 bytes.
    const std::uint64_t skip = first_sample * static_cast<std::uint64_t>(sample_bytes_);
    if (skip >= whole->alen) return nullptr;
    auto key = std::pair(clip.id, first_sample);
    auto found = offset_chunks_.find(key);
    if (found == offset_chunks_.end()) {
      // The view borrows the clip's samples, and freeing it leaves them alone. It is kept by clip
      // and offset, so a replay reuses it and a playing channel does not lose its chunk.
      ChunkPtr view(Mix_QuickLoad_RAW(whole->abuf + skip, static_cast<Uint32>(whole->alen - skip)));
      if (!view) return nullptr;
      found = offset_chunks_.emplace(key, std::move(view)).first;
    }
    return found->second.get();
  }

  int rate_;
  int channels_;
  int sample_bytes_;
  std::vector<ChunkPtr> clips_;
  std::map<std::pair<std::uint32_t, std::uint64_t>, ChunkPtr> offset_chunks_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioBackend> open_sdl_mixer() {
  keep_alsa_errors_in_the_log();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::info("no audio output ({}): the game runs silent", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3);
  // From here on a failed step undoes the earlier ones in reverse order and returns null, which
  // Sound takes as having no output.
  if (Mix_OpenAudioDevice(asked_rate, AUDIO_S16SYS, asked_channels, mixing_frames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    spdlog::info("no audio output ({}): the game runs silent", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The flags above let the device change rate and channel count, so the real values are read
  // back. Clip lengths, durations and byte offsets are computed from them, and a zero would end up
  // as a divisor in load_effect.
  const bool known = Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && channels > 0;
  const int sample_bytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  if (!known || sample_bytes <= 0) {
    spdlog::info("no audio output (the device gives no usable format): the game runs silent");
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(channel_count);
  Mix_ReserveChannels(stoppable_channels);
  // Channels 1 to 63 form the group that play_effect searches, which keeps plain effects off
  // channel 0.
  Mix_GroupChannels(stoppable_channels, channel_count - 1, effect_group);
  return std::make_unique<SdlMixerBackend>(rate, channels, sample_bytes);
}

}  // namespace ovrid_gui::sound
