// Publishing the snapshot with 200 objects in view and full friend, letter, guild and inventory
// lists, after one monster moved: every list copied (as each publication once did), against the
// lists shared with the snapshot before, which rebuilds the monsters alone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/world/world.hpp"

namespace {

using namespace ovrid_client;
using client::ClientState;

// Measures the cost of turning a world into a ClientState after a small change. The world is
// filled once, outside the timed loop; each iteration then moves a monster, builds the own
// character from the world and hands both to a publishing callable. The two benchmarks differ in
// that callable alone. Both callables go through ClientState::in_world, so the copying one costs
// the sharing one's work plus the copies.
constexpr ObjectId OWN_ID = 1;
constexpr std::size_t MONSTERS = 150;
constexpr std::size_t PLAYERS = 40;
constexpr std::size_t GROUND_ITEMS = 10;

// The id ranges must stay apart and keep their starts: monsters take 1000 to 1149, players 2000 to
// 2039, ground items 3000 to 3009. The timed loop moves id 1000, and the life bars below use 1000
// to 1049, so both count on those monsters being here.
world::World crowded_world() {
  world::World world{"Hero", std::chrono::steady_clock::time_point{}};
  for (std::size_t n = 0; n < MONSTERS; ++n) {
    const auto id = static_cast<ObjectId>(1000 + n);
    // Monsters stand in rows of 50: n = 120 gives x = 100 + 20 and y = 100 + 2.
    world.monsters[id] = world::Monster{.name = "Spider", .id = id, .monster_class = 3, .map = 0,
                                        .x = static_cast<std::uint8_t>(100 + n % 50),
                                        .y = static_cast<std::uint8_t>(100 + n / 50)};
  }
  for (std::size_t n = 0; n < PLAYERS; ++n) {
    const auto id = static_cast<ObjectId>(2000 + n);
    world.players[id] = world::Player{.name = "Wanderer" + std::to_string(n), .id = id, .x = 120, .y = 120};
  }
  for (std::size_t n = 0; n < GROUND_ITEMS; ++n) {
    const auto id = static_cast<ObjectId>(3000 + n);
    world.ground_items[id] = world::GroundItem{.content = proto::msg::Money{100}, .id = id, .x = 110, .y = 110};
  }
  for (std::uint32_t n = 0; n < 100; ++n) world.guild_infos.put(n, data::GuildInfo{"Guild" + std::to_string(n), {}});
  for (std::size_t n = 0; n < 100; ++n) {
    (void)world.messenger.put_friend(world::Friend{"Friend" + std::to_string(n), true, 1});
  }
  for (std::uint16_t n = 0; n < 200; ++n) {
    (void)world.messenger.put_letter(world::Letter{"Sender", {"2026-12-27", "10:00"}, "A letter title", n, false});
  }
  for (std::uint8_t slot = 0; slot < 76; ++slot) {
    world.inventory[slot] = proto::msg::ItemRecord{.slot = slot, .group = 14, .index = 1};
  }
  for (std::size_t n = 0; n < 50; ++n) {
    world.life_bars.push_back(world::LifeBarEntry{.current = 500, .estimated_max = 1000,
                                                  .id = static_cast<ObjectId>(1000 + n), .percent = 50});
  }
  return world;
}

template <class Container>
SharedList<Container> copied(const SharedList<Container>& list) {
  return SharedList<Container>{Container{list.get()}};
}

// An absent list stays absent; a present one goes through the overload above.
template <class Container>
std::optional<SharedList<Container>> copied(const std::optional<SharedList<Container>>& list) {
  if (!list) return std::nullopt;
  return copied(*list);
}

// What a publication cost while every list was copied whole: the shared snapshot, then a copy
// of each of its lists.
ClientState copied_whole(client::OwnCharacter own, const world::World& world) {
  ClientState state = ClientState::in_world(std::move(own), world);
  state.players = copied(state.players);
  state.monsters = copied(state.monsters);
  state.ground_items = copied(state.ground_items);
  state.inventory = copied(state.inventory);
  state.pet_info = copied(state.pet_info);
  state.party = copied(state.party);
  state.guild_info = copied(state.guild_info);
  state.friends = copied(state.friends);
  state.letters = copied(state.letters);
  state.life_bars = copied(state.life_bars);
  return state;
}

// The callable gets the own character by move and the world by const reference, so it can't alter
// what the next iteration starts from.
template <class Publish>
void publish_after_each_move(benchmark::State& state, Publish publish) {
  world::World world = crowded_world();
  // Declared outside the loop so that the previous snapshot is still alive while the next one is
  // built. The assignment then lets go of it, which puts that release inside the timed part.
  client::Snapshot last;
  // Wraps from 255 to 0, so two iterations in a row never ask for the same x.
  std::uint8_t x = 0;
  for (auto _ : state) {
    (void)world.set_position(1000, x++, 120);
    client::OwnCharacter own = client::build_own_character(world, OWN_ID, 0, {}, nullptr, {});
    last = std::make_shared<const ClientState>(publish(std::move(own), world));
    benchmark::DoNotOptimize(last.get());
  }
}

void BM_PublishCopyingEveryList(benchmark::State& state) { publish_after_each_move(state, copied_whole); }
BENCHMARK(BM_PublishCopyingEveryList)->Unit(benchmark::kMicrosecond);

void BM_PublishSharingUnchangedLists(benchmark::State& state) {
  publish_after_each_move(state, [](client::OwnCharacter own, const world::World& world) {
    return ClientState::in_world(std::move(own), world);
  });
}
BENCHMARK(BM_PublishSharingUnchangedLists)->Unit(benchmark::kMicrosecond);

}  // namespace
