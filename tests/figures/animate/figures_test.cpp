/*
 * Drives the animation of the drawn figures frame by frame, with hand-made snapshots, a clock
 * moved by hand and scripted random draws. A test changes the snapshot, calls frame, and reads
 * what is left in the motions, the own point and heading, and the two sound queues. The first
 * frame that sees a figure puts it on its tile, and later frames glide it towards the tile in the
 * snapshot, so movement takes at least two calls. The animation state carries timers and leftover
 * ticks from one frame to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "footsteps/footstep.hpp"
#include "figures/animate/animate_figures.hpp"
#include "figures/animate/walk_cycle.hpp"

namespace ovrid_gui::figures::animate {


namespace {

using namespace std::chrono_literals;
using ovrid_client::client::ClientState;
using ovrid_client::client::OwnCharacter;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;

// Answers the scripted draws in turn and then `otherwise`; counts every draw.
class ScriptedRandom final : public sound::RandomSource {
 public:
  std::deque<std::uint32_t> answers;
  std::uint32_t otherwise = 1;
  int draws = 0;
  std::uint32_t below(std::uint32_t n) override {
    ++draws;
    std::uint32_t value = otherwise;
    if (!answers.empty()) {
      value = answers.front();
      answers.pop_front();
    }
    // The modulo keeps answers within 0 to n - 1, so n must not be zero. An answer of 0 stays 0
    // whatever n is, which the tests use as a roll that hits.
    return value % n;
  }
};

class FiguresInMotion : public ::testing::Test {
 protected:
  FiguresInMotion() {
    OwnCharacter own;
    own.id = 1;
    own.x = 100;
    own.y = 100;
    snapshot.own_character = own;
  }

  void frame(float dt = 0.05f) {
    // now moves before the call, so the instant passed on is the end of the frame and dt is the
    // time leading up to it.
    now += std::chrono::duration_cast<Instant::duration>(std::chrono::duration<float>(dt));
    animate_figures(state, {motions, own_point, own_heading}, snapshot, fades, {now, dt, random},
                    {effects, footsteps});
  }
  std::vector<std::string> take(std::vector<sound::QueuedSound>& queue) {
    std::vector<std::string> names;
    for (const auto& sound : queue) names.push_back(sound.name);
    // Emptying the queue means the next check sees only what was queued since.
    queue.clear();
    return names;
  }
  // The id is fixed at 50 and the list is replaced, so a test has one monster at a time and finds
  // its motion under that id.
  void put_monster(std::uint16_t monster_class, std::uint8_t x, std::uint8_t y, bool npc = false) {
    Monster monster;
    monster.id = 50;
    monster.monster_class = monster_class;
    monster.is_npc = npc;
    monster.x = x;
    monster.y = y;
    snapshot.monsters = {monster};
  }

  ClientState snapshot;
  AnimationState state;
  Motions motions;
  std::optional<TilePoint> own_point;
  TilePoint own_heading;
  casts::Fades fades;
  ScriptedRandom random;
  Instant now{};
  std::vector<sound::QueuedSound> effects;
  std::vector<sound::QueuedSound> footsteps;
};

TEST_F(FiguresInMotion, OwnCharacterStartsOnItsTileAndFacesItsFacingWhenStanding) {
  // 10 is 1010 in binary; its low three bits give 2, the diagonal checked below.
  snapshot.own_character->facing = ovrid_client::proto::msg::Facing{10};
  frame();
  ASSERT_TRUE(own_point);
  EXPECT_EQ(*own_point, (TilePoint{100, 100}));
  EXPECT_NEAR(own_heading.x, 0.7071068f, 1e-6);
  EXPECT_NEAR(own_heading.y, -0.7071068f, 1e-6);
  EXPECT_EQ(state.own_tile_x, 100);

  snapshot.own_character->x = 101;  // a step the server took, no walk of ours
  frame();
  EXPECT_GT(own_point->x, 100.0f);
  EXPECT_LT(own_point->x, 101.0f);
  EXPECT_EQ(own_heading, (TilePoint{1, 0})) << "gliding faces the way it goes";
}

TEST_F(FiguresInMotion, PlayersGlideButSitOnTheirTileWhileTheyFade) {
  Player walker;
  walker.id = 7;
  walker.x = 100;
  walker.y = 100;
  Player fading = walker;
  fading.id = 8;
  snapshot.players = {walker, fading};
  frame();
  snapshot.players[0].y = 101;
  snapshot.players[1].y = 101;
  // Both players take the same step and only 8 has a fade record, so the difference between their
  // points comes from the fade.
  fades[8] = casts::FadeRecord{true, now};
  frame();
  EXPECT_GT(motions.at(7).point.y, 100.0f);
  EXPECT_LT(motions.at(7).point.y, 101.0f);
  EXPECT_EQ(motions.at(8).point, (TilePoint{100, 101}));
  EXPECT_EQ(motions.at(8).tile_y, 101);

  snapshot.players.pop_back();
  frame();
  EXPECT_FALSE(motions.contains(8)) << "a figure that left the view has no motion";
}

TEST_F(FiguresInMotion, SoundTicksKeepTheRestForTheNextFrame) {
  state.sound_ticks = 0.03f;
  // A tick lasts 0.04 s: 0.03 left over plus 0.1 makes 0.13, which is three ticks and a rest of
  // 0.01. Adding 0.02 then gives 0.03, short of another tick.
  EXPECT_EQ(take_sound_ticks(state, 0.1f), 3u);
  EXPECT_NEAR(state.sound_ticks, 0.01f, 1e-6);
  EXPECT_EQ(take_sound_ticks(state, 0.02f), 0u);
  EXPECT_EQ(take_sound_ticks(state, -1.0f), 0u) << "no ticks for time running backwards";
}

TEST_F(FiguresInMotion, BoneStepsSoundWhileWalkingAndTheMonsterCallsOnceWhenItStops) {
  put_monster(38, 100, 102);
  frame();
  snapshot.monsters[0].y = 103;
  random.otherwise = 0;  // every roll would call
  frame();
  EXPECT_EQ(take(effects), std::vector<std::string>{"mBone2.wav"});
  EXPECT_EQ(random.draws, 0) << "no idle rolls while stepping";
  // The exact comparison works because arriving sets the point to the target itself. The limit of
  // ten frames ends the loop even if the monster never gets there.
  for (int i = 0; i < 10 && motions.at(50).point.y != 103.0f; ++i) frame();
  const auto stopped = take(effects);
  EXPECT_EQ(random.draws, 2) << "one idle roll on stopping, one pick of the sound";
  ASSERT_FALSE(stopped.empty());
  EXPECT_EQ(stopped.back().substr(0, 1), "m");
  frame();
  EXPECT_TRUE(take(effects).empty()) << "a standing monster stays quiet";
}

TEST_F(FiguresInMotion, AWalkingMonsterWithoutStepsRollsEachTickAndCallsAtMostOnce) {
  put_monster(2, 100, 102);
  frame();
  // Four tiles is short enough to glide instead of jump, and long enough that the monster is still
  // walking in both frames below.
  snapshot.monsters[0].y = 106;  // several frames on the way
  state.sound_ticks = 0.0f;
  random.otherwise = 1;  // every roll misses
  frame(0.13f);          // three ticks
  EXPECT_EQ(random.draws, 3);
  EXPECT_TRUE(effects.empty());

  random.otherwise = 0;  // every roll hits
  // The 0.01 left over and 0.13 make three ticks again with 0.02 to spare. Every roll would hit,
  // yet one call is queued.
  frame(0.13f);
  EXPECT_EQ(effects.size(), 1u);
  EXPECT_NEAR(state.sound_ticks, 0.02f, 1e-6) << "the rest carries over";
}

TEST_F(FiguresInMotion, TheBlacksmithSoundsWhenSeenThenEveryTwoSecondsAndAgainOnReturn) {
  put_monster(251, 100, 103, true);
  frame();
  EXPECT_EQ(take(footsteps), std::vector<std::string>{"nBlackSmith.wav"});
  // 38 frames of 0.05 s stop short of the two seconds; three more reach 2.05 s, which leaves room
  // for rounding.
  for (int i = 0; i < 38; ++i) frame();  // 1.9 s later
  EXPECT_TRUE(take(footsteps).empty());
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(take(footsteps), std::vector<std::string>{"nBlackSmith.wav"});

  const auto npc = snapshot.monsters;
  snapshot.monsters.clear();
  frame();
  // The timer goes away with the NPC, which is why its return sounds at once instead of waiting
  // out the old interval.
  EXPECT_TRUE(state.npc_sound_timers.empty());
  snapshot.monsters = npc;
  frame();
  EXPECT_EQ(take(footsteps), std::vector<std::string>{"nBlackSmith.wav"});
}

TEST_F(FiguresInMotion, RandomAmbienceComesWithTheFramesShareOfItsInterval) {
  put_monster(242, 100, 103, true);  // the harp, every 10.24 s on average
  random.answers = {10485759};  // just below 0.1 / 10.24 of 2^30
  frame(0.1f);
  ASSERT_EQ(footsteps.size(), 1u);
  EXPECT_EQ(footsteps[0].name, "nHarp.wav");
  // The harp is three tiles away, so 3/16 comes off full volume and leaves 0.8125.
  EXPECT_NEAR(footsteps[0].volume, 1.0f - 3.0f / 16.0f, 1e-6);
  footsteps.clear();
  // The limit is 10485760, so this answer lies one above it and misses, where the earlier one lay
  // one below and hit.
  random.answers = {10485761};
  frame(0.1f);
  EXPECT_TRUE(footsteps.empty());
}

TEST_F(FiguresInMotion, AnArrivalStartsTheFiguresAndTheOwnPointAfresh) {
  Player player;
  player.id = 7;
  snapshot.players = {player};
  frame();
  EXPECT_FALSE(take_arrival(state, {motions, own_point, own_heading}, *snapshot.own_character));
  // A new count is reported once: the state remembers the count it has handled, so the last call
  // below, with the same count, returns false.
  snapshot.own_character->map_changes = 1;
  state.walk = {3.0f, 0.0f};
  EXPECT_TRUE(take_arrival(state, {motions, own_point, own_heading}, *snapshot.own_character));
  EXPECT_TRUE(motions.empty());
  EXPECT_FALSE(own_point);
  EXPECT_EQ(state.walk, WalkPhase{});
  EXPECT_FALSE(take_arrival(state, {motions, own_point, own_heading}, *snapshot.own_character)) << "once";
}

TEST_F(FiguresInMotion, NothingMovesWithoutAnOwnCharacter) {
  put_monster(2, 100, 102);
  snapshot.own_character.reset();
  frame();
  EXPECT_TRUE(motions.empty());
  EXPECT_FALSE(own_point);
}

TEST_F(FiguresInMotion, TheWalkCycleStepsOnTheGroundUnderTheDrawnPointAtFullVolume) {
  snapshot.own_character->map = 2;
  state.own_tile_x = 100;
  state.own_tile_y = 100;
  // The phase runs at 8.25 a second, so 0.02 s adds 0.165 and carries 1.4 past the footstep at
  // 1.5.
  state.walk.phase = 1.4f;
  ovrid_client::terrain::TerrainGrid terrain;
  const std::optional<TilePoint> between{{100.4f, 100.6f}};  // over tile (100, 101)
  walk_cycle(state, between, snapshot, &terrain, footsteps::grids(), 0.02f, footsteps);
  ASSERT_EQ(footsteps.size(), 1u);
  // The expected sound is looked up for the tile the drawn point rounds to, not for the own tile
  // (100, 100).
  EXPECT_EQ(footsteps[0].name, footsteps::footstep_sound(footsteps::grids(), 2, 100, 101, false));
  EXPECT_EQ(footsteps[0].volume, 1.0f);

  footsteps.clear();
  state.walk.phase = 1.4f;
  walk_cycle(state, std::nullopt, snapshot, &terrain, footsteps::grids(), 0.02f, footsteps);
  // At most 0.04 s of standing passes in these two calls, too little to restart the phase, so it
  // has to stay at 1.4.
  walk_cycle(state, TilePoint{100, 100}, snapshot, &terrain, footsteps::grids(), 0.02f, footsteps);
  EXPECT_TRUE(footsteps.empty()) << "no drawn point, or standing on the tile";
  EXPECT_EQ(state.walk.phase, 1.4f);
}

}  // namespace
}  // namespace ovrid_gui::figures::animate
