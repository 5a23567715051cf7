/*
 * Checks how a world is turned into the immutable state that clients read. A small hand-filled
 * world goes through build_own_character for the player's record, then through
 * ClientState::in_world for the whole state, and the results are compared field by field. Times
 * are passed in as offsets from one fixed point, so effects and walks are tested without waiting.
 * The last test goes one level up and checks that a reset of the shared record publishes a fresh
 * state through the watch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ovrid_client/client/shared.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::client {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr ObjectId OWN_ID = 7;
// The clock's epoch serves as "now". The tests add offsets to it and never read the real clock, so
// their results do not depend on timing.
const Clock::time_point T0{};

// The values are distinct where a mix-up would matter, such as x 100 against y 120, so a swapped
// field shows up in the tests that read them.
world::World small_world() {
  world::World world{"Hero", T0};
  world.counters.level = 12;
  world.counters.class_byte = 0x20;
  world.counters.agility = 40;
  world.counters.zen = 500;
  world.learned_skills = {1, 9};
  world.own.map = 3;
  world.own.x = 100;
  world.own.y = 120;
  world.own.percentage = 40;
  world.inventory[12] = proto::msg::ItemRecord{.slot = 12, .group = 14, .index = 1};
  // Monster 20 is put in before monster 5, so the ascending order expected in the snapshot cannot
  // come from the order of insertion.
  world.monsters[20] = world::Monster{.name = "Spider", .id = 20, .monster_class = 3, .map = 3, .x = 101, .y = 121};
  world.monsters[5] = world::Monster{.name = "Guard", .id = 5, .monster_class = 247, .is_npc = true, .map = 3};
  world.windows.mix_box = world::MixBox{.items = {proto::msg::ItemRecord{.slot = 0, .group = 12, .index = 15}}};
  world.square_entry = 4;
  world.guild_asker = world::GuildJoinRequest{.asker = 30, .name = "Asker"};
  world.messenger.friend_request = "Pal";
  world.messenger.letter_count = 2;
  return world;
}

TEST(SnapshotContents, OutsideTheWorldEverythingIsEmpty) {
  const ClientState reconnecting =
      ClientState::with_status(ClientStatus::Reconnecting{"connection lost", DisconnectReason::ConnectionLost});
  const ClientStatus lost{ClientStatus::Reconnecting{"connection lost", DisconnectReason::ConnectionLost}};
  EXPECT_EQ(reconnecting.status, lost);
  // Comparing against a default state with only the status set covers every compared field at
  // once, so a reconnecting client shows no remains of the world it left.
  ClientState expected;
  expected.status = reconnecting.status;
  EXPECT_EQ(reconnecting, expected);
  EXPECT_EQ(reconnecting.guild_status, world::NO_GUILD);
  EXPECT_EQ(reconnecting.square_entry, SquareEntry{});
  EXPECT_FALSE(reconnecting.chaos_box.has_value());
}

TEST(SnapshotContents, InTheWorldCopiesTheWorldsParts) {
  const world::World world = small_world();
  // The null table means that no attack speeds can be worked out, and the empty WalkView means
  // that the character stands still.
  const OwnCharacter own = build_own_character(world, OWN_ID, 4, WalkView{}, nullptr, T0);
  const ClientState state = ClientState::in_world(own, world);

  EXPECT_TRUE(state.status.is<ClientStatus::InWorld>());
  ASSERT_TRUE(state.own_character.has_value());
  EXPECT_EQ(state.own_character->name, "Hero");
  ASSERT_EQ(state.monsters.size(), 2U);
  EXPECT_EQ(state.monsters[0].id, 5) << "ascending id";
  EXPECT_EQ(state.monsters[1].id, 20);
  EXPECT_EQ(state.inventory, world.inventory);
  // The one item in the mix box appears as the chaos box. The trainer box and the warehouse must
  // stay absent, which is different from being present and empty.
  ASSERT_TRUE(state.chaos_box.has_value());
  EXPECT_EQ(state.chaos_box->size(), 1U);
  EXPECT_FALSE(state.trainer_box.has_value());
  EXPECT_FALSE(state.warehouse.has_value());
  // The world holds only the 4; the leading 1 is added when the state is built. Outside the world
  // the same field is a default SquareEntry.
  EXPECT_EQ(state.square_entry, (SquareEntry{1, 4}));
  // Only the name of the guild request is carried over here, not the asker's id 30.
  EXPECT_EQ(state.guild_asker, "Asker");
  EXPECT_EQ(state.friend_asker, "Pal");
  EXPECT_EQ(state.letter_count, 2);
  EXPECT_EQ(state.percentage, 40);
  EXPECT_EQ(state.guild_status, world::NO_GUILD);
}

TEST(OwnCharacterRecord, CopiesTheCountersAndTheSharedFigures) {
  world::World world = small_world();
  world.own.alive = false;
  // The deadline is copied as an absolute time, so a reader can compare it with its own clock
  // later.
  world.own.effect_deadline = T0 + 5s;
  const OwnCharacter own = build_own_character(world, OWN_ID, 9, WalkView{}, nullptr, T0);
  EXPECT_EQ(own.level, 12);
  EXPECT_EQ(own.zen, 500U);
  EXPECT_EQ(own.class_byte, 0x20);
  EXPECT_EQ(own.learned_skills, (std::vector<std::uint8_t>{1, 9}));
  EXPECT_EQ(own.map_changes, 9U);
  EXPECT_EQ(own.id, OWN_ID);
  EXPECT_EQ(own.alive, 0);
  EXPECT_EQ(own.effect_until, T0 + 5s);
  EXPECT_FALSE(own.speeds.has_value()) << "no weapon-speed table";
  EXPECT_FALSE(own.walking);
}

TEST(OwnCharacterRecord, SpeedsFollowTheEffectDeadline) {
  world::World world = small_world();
  world.own.effect_deadline = T0 + 5s;
  const world::WeaponSpeeds table;
  // The deadline is T0 + 5s. At T0 + 1s the effect still runs and the speeds are the boosted ones;
  // at T0 + 6s it is over and they are the plain ones. The choice is made when the record is
  // built, so an old record keeps its speeds.
  const auto boosted = build_own_character(world, OWN_ID, 0, WalkView{}, &table, T0 + 1s);
  const auto plain = build_own_character(world, OWN_ID, 0, WalkView{}, &table, T0 + 6s);
  ASSERT_TRUE(boosted.speeds.has_value());
  ASSERT_TRUE(plain.speeds.has_value());
  EXPECT_EQ(*boosted.speeds, world::attack_speeds(0x20, 40, world.inventory, table, true));
  EXPECT_EQ(*plain.speeds, world::attack_speeds(0x20, 40, world.inventory, table, false));
}

TEST(OwnCharacterRecord, AWalkWithoutAPacketIsWalkingWithoutAPath) {
  const world::World world = small_world();
  // This is the state between asking for a walk and having a path for it. Readers must not take
  // the walking flag as proof that a path exists; the position then falls back to the standing
  // tile, even ten seconds later.
  const auto waiting = build_own_character(world, OWN_ID, 0, WalkView{.walking = true, .current = std::nullopt}, nullptr, T0);
  EXPECT_TRUE(waiting.walking);
  EXPECT_FALSE(waiting.walk.has_value());
  EXPECT_EQ(object_tile_at(waiting, T0 + 10s), (region::TilePos{3, 100, 120})) << "the standing tile";
}

TEST(OwnCharacterRecord, TileAtFollowsTheWalk) {
  const world::World world = small_world();
  // Two steps of 100 ms that start one second after T0. The record is read at T0, before the walk
  // starts, and at T0 + 5s, long after it ends, so both ends of the path are checked without any
  // tile in between.
  region::WalkPath path{.steps = {3, 3}, .start = T0 + 1s, .step_ms = 100, .start_tile = {100, 120}};
  const auto walking =
      build_own_character(world, OWN_ID, 0, WalkView{.walking = true, .current = path}, nullptr, T0);
  ASSERT_TRUE(walking.walk.has_value());
  EXPECT_EQ(object_tile_at(walking, T0), (region::TilePos{3, 100, 120})) << "before the start: the start tile";
  EXPECT_EQ(object_tile_at(walking, T0 + 5s), (region::TilePos{3, path.end_tile()})) << "after: the end tile";
  const auto point = object_point_at(walking, T0 + 5s);
  EXPECT_FLOAT_EQ(point.x, path.end_tile().x);
  EXPECT_FLOAT_EQ(point.y, path.end_tile().y);
}

TEST(SharedRecord, ResetReplacesTheWholeSnapshot) {
  // The watch starts with a populated world, so the test can tell a full replacement from one that
  // changes only the status.
  auto [sender, receiver] =
      sync::make_watch<Snapshot>(std::make_shared<const ClientState>(ClientState::in_world({}, small_world())));
  RunnerStart start{
      .config = {},
      .terrain = terrain::TerrainCache::from_folder("no-such-data-folder"),
      .monsters = std::make_shared<const data::MonsterTable>(),
      .halt_count = std::make_shared<HaltCount>(0),
      .latency = std::make_shared<LatencyMark>(),
      .state_watch = std::move(sender),
      .events = EventSender{EVENT_CAPACITY},
      .commands = {},
  };
  // The folder does not exist, so the record has to be built without its table files.
  start.config.data_path = "no-such-data-folder";
  auto shared = make_client_shared(start);
  ASSERT_NE(shared->item_attrs, nullptr) << "an unreadable table file gives an empty table";
  ASSERT_NE(shared->cipher, nullptr);
  reset_shared_state(*shared, ClientStatus::Connecting{});
  // Reading the current value does not mark it as seen, which is why has_changed() is still true
  // on the next line.
  EXPECT_EQ(*receiver.current(), ClientState::with_status(ClientStatus::Connecting{}));
  EXPECT_TRUE(receiver.has_changed());
}

}  // namespace
}  // namespace ovrid_client::client
