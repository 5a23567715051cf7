// The sound player's rules on a fake output: limits and their ring, the failure cache, volumes,
// start offsets, the one stoppable sound, the music states and the pause.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sound/fake_output.hpp"
#include "sound/queued_sounds.hpp"

namespace ovrid_gui::sound {
namespace {

using namespace testing;

TEST(SoundEffects, LimitOneSoundsOnceWithinItsDurationAndAgainAfterIt) {
  FakePlayer player;
  player.add_effect("eMeteorite.wav", 1.0);
  player.sound.play("eMeteorite.wav", 1.0f);
  player.advance(500ms);
  // At 0.5 s the first copy still has half its second to run, so this request is dropped.
  player.sound.play("eMeteorite.wav", 1.0f);
  EXPECT_EQ(player.log->plays.size(), 1u);
  player.advance(500ms);  // the first copy ends exactly now
  // The end is exclusive: a copy started at 0 s that lasts 1.0 s no longer blocks at 1.0 s.
  player.sound.play("eMeteorite.wav", 1.0f);
  EXPECT_EQ(player.log->plays.size(), 2u);
  EXPECT_EQ(player.log->loads.size(), 1u) << "decoded once, then only shared";
}

TEST(SoundEffects, StepSoundsOverlapTwiceAndADroppedRequestStillMovesTheRing) {
  FakePlayer player;
  player.add_effect("pWalk(Grass).wav", 1.0);
  player.sound.play_footstep("pWalk(Grass).wav", 1.0f);  // slot 0, ends at 1.0 s
  player.advance(500ms);
  player.sound.play_footstep("pWalk(Grass).wav", 1.0f);  // slot 1, ends at 1.5 s
  player.advance(100ms);
  player.sound.play_footstep("pWalk(Grass).wav", 1.0f);  // reads slot 0: busy, dropped
  EXPECT_EQ(player.log->plays.size(), 2u);
  player.advance(600ms);                                 // 1.2 s: slot 0 free, slot 1 busy
  // This is the request that tells the two rules apart. Had the dropped one left the ring at slot
  // 0, this one would find that slot free at 1.2 s and play.
  player.sound.play_footstep("pWalk(Grass).wav", 1.0f);  // the ring moved on: reads slot 1
  EXPECT_EQ(player.log->plays.size(), 2u);
  player.sound.play_footstep("pWalk(Grass).wav", 1.0f);  // slot 0
  EXPECT_EQ(player.log->plays.size(), 3u);
}

TEST(SoundEffects, OtherFootstepQueueSoundsHaveNoLimit) {
  FakePlayer player;
  player.add_effect("pGetItem.wav", 1.0);
  // All five come at the same instant, so any limit by duration would show as a smaller count.
  for (int i = 0; i < 5; ++i) player.sound.play_footstep("pGetItem.wav", 1.0f);
  EXPECT_EQ(player.log->plays.size(), 5u);
}

TEST(SoundEffects, NothingPlaysOrLoadsAtNoVolumeOrWhilePaused) {
  FakePlayer player;
  player.add_effect("pGetItem.wav", 1.0);
  // NaN is in the list because every ordered comparison with it is false: a test for volume <= 0
  // would let it through, while one that demands volume > 0 stops it.
  for (float volume : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    player.sound.play("pGetItem.wav", volume);
  }
  player.sound.set_paused(true);
  player.sound.play("pGetItem.wav", 1.0f);
  // The volume and the pause are checked before the file is loaded, so a silent request costs no
  // decoding.
  EXPECT_TRUE(player.log->loads.empty());
  EXPECT_TRUE(player.log->plays.empty());
  player.sound.set_paused(false);
  player.sound.play("pGetItem.wav", 1.0f);
  EXPECT_EQ(player.log->plays.size(), 1u) << "a request while paused is dropped, not kept for later";
}

TEST(SoundEffects, AMissingFileIsTriedOnceAndNeverPlaysEvenWhenAddedLater) {
  FakePlayer player;
  player.sound.play("eThunder.wav", 1.0f);
  // The file now exists and would decode, so only the remembered failure can keep the second
  // request silent.
  player.add_effect("eThunder.wav", 1.0);
  player.advance(5s);
  player.sound.play("eThunder.wav", 1.0f);
  EXPECT_EQ(player.log->loads.size(), 1u);
  EXPECT_TRUE(player.log->plays.empty());
}

TEST(SoundEffects, NamesThatLeaveTheSoundFolderAreNeverOpened) {
  FakePlayer player;
  // One name climbs out directly, one goes down a folder first and then climbs out, one is
  // absolute and one is empty. The absolute one matters because joining a path with an absolute
  // one in std::filesystem discards the left side, so the sound folder in front would not hold it
  // back.
  for (std::string_view name : {"../music/Pub.mp3", "w34/../../secret.wav", "/etc/passwd", ""}) {
    player.sound.play(name, 1.0f);
  }
  player.add_effect("w34/wq_idle1.wav", 0.5);
  player.sound.play("w34/wq_idle1.wav", 1.0f);
  // The single load is the one from the subfolder: the four names before it never reached the
  // output, while w34 below the sound folder is allowed.
  ASSERT_EQ(player.log->loads.size(), 1u);
  EXPECT_EQ(player.log->loads[0], player.data_dir / "sound" / "w34" / "wq_idle1.wav");
  EXPECT_EQ(player.log->plays.size(), 1u);
}

TEST(SoundEffects, GainIsTheVolumeTimesEightTenths) {
  FakePlayer player;
  player.add_effect("pGetItem.wav", 0.2);
  player.sound.play_with("pGetItem.wav", 0.5f, std::nullopt);
  ASSERT_EQ(player.log->plays.size(), 1u);
  EXPECT_FLOAT_EQ(player.log->plays[0].gain, 0.4f);
}

TEST(SoundEffects, SwingsStartLaterIntoTheirFilesOnAWholeFrame) {
  struct Case {
    std::string_view name;
    std::uint32_t rate;
    std::uint16_t channels;
    double seconds;
    std::optional<std::uint64_t> first_sample;  // none: plays nothing
  };
  // The offset is cut to whole frames first and then multiplied by the channels, since
  // first_sample counts the samples of all channels. At 44,100 Hz, 0.27 s is 11,907 frames, or
  // 23,814 stereo samples. At 22,050 Hz, 0.29 s is 6,394.5 frames, cut to 6,394. Multiplying first
  // could land on an odd sample of a stereo file and swap left and right. The 0.05 s clip has
  // 2,205 frames, fewer than the 4,410 to skip.
  const Case cases[] = {
      {"eSwingWeapon1.wav", 44'100, 2, 1.0, 11'907 * 2},  // 0.27 s
      {"eSwingWeapon2.wav", 22'050, 1, 1.0, 6'394},       // 0.29 s
      {"eSwingWeapon2.wav", 48'000, 2, 1.0, 13'920 * 2},
      {"eSwingLightSword.wav", 44'100, 2, 1.0, 4'410 * 2},
      {"eSwingLightSword.wav", 44'100, 2, 0.05, std::nullopt},  // shorter than its offset
      {"eBow.wav", 44'100, 2, 1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own player: a decoded clip is kept by name, so the second
    // eSwingWeapon2.wav would otherwise still have the first one's rate.
    FakePlayer player;
    player.add_effect(c.name, c.seconds, c.rate, c.channels);
    player.sound.play_with(c.name, 1.0f, std::nullopt);
    if (!c.first_sample) {
      EXPECT_TRUE(player.log->plays.empty());
      continue;
    }
    ASSERT_EQ(player.log->plays.size(), 1u);
    EXPECT_EQ(player.log->plays[0].first_sample, *c.first_sample);
  }
}

TEST(SoundEffects, TheHellfireCopyReplacesTheOneBeforeAndCanBeSilenced) {
  FakePlayer player;
  player.add_effect("eHellFire2_1.wav", 3.0);
  player.sound.play_with("eHellFire2_1.wav", 1.0f, std::nullopt);
  player.sound.play_with("eHellFire2_1.wav", 1.0f, std::nullopt);
  ASSERT_EQ(player.log->plays.size(), 2u);
  // The output records a player only for play_stoppable, so reading it here relies on this sound
  // taking that route both times.
  const PlayerId first = *player.log->plays[0].player;
  const PlayerId second = *player.log->plays[1].player;
  // The new copy silences the old one; it is not dropped for coming while the old one still
  // sounds.
  EXPECT_EQ(player.log->stopped_players, std::vector<PlayerId>{first});
  player.sound.stop("eHellFire2_1.wav");
  player.sound.stop("eHellFire2_1.wav");  // nothing left to stop
  player.sound.stop("eMeteorite.wav");
  EXPECT_EQ(player.log->stopped_players, (std::vector<PlayerId>{first, second}));
}

TEST(SoundMusic, WavTracksComeFromSoundAndOthersFromMusicEachWithItsVolume) {
  struct Case {
    std::string_view track;
    std::filesystem::path file;
    float gain;
  };
  // The suffix is compared with its case: LOUD.WAV counts as music, in folder and in gain,
  // although it ends in the same letters.
  const Case cases[] = {
      {"iVeradErizad.wav", "sound/iVeradErizad.wav", 0.8f},
      {"Pub.mp3", "music/Pub.mp3", 0.35f},
      {"LOUD.WAV", "music/LOUD.WAV", 0.35f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    FakePlayer player;
    player.add_track(c.file);
    player.sound.play_music(c.track);
    ASSERT_EQ(player.log->music_starts.size(), 1u);
    EXPECT_EQ(player.log->music_starts[0].file, player.data_dir / c.file);
    EXPECT_FLOAT_EQ(player.log->music_starts[0].gain, c.gain);
  }
}

TEST(SoundMusic, TheSameTrackEveryFrameNeverRestartsWhilePlayingAndRepeatsAfterItsEnd) {
  FakePlayer player;
  player.add_track("music/main_theme.mp3");
  for (int frame = 0; frame < 3; ++frame) player.sound.play_music("main_theme.mp3");
  EXPECT_EQ(player.log->music_starts.size(), 1u);
  // The player learns of a track's end only by asking the output, so clearing this flag is enough
  // to make the next request start the track again.
  player.log->music_sounding = false;  // the track ends
  player.sound.play_music("main_theme.mp3");
  EXPECT_EQ(player.log->music_starts.size(), 2u);
  EXPECT_EQ(player.sound.music_name(), "main_theme.mp3");
}

TEST(SoundMusic, AnotherTrackOrNoneStopsTheCurrentOne) {
  FakePlayer player;
  player.add_track("music/Pub.mp3");
  player.add_track("music/main_theme.mp3");
  player.sound.play_music("main_theme.mp3");
  player.sound.play_music("Pub.mp3");
  // Just one stop for two starts: the first track had nothing before it to stop.
  EXPECT_EQ(player.log->music_stops, 1);
  ASSERT_EQ(player.log->music_starts.size(), 2u);
  EXPECT_EQ(player.log->music_starts[1].file, player.data_dir / "music/Pub.mp3");
  player.sound.play_music(std::nullopt);
  EXPECT_EQ(player.log->music_stops, 2);
  EXPECT_EQ(player.sound.music_name(), std::nullopt);
}

TEST(SoundMusic, AFailedTrackIsNotRetriedUntilAnotherNameIsAskedFor) {
  FakePlayer player;
  player.sound.play_music("Kaldor.mp3");
  player.add_track("music/Kaldor.mp3");
  // The track would start now, but the name is the same as the one that failed, so the output is
  // not asked again.
  player.sound.play_music("Kaldor.mp3");
  EXPECT_TRUE(player.log->music_starts.empty());
  // The name is what was asked for, not what sounds: it stays set after a failure, which is how
  // repeated requests are recognised.
  EXPECT_EQ(player.sound.music_name(), "Kaldor.mp3");
  // Asking for no track clears the remembered name and with it the failure.
  player.sound.play_music(std::nullopt);
  player.sound.play_music("Kaldor.mp3");
  EXPECT_EQ(player.log->music_starts.size(), 1u);
}

TEST(SoundMusic, PauseHoldsThePlayingTrackAndATrackStartedWhilePausedStartsPaused) {
  FakePlayer player;
  player.add_track("music/Fenna.mp3");
  player.add_track("music/Kaldor.mp3");
  player.sound.set_paused(true);  // no track yet: no player changes
  EXPECT_TRUE(player.log->music_pauses.empty());
  player.sound.play_music("Fenna.mp3");
  ASSERT_EQ(player.log->music_starts.size(), 1u);
  // The pause set before any track existed is kept by the player and handed over with the start,
  // so no sound slips out first.
  EXPECT_TRUE(player.log->music_starts[0].paused);
  player.sound.set_paused(true);  // unchanged
  player.sound.set_paused(false);
  // Only the real change reached the output; had the repeated pause been passed on, the list would
  // be true, false.
  EXPECT_EQ(player.log->music_pauses, std::vector<bool>{false});
  player.sound.play_music("Kaldor.mp3");
  EXPECT_FALSE(player.log->music_starts.back().paused);
}

TEST(SoundQueues, StopsThenStepsThenEffectsAndEveryListIsEmptiedEvenWithoutOutputOrSound) {
  FakePlayer player;
  player.add_effect("eHellFire2_1.wav", 3.0);
  player.add_effect("pWalk(Soil).wav", 1.0);
  player.add_effect("eMeteorite.wav", 1.0);
  player.sound.play_with("eHellFire2_1.wav", 1.0f, std::nullopt);
  // All requests fall on one instant, so the limits decide: of three steps two find a free slot,
  // and of two meteorites one plays. With the hellfire that makes 4 plays.
  SoundQueues queues{.stops = {"eHellFire2_1.wav"},
                     .footsteps = {{"pWalk(Soil).wav", 1.0f}, {"pWalk(Soil).wav", 1.0f}, {"pWalk(Soil).wav", 1.0f}},
                     .effects = {{"eMeteorite.wav", 0.5f}, {"eMeteorite.wav", 0.5f}}};
  play_queued_sounds(player.sound, queues, true);
  EXPECT_EQ(player.log->stopped_players.size(), 1u);
  ASSERT_EQ(player.log->plays.size(), 4u) << "hellfire, two steps, one meteorite";
  // The last play has gain 0.5 × 0.8 = 0.4, which marks it as the meteorite and shows that effects
  // follow the steps.
  EXPECT_FLOAT_EQ(player.log->plays[3].gain, 0.4f);
  EXPECT_TRUE(queues.stops.empty() && queues.footsteps.empty() && queues.effects.empty());

  queues.footsteps.push_back({"pWalk(Soil).wav", 1.0f});
  queues.stops.push_back("eHellFire2_1.wav");
  // By now every earlier sound has ended, so no limit can be the reason that the step stays
  // silent.
  player.advance(10s);
  play_queued_sounds(player.sound, queues, false);
  EXPECT_EQ(player.log->plays.size(), 4u) << "queued while the sound switch is off: lost";
  EXPECT_TRUE(queues.footsteps.empty() && queues.stops.empty());

  // A default Sound has no output. Its queues must be emptied all the same, or they would keep
  // growing as requests come in.
  Sound silent;
  queues.effects.push_back({"eMeteorite.wav", 1.0f});
  play_queued_sounds(silent, queues, true);
  EXPECT_TRUE(queues.effects.empty());
}

TEST(PositionalVolume, FadesOverSixteenTiles) {
  // The volume is 1 - tiles / 16, so 4 tiles give 0.75. At 40 tiles that would be -1.5, which is
  // held at 0, and NaN also becomes 0.
  const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {4.0f, 0.75f}, {16.0f, 0.0f}, {40.0f, 0.0f},
                                           {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (auto [tiles, volume] : cases) EXPECT_FLOAT_EQ(positional_volume(tiles), volume) << tiles;
}

}  // namespace
}  // namespace ovrid_gui::sound
