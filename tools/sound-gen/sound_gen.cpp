// Writes short sounds of our own into a data folder, so the client can be heard without the game's
// files: tones under "sound" for the effects and steps one meets first, and little tunes as WAV
// under "music" for scripts/make-sounds to encode as MP3.
//
//   ovrid_sound_gen <data folder>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "wav_writer.hpp"

namespace {

constexpr std::uint32_t rate = 22'050;

struct Effect {
  std::string_view name;
  double hz;
  double seconds;
};

constexpr Effect effects[] = {
    {"pWalk(Soil).wav", 140, 0.12},    {"pWalk(Grass).wav", 180, 0.12},  {"pWalk(Snow).wav", 220, 0.12},
    {"pSwim.wav", 110, 0.2},           {"pGetItem.wav", 880, 0.15},      {"iButtonClick.wav", 1200, 0.05},
    {"iCreateWindow.wav", 660, 0.12},  {"iWhisper.wav", 990, 0.2},       {"eSwingWeapon1.wav", 300, 0.5},
    {"eSwingWeapon2.wav", 320, 0.5},   {"eSwingLightSword.wav", 500, 0.4}, {"eBow.wav", 400, 0.2},
    {"pMaleScream1.wav", 250, 0.3},    {"pMaleScream2.wav", 260, 0.3},   {"pMaleScream3.wav", 270, 0.3},
    {"pFemaleScream1.wav", 520, 0.3},  {"pFemaleScream2.wav", 540, 0.3}, {"eHellFire2_1.wav", 90, 2.0},
    {"mBull1.wav", 120, 0.4},          {"mBullAttack1.wav", 150, 0.3},   {"mBullDie.wav", 80, 0.6},
    {"iVeradErizad.wav", 330, 4.0},
};

struct Track {
  std::string_view name;
  double root_hz;
};

constexpr Track tracks[] = {
    {"OvridTheme", 262}, {"main_theme", 294}, {"Pub", 330},     {"Dungeon", 196}, {"Kaldor", 349},
    {"Fenna", 392},      {"bell_spire_a", 220}, {"veslin", 247}, {"ochran", 277},  {"plumar", 311},
    {"Vael", 370},       {"thornby1st", 415}, {"ordaran_1st", 233}, {"ordaran_2nd", 208},
};

// An arpeggio of the root's major chord, eight seconds.
std::vector<std::int16_t> tune(double root_hz) {
  std::vector<std::int16_t> samples;
  constexpr double steps[] = {1.0, 1.25, 1.5, 2.0, 1.5, 1.25};
  for (int bar = 0; bar < 8; ++bar) {
    for (double step : steps) {
      std::vector<std::int16_t> note = ovrid_tools::wav::sine(root_hz * step, 1.0 / 6, 0.4, rate, 1);
      samples.insert(samples.end(), note.begin(), note.end());
    }
  }
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ovrid_sound_gen <data folder>\n";
    return 2;
  }
  const std::filesystem::path data = argv[1];
  std::filesystem::create_directories(data / "sound");
  std::filesystem::create_directories(data / "music");
  for (const Effect& effect : effects) {
    const std::vector<std::int16_t> samples = ovrid_tools::wav::sine(effect.hz, effect.seconds, 0.5, rate, 1);
    if (!ovrid_tools::wav::write_wav(data / "sound" / effect.name, samples, rate, 1)) {
      std::cerr << "cannot write " << effect.name << "\n";
      return 1;
    }
  }
  for (const Track& track : tracks) {
    const std::vector<std::int16_t> samples = tune(track.root_hz);
    if (!ovrid_tools::wav::write_wav(data / "music" / (std::string(track.name) + ".wav"), samples, rate, 1)) {
      std::cerr << "cannot write " << track.name << "\n";
      return 1;
    }
  }
  return 0;
}
