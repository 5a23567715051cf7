// The real output: a WAV effect and an MP3 track, both made here, played through SDL's disk audio
// driver, which writes the mixed samples to a file that the test reads back.

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "kit/wait_until.hpp"
#include "sound/sound.hpp"
#include "text/file_list.hpp"
#include "wav_writer.hpp"

#if !defined(_WIN32)
// POSIX leaves it to the program to declare this; it is handed to the encoder as its environment.
extern char** environ;
#endif

namespace ovrid_gui::sound {
namespace {

using namespace std::chrono_literals;

// The largest 16-bit sample, which makes an output level of 1.0 mean full loudness.
constexpr double full_scale = 32767.0;

void set_variable(const char* name, const std::string& value) {
#if defined(_WIN32)
  ::_putenv_s(name, value.c_str());
#else
  ::setenv(name, value.c_str(), 1);
#endif
}

void clear_variable(const char* name) {
#if defined(_WIN32)
  ::_putenv_s(name, "");  // an empty value removes it
#else
  ::unsetenv(name);
#endif
}

// Gives a test its own data folder and sends SDL's output to a file there. The variables have to
// be set before Sound::create, since SDL reads them when it opens the audio device, and they are
// removed afterwards so later tests do not inherit them.
class DiskOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers in the name keep test runs at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("kestro-sound-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(root_ / "data" / "sound");
    std::filesystem::create_directories(root_ / "data" / "music");
    output_ = root_ / "output.raw";
    set_variable("SDL_AUDIODRIVER", "disk");
    set_variable("SDL_DISKAUDIOFILE", text::library_file_name(output_));
  }
  void TearDown() override {
    clear_variable("SDL_AUDIODRIVER");
    clear_variable("SDL_DISKAUDIOFILE");
    // Taking the error code keeps a failed clean-up from throwing and failing the test.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  [[nodiscard]] std::filesystem::path data() const { return root_ / "data"; }

  // The loudest sample written so far (the output is 16-bit), and how many there are.
  [[nodiscard]] std::pair<double, std::size_t> output_level() const {
    // Reads the whole file anew on each call, so the peak covers everything since the start and
    // never falls while the file grows.
    std::ifstream in(output_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    // The file may be caught in the middle of a write; the bound leaves out a lone last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      // Low byte first: the bytes 00 40 make 0x4000 = 16,384, a level of about 0.5.
      const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                    (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      // Widened to int before abs, so that -32,768 has a positive counterpart.
      peak = std::max(peak, std::abs(int{sample}));
    }
    return {peak / full_scale, bytes.size() / 2};
  }

  // Polls the output until `done` holds.
  template <typename Done>
  [[nodiscard]] bool wait_for_output(Done done) const {
    return test::wait_until([&] {
      const auto [peak, samples] = output_level();
      return done(peak, samples);
    });
  }

  std::filesystem::path root_;
  std::filesystem::path output_;
};

#if !defined(_WIN32)
// Runs the encoder and waits for it; true only if it started, ended by itself and returned 0.
// posix_spawn does not search PATH, so OVRID_LAME has to be a path to the program.
bool encode_mp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
  std::string lame = OVRID_LAME;
  std::string quiet = "--quiet";
  std::string in = wav.string();
  std::string out = mp3.string();
  // The argument list wants writable char pointers, which is why the constants are copied into
  // strings; these live until the child has been started.
  char* argv[] = {lame.data(), quiet.data(), in.data(), out.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, lame.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

TEST_F(DiskOutput, AWavEffectReachesTheOutputAtItsVolume) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: SDL's disk driver holds its file open without read sharing, so the output cannot be read while it plays";
#endif
  // 22.05 kHz mono, so the output's conversion to its own format is part of the road.
  const std::vector<std::int16_t> tone = ovrid_tools::wav::sine(440, 0.3, 0.5, 22'050, 1);
  ASSERT_TRUE(ovrid_tools::wav::write_wav(data() / "sound" / "pGetItem.wav", tone, 22'050, 1));
  Sound sound = Sound::create(data(), &std::chrono::steady_clock::now);
  ASSERT_TRUE(sound.has_output());
  sound.play("pGetItem.wav", 1.0f);

  // The sample count at which the tone was first seen, 0 until then. Waiting for a fixed distance
  // beyond it makes sure that the level is measured over the tone and not just its beginning.
  std::size_t heard_at = 0;
  ASSERT_TRUE(wait_for_output([&](double peak, std::size_t samples) {
    // The threshold lies below the expected 0.4 but well above silence.
    if (peak > 0.3 && heard_at == 0) heard_at = samples;
    return heard_at != 0 && samples > heard_at + 44'100;  // half a second of stereo past the tone
  })) << "no sound reached the output";
  // Half of full scale at a volume of 1 times 0.8.
  EXPECT_NEAR(output_level().first, 0.4, 0.05);
}

TEST_F(DiskOutput, AnMp3TrackReachesTheOutputAtTheMusicVolume) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: the test encodes its track with lame, a Linux program that a Windows test cannot wait for";
#else
  // An empty path means that the encoder was not found when the tests were built, and the message
  // says how to get it.
  ASSERT_FALSE(std::string_view(OVRID_LAME).empty()) << "lame is missing: run scripts/install-deps";
  const std::filesystem::path wav = root_ / "track.wav";
  const std::vector<std::int16_t> tune = ovrid_tools::wav::sine(660, 1.0, 0.5, 44'100, 1);
  ASSERT_TRUE(ovrid_tools::wav::write_wav(wav, tune, 44'100, 1));
  ASSERT_TRUE(encode_mp3(wav, data() / "music" / "main_theme.mp3"));
  Sound sound = Sound::create(data(), &std::chrono::steady_clock::now);
  ASSERT_TRUE(sound.has_output());
  sound.play_music("main_theme.mp3");
  ASSERT_EQ(sound.music_name(), "main_theme.mp3");

  std::size_t heard_at = 0;
  ASSERT_TRUE(wait_for_output([&](double peak, std::size_t samples) {
    // 0.5 * 0.35 = 0.175 is expected, so the threshold is lower than for the effect.
    if (peak > 0.1 && heard_at == 0) heard_at = samples;
    // 88,200 samples are one second of stereo at 44,100 frames a second, the length of the tune.
    return heard_at != 0 && samples > heard_at + 88'200;
  })) << "no music reached the output";
  // Half of full scale at the music volume of 0.35.
  EXPECT_NEAR(output_level().first, 0.175, 0.05);
#endif
}

TEST(NoAudioDevice, ThePlayerIsSilentAndEveryRequestIsSkipped) {
  // A driver name that SDL does not know makes opening the audio fail, much like a machine without
  // a sound device.
  set_variable("SDL_AUDIODRIVER", "no-such-driver");
  Sound sound = Sound::create("/nonexistent", &std::chrono::steady_clock::now);
  // Cleared right after create because this test has no fixture to do it, and a later test would
  // otherwise find no driver.
  clear_variable("SDL_AUDIODRIVER");
  EXPECT_FALSE(sound.has_output());
  sound.play("pGetItem.wav", 1.0f);
  sound.play_music("main_theme.mp3");
  sound.set_paused(true);
  // The requests above must pass without a crash, and a track that could not start must not be
  // reported as playing.
  EXPECT_EQ(sound.music_name(), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::sound
