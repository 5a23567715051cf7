#pragma once
// One hunt on a real runtime against a client whose session side the test plays: the test
// publishes snapshots and events, takes each command the hunt queues and answers it, and reads
// what the hunt posts on app_messages.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/session/tracked_task.hpp"
#include "hunt/run.hpp"
#include "ovrid_client/sync/watch.hpp"
#include "app/session/session_fixture.hpp"

namespace ovrid_gui::test {

namespace client = ovrid_client::client;
using client::ClientCommand;
using client::ClientState;
using ovrid_client::ObjectId;

inline constexpr ObjectId OWN_ID = 0x1234;
inline constexpr std::uint8_t MAP = 0;
inline constexpr std::uint32_t CHOSEN_MONSTER = 0x1000000;
inline constexpr std::uint32_t CHOSEN_PLAYER = 0x1000000 | 1u << 16;
inline constexpr std::uint8_t KNIGHT = 0x20;

// A knight (reach 2) standing at (x, y) of map 0, alive, with nothing in view.
inline ClientState standing_at(std::uint8_t x, std::uint8_t y) {
  ClientState state = ClientState::with_status(client::ClientStatus::InWorld{});
  client::OwnCharacter own;
  own.name = "Aria";
  own.id = OWN_ID;
  own.class_byte = KNIGHT;
  own.map = MAP;
  own.x = x;
  own.y = y;
  own.max_mp = 200;
  state.own_character = own;
  return state;
}

inline ovrid_client::world::Monster monster(ObjectId id, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::Monster m;
  m.name = "Spider";
  m.id = id;
  m.map = MAP;
  m.x = x;
  m.y = y;
  return m;
}

class HuntRig {
 public:
  std::unique_ptr<app::Runtime> runtime = std::move(*app::Runtime::start(2));
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  std::pair<vocab::OutcomeSender, vocab::OutcomeReceiver> queue = vocab::OutcomeQueue<vocab::ActionOutcome>::make();
  std::pair<hunt::HuntSettingsSender, hunt::HuntSettingsReceiver> settings =
      ovrid_client::sync::make_watch(hunt::HuntSettings{});
  // Short pauses keep the passes quick; the potion wait is long, so a test decides when it ends.
  hunt::HuntTimings timings{.idle_pause = std::chrono::milliseconds(1),
                            .walking_pause = std::chrono::milliseconds(1),
                            .potion_wait = hang_limit,
                            .give_up = std::chrono::milliseconds(30)};
  std::optional<app::TaskHandle> task;
  std::vector<vocab::ActionOutcome::UseItem> potions;

  HuntRig() { open_ground(); }
  ~HuntRig() {
    if (task) task->abort();
  }
  HuntRig(const HuntRig&) = delete;
  HuntRig& operator=(const HuntRig&) = delete;

  void start(std::uint32_t mode_bits, bool auto_hunt, std::uint64_t number = 1) {
    start(vocab::HuntMode::from_bits(mode_bits), auto_hunt, number);
  }
  void start(vocab::HuntMode mode, bool auto_hunt, std::uint64_t number = 1) {
    task.emplace(runtime->executor());
    task->start(hunt::run(hunt::HuntStart{
        .client = side.client,
        .report = queue.first,
        .outcomes = queue.first,
        .settings = settings.second,
        .start_number = number,
        .mode = mode,
        .auto_hunt = auto_hunt,
        .timings = timings,
    }));
  }

  void publish(ClientState state) { side.state.publish(std::make_shared<const ClientState>(std::move(state))); }

  // Every tile of map 0 walkable and outside safe zones, as a new grid.
  std::shared_ptr<ovrid_client::terrain::TerrainGrid> open_ground() {
    auto grid = std::make_shared<ovrid_client::terrain::TerrainGrid>();
    (void)side.terrain->insert(MAP, grid);
    return grid;
  }
  // Map 0 with these tiles in a safe zone.
  void safe_tiles(std::initializer_list<ovrid_client::region::Tile> tiles) {
    auto grid = std::make_shared<ovrid_client::terrain::TerrainGrid>();
    for (const auto tile : tiles) grid->cells[tile.cell()] = 1;
    (void)side.terrain->insert(MAP, grid);
  }

  void exp_gained(int times) {
    for (int i = 0; i < times; ++i) side.events.send(client::ClientEvent{client::ClientEvent::ExpGained{1, 10}});
  }

  // The next command the hunt queued, which must be of kind C.
  template <class C>
  std::optional<C> expect() {
    std::optional<ClientCommand> command = next_command(side);
    EXPECT_TRUE(command) << "no command";
    if (!command) return std::nullopt;
    auto* wanted = command->get_if<C>();
    EXPECT_NE(wanted, nullptr) << "command " << client::command_name(*command);
    if (!wanted) return std::nullopt;
    return std::move(*wanted);
  }

  void answer_halt() {
    if (auto halt = expect<ClientCommand::Halt>()) halt->reply.send(client::HaltAcknowledged{});
  }
  // Takes the next attack, answers it and gives its spec.
  std::optional<client::AttackSpec> answer_attack(std::expected<std::uint16_t, client::AttackError> answer = 10) {
    auto attack = expect<ClientCommand::Attack>();
    if (!attack) return std::nullopt;
    attack->reply.send(std::move(answer));
    return attack->spec;
  }
  std::optional<std::vector<ovrid_client::region::Direction>> answer_walk(
      std::expected<ovrid_client::region::TilePos, client::WalkError> answer = ovrid_client::region::TilePos{}) {
    auto walk = expect<ClientCommand::Walk>();
    if (!walk) return std::nullopt;
    walk->reply.send(std::move(answer));
    return walk->steps;
  }

  // The hunt's report, collecting the potion outcomes posted before it.
  std::optional<vocab::ActionOutcome::HuntEnded> ended() {
    std::optional<vocab::ActionOutcome::HuntEnded> report;
    EXPECT_TRUE(wait_until([&] {
      while (auto posted = queue.second.try_receive()) {
        if (auto* potion = posted->get_if<vocab::ActionOutcome::UseItem>()) potions.push_back(std::move(*potion));
        if (auto* end = posted->get_if<vocab::ActionOutcome::HuntEnded>()) report = std::move(*end);
      }
      return report.has_value();
    })) << "no report";
    return report;
  }

  // The next potion outcome the hunt posted.
  std::optional<vocab::ActionOutcome::UseItem> potion_outcome() {
    std::optional<vocab::ActionOutcome::UseItem> found;
    EXPECT_TRUE(wait_until([&] {
      while (auto posted = queue.second.try_receive()) {
        if (auto* potion = posted->get_if<vocab::ActionOutcome::UseItem>()) found = std::move(*potion);
      }
      return found.has_value();
    })) << "no potion outcome";
    return found;
  }

  [[nodiscard]] bool finished() { return wait_until([&] { return task && task->finished(); }); }
};

}  // namespace ovrid_gui::test
