// The world tick: the time step, and every timed record against its threshold, where ages are
// compared exactly or as f32 seconds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "castle/event.hpp"
#include "square/event.hpp"
#include "world/tick/tick.hpp"

namespace ovrid_gui::world {
namespace {

using namespace std::chrono_literals;
using ovrid_client::client::ClientState;
using ovrid_client::ObjectId;
using ovrid_client::client::OwnCharacter;

// Far from the clock's zero, so a default instant can't be mistaken for a record's start.
const Instant T0 = Instant{} + 5000s;
constexpr ObjectId OWN = 1;
constexpr ObjectId PLAYER = 20;
// Put in no list, so lookups for this id find nobody.
constexpr ObjectId ABSENT = 30;

// Everything expire_effects reads or changes, kept together so that one tick can follow another on
// the same state.
struct World {
  effects::WorldEffects effects;
  ClientState snapshot;
  OwnCharacter own;
  std::vector<SummonBarEntry> summons;

  // The own character is not among the players. A record for OWN therefore survives only if the
  // own id is looked up separately.
  World() {
    own.id = OWN;
    ovrid_client::world::Player player;
    player.id = PLAYER;
    snapshot.players.push_back(player);
  }
  void tick(Instant now) { expire_effects(effects, snapshot, own, summons, now); }
};

// One record put at T0, looked at after a single tick at T0 plus age. kept reads the container the
// record went into, and expected says whether it should still be there.
struct Row {
  const char* name;
  std::function<void(World&)> put;  // a record starting at T0
  std::chrono::nanoseconds age;
  std::function<bool(const World&)> kept;
  bool expected;
};

// Most kinds come as a pair, one age just short of the limit and one exactly on it, which shows
// that a record goes as soon as its age reaches the limit. An age 1 ns short also tells exact
// comparison from f32: floats near 6 lie about 0.0000005 apart, so 5.999999999 s would read as 6
// and the name would go too early.
std::vector<Row> rows() {
  // Damage numbers are aged in f32 seconds. Floats near 0.9 are about 0.00000006 apart, so the
  // missing nanosecond is lost in rounding, while 0.8999 s remains clearly below.
  const auto damage = [](World& w) { w.effects.overlays.push_damage_number({{1, 1}, 5, 0, 0, false, T0}); };
  const auto has_damage = [](const World& w) { return !w.effects.overlays.damage_numbers.empty(); };
  const auto merle = [](World& w) { w.effects.merle_strikes.strike(OWN, 9, T0); };
  const auto has_merle = [](const World& w) { return !w.effects.merle_strikes.entries().empty(); };
  const auto plain = [](World& w) { w.effects.tile_marks.put_plain(1, 1, T0); };
  // The name of someone absent lasts six seconds. The same mark for PLAYER goes at age zero,
  // because that player is in view.
  const auto absent_name = [](World& w) { w.effects.tile_marks.put_text(ABSENT, "甲", 1, 1, T0); };
  const auto has_mark = [](const World& w) { return !w.effects.tile_marks.marks().empty(); };
  const auto blow = [](World& w) { w.effects.blows.start(PLAYER, T0, std::nullopt); };
  const auto has_blow = [](const World& w) { return w.effects.blows.find(PLAYER) != nullptr; };
  const auto pose = [](World& w) { w.effects.attack_poses.record(40, T0, false); };
  const auto has_pose = [](const World& w) { return !w.effects.attack_poses.poses().empty(); };
  // The flag chooses the limit: true is a fade in, gone at 0.7 s, and false a fade out, gone at 6
  // s.
  const auto fade_in = [](World& w) { w.effects.fades[PLAYER] = {true, T0}; };
  const auto fade_out = [](World& w) { w.effects.fades[PLAYER] = {false, T0}; };
  // At an age of 1 s this is past the fade-in limit but not the fade-out limit, so it stays
  // although OWN is not in the player list.
  const auto own_fade_out = [](World& w) { w.effects.fades[OWN] = {false, T0}; };
  // A fade needs its character in view, so this one goes at age zero, long before its 0.7 s.
  const auto absent_fade = [](World& w) { w.effects.fades[ABSENT] = {true, T0}; };
  const auto has_fade = [](const World& w) { return !w.effects.fades.empty(); };
  const auto speech = [](World& w) { w.effects.overlays.add_speech_line("甲", "你好", T0); };
  const auto has_speech = [](const World& w) { return !w.effects.overlays.speech_lines.empty(); };
  const auto notice = [](World& w) { w.effects.overlays.push_notice("通知", T0); };
  const auto has_notice = [](const World& w) { return !w.effects.overlays.notices.empty(); };
  // Shown means that the start time is set; the kind byte outlives it.
  const auto timer = [](World& w) { castle::on_timer(w.effects.events.castle_event, 1, T0); };
  const auto timer_shown = [](const World& w) { return w.effects.events.castle_event.countdown_start.has_value(); };
  const auto square = [](World& w) { square::on_state(w.effects.events.square_event, 2, T0); };
  const auto square_shown = [](const World& w) { return w.effects.events.square_event.state_time.has_value(); };
  return {
      // f32 seconds: 899,999,999 ns reads as 0.9f, so it has gone
      {"damage number 0.8999 s", damage, 899'900'000ns, has_damage, true},
      {"damage number 0.899999999 s (f32)", damage, 899'999'999ns, has_damage, false},
      {"damage number 0.9 s", damage, 900ms, has_damage, false},
      // exact: one nanosecond short of half a second stays
      {"merle strike 0.499999999 s (exact)", merle, 499'999'999ns, has_merle, true},
      {"merle strike 0.5 s", merle, 500ms, has_merle, false},
      {"plain mark 1.4999 s", plain, 1'499'900'000ns, has_mark, true},
      {"plain mark 1.5 s", plain, 1500ms, has_mark, false},
      {"name of an absent player 5.9 s", absent_name, 5900ms, has_mark, true},
      {"name of an absent player 5.999999999 s (exact)", absent_name, 5'999'999'999ns, has_mark, true},
      {"name of an absent player 6 s", absent_name, 6s, has_mark, false},
      {"name of a player in view", [](World& w) { w.effects.tile_marks.put_text(PLAYER, "乙", 1, 1, T0); }, 0ns,
       has_mark, false},
      {"blow 0.449999999 s", blow, 449'999'999ns, has_blow, true},
      {"blow 0.45 s", blow, 450ms, has_blow, false},
      {"attack pose 0.599999999 s", pose, 599'999'999ns, has_pose, true},
      {"attack pose 0.6 s", pose, 600ms, has_pose, false},
      {"fading in 0.699999999 s", fade_in, 699'999'999ns, has_fade, true},
      {"fading in 0.7 s", fade_in, 700ms, has_fade, false},
      {"fading out 5.999999999 s", fade_out, 5'999'999'999ns, has_fade, true},
      {"fading out 6 s", fade_out, 6s, has_fade, false},
      {"own character fading out", own_fade_out, 1s, has_fade, true},
      {"fade of an id not in view", absent_fade, 0ns, has_fade, false},
      {"speech line 9.99 s", speech, 9990ms, has_speech, true},
      {"speech line 10 s", speech, 10s, has_speech, false},
      {"notice 29.99 s", notice, 29990ms, has_notice, true},
      {"notice 30 s", notice, 30s, has_notice, false},
      {"castle announcement 29.999999999 s", timer, 29'999'999'999ns, timer_shown, true},
      {"castle announcement 30 s", timer, 30s, timer_shown, false},
      {"square announcement 30 s", square, 30s, square_shown, false},
  };
}

TEST(WorldTick, EveryRecordLastsItsTime) {
  for (const Row& row : rows()) {
    // A new World for each row, so no record of an earlier row can satisfy or spoil this one.
    World world;
    row.put(world);
    world.tick(T0 + row.age);
    EXPECT_EQ(row.kept(world), row.expected) << row.name;
  }
}

// Expiry clears the start time and leaves the kind at 3, so a kind that is set doesn't mean an
// announcement is showing.
TEST(WorldTick, ClearedAnnouncementsKeepTheirBytes) {
  World world;
  castle::on_timer(world.effects.events.castle_event, 3, T0);
  world.tick(T0 + 31s);
  EXPECT_EQ(world.effects.events.castle_event.countdown_kind, 3);
  EXPECT_FALSE(world.effects.events.castle_event.countdown_start);
}

// The square's deadlines follow its entry state, not the clock. At T0 + 100 s the battle end of T0
// + 60 s has passed, yet both stay while the entry is set; with an empty entry the same instant
// clears them.
TEST(WorldTick, SquareDeadlinesGoWhenNoSquareRuns) {
  World world;
  square::SquareEvent& square = world.effects.events.square_event;
  square.battle_start = T0;
  square.battle_end = T0 + 60s;
  world.snapshot.square_entry = {1, 3};
  world.tick(T0 + 100s);
  EXPECT_TRUE(square.battle_start && square.battle_end);
  world.snapshot.square_entry = {};
  world.tick(T0 + 100s);
  EXPECT_FALSE(square.battle_start || square.battle_end);
}

// Skill buff 27 runs 120 s from T0, while the potion entry is made from the own character's
// effect_until during the tick. Its start is therefore the time of the tick that first saw it, T0
// + 10 s, and not the time the effect began.
TEST(WorldTick, BuffsExpireAndThePotionFollowsTheOwnCharacter) {
  World world;
  buffs::add_buff(world.effects.own_buffs, 27, T0);
  world.own.effect_until = T0 + 150s;
  world.tick(T0 + 10s);
  ASSERT_EQ(world.effects.own_buffs.size(), 2u);
  EXPECT_EQ(world.effects.own_buffs[1], (buffs::BuffEntry{&buffs::POTION_KIND, T0 + 10s, T0 + 150s}));
  world.tick(T0 + 120s);  // the skill buff ends exactly now
  ASSERT_EQ(world.effects.own_buffs.size(), 1u);
  EXPECT_EQ(world.effects.own_buffs[0].kind, &buffs::POTION_KIND);
  // Without an effect time the potion goes at the next tick, although its end at T0 + 150 s is
  // still ahead.
  world.own.effect_until.reset();
  world.tick(T0 + 121s);
  EXPECT_TRUE(world.effects.own_buffs.empty());
}

// Lists are pruned against the summon bar only when each entry in the bar is known, since an
// unknown entry might be the owner of a list that seems to have none.
TEST(WorldTick, SummonBuffListsFollowTheKnownSummonBar) {
  World world;
  buffs::buffs_of(world.effects.summon_buffs, 50, 27, T0);
  buffs::buffs_of(world.effects.summon_buffs, 51, 28, T0);
  SummonBarEntry known;
  known.known = 1;
  known.id = 51;
  // The second entry is a default one, not known, so the list of summon 50 stays although 50 is
  // not in the bar.
  world.summons = {known, SummonBarEntry{}};
  world.tick(T0 + 1s);
  EXPECT_EQ(world.effects.summon_buffs.size(), 2u);  // one id not known: nothing pruned
  world.summons.pop_back();
  // The bar now holds just the known 51, so list 50 goes. Buff 28 ends at this very instant, and
  // its empty list stays because its summon is still there.
  world.tick(T0 + 120s);  // pruned, and the kept list empties but stays
  ASSERT_EQ(world.effects.summon_buffs.size(), 1u);
  EXPECT_EQ(world.effects.summon_buffs[0].summon, 51);
  EXPECT_TRUE(world.effects.summon_buffs[0].list.empty());
  // An empty bar has no unknown entry, so it counts as fully known and the last list goes.
  world.summons.clear();
  world.tick(T0 + 121s);
  EXPECT_TRUE(world.effects.summon_buffs.empty());
}

// Each call measures from the time stored by the one before: 16 ms after T0 gives 0.016, then 266
// - 16 = 250 ms is cut to 0.1. The cap keeps a long pause from becoming one large movement.
TEST(WorldTick, TheStepIsTheTimeSinceTheLastTickCappedAtATenth) {
  WorldViewState view;
  EXPECT_EQ(tick_step(view, T0), 0.0f);  // the first frame of a stay
  EXPECT_FLOAT_EQ(tick_step(view, T0 + 16ms), 0.016f);
  EXPECT_FLOAT_EQ(tick_step(view, T0 + 266ms), 0.1f);  // 0.25 s later
  EXPECT_EQ(tick_step(view, T0), 0.0f);                 // a clock reading before the last counts as none
  // The earlier reading is stored even though its step was zero, so the next step counts from T0
  // and doesn't wait for the clock to catch up.
  EXPECT_EQ(view.last_tick, T0);
}

}  // namespace
}  // namespace ovrid_gui::world
