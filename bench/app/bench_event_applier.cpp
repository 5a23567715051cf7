// One frame's worth of client events through the applier: the 256 a full broadcast holds, a mix
// of hits, monster attacks, skill casts, deaths and chat on a view of 40 monsters and 20 players,
// with the effect lists already at their caps. One frame per repetition.

#include <benchmark/benchmark.h>

#include <vector>

#include "../../tests/app/events/event_state.hpp"

namespace {

using namespace ovrid_gui;
using ovrid_client::client::ClientEvent;
using E = ClientEvent;
using ovrid_client::ObjectId;

// Times how long a batch of client events takes to apply to the GUI's effect state. The batch is
// built once, the snapshot and motions are filled with the ids it names, and the timed loop then
// hands each event to app::apply_event under a clock that moves on between frames. Effects carry
// over from one frame to the next, while sounds and stops are emptied. A counter stands in for
// chance, so runs draw alike.
class CountingRandom : public sound::RandomSource {
 public:
  // One counter serves every n: below(3), below(3), below(5) from the start give 0, 1, 2. n must
  // not be 0, as the remainder would be undefined.
  std::uint32_t below(std::uint32_t n) override { return next_++ % n; }

 private:
  std::uint32_t next_ = 0;
};

std::vector<ClientEvent> frame_of_events() {
  std::vector<ClientEvent> events;
  // Each pass adds eight events, so 256 take 32 passes: i ends at 31, monsters 100 to 131 are
  // named, and players start again from 200 at i = 20.
  for (std::uint16_t i = 0; events.size() < ovrid_client::client::EVENT_CAPACITY; ++i) {
    const auto monster = static_cast<ObjectId>(100 + i % 40);
    const auto player = static_cast<ObjectId>(200 + i % 20);
    events.emplace_back(E::ObjectDamaged{monster, static_cast<std::uint16_t>(i), 0, 0});
    events.emplace_back(E::MonsterAttack{monster, 60, static_cast<std::uint8_t>(i % 8), std::nullopt});
    events.emplace_back(E::SkillCast{player, static_cast<std::uint8_t>(1 + i % 65), ObjectId{monster}});
    events.emplace_back(E::DirectedAttack{player, static_cast<std::uint8_t>(i % 8)});
    events.emplace_back(E::MonsterDied{monster, 60});
    events.emplace_back(E::Chat{"路人", "你好"});
    events.emplace_back(E::SelfDamaged{true, monster, 3, 0, 0});
    events.emplace_back(E::ItemDropped{{}, i, 0, static_cast<std::uint8_t>(i), 10});
  }
  // The size is tested only between passes, so a capacity that is no multiple of eight would be
  // overshot; with 256 nothing is cut.
  events.erase(events.begin() + ovrid_client::client::EVENT_CAPACITY, events.end());
  return events;
}

void BM_ApplyFullBroadcast(benchmark::State& state) {
  ovrid_client::client::ClientState snapshot;
  ovrid_client::client::OwnCharacter own;
  own.id = 1;
  own.alive = 1;
  snapshot.own_character = own;
  app::testing::EventState owner;
  effects::WorldEffects& effects = owner.effects;
  effects.own_point = casts::TilePoint{128, 128};
  for (ObjectId id = 100; id < 140; ++id) {
    ovrid_client::world::Monster monster;
    monster.id = id;
    monster.monster_class = 60;
    snapshot.monsters.push_back(monster);
    effects.motions[id] = {.point = {128.0f + static_cast<float>(id % 9), 120.0f + static_cast<float>(id % 13)},
                           .direction = {}};
  }
  for (ObjectId id = 200; id < 220; ++id) {
    ovrid_client::world::Player player;
    player.id = id;
    player.weapons.left_hand = ovrid_client::proto::msg::ItemCode{4, 3};
    snapshot.players.push_back(player);
    effects.motions[id] = {.point = {130.0f + static_cast<float>(id % 7), 126.0f + static_cast<float>(id % 5)},
                           .direction = {}};
  }
  const std::vector<ClientEvent> events = frame_of_events();

  CountingRandom random;
  const vocab::MonsterLookShoots looks = [](std::uint16_t) { return std::optional<bool>{true}; };
  vocab::Instant now{};
  for (auto _ : state) {
    now += std::chrono::milliseconds{33};
    for (const ClientEvent& event : events) app::apply_event(owner.gui, event, {snapshot, nullptr, now, random, looks});
    owner.sounds.clear();
    owner.stops.clear();
    benchmark::DoNotOptimize(effects.casts.running().data());
  }
  // Read after the last frame, so this is the final number of running casts, not an average.
  state.counters["casts"] = static_cast<double>(effects.casts.running().size());
}
BENCHMARK(BM_ApplyFullBroadcast)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
