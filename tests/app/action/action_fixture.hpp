#pragma once
// Action tasks run as tracked tasks on a real runtime, against a client whose session side the
// test plays: it takes each queued command, answers it or drops it, and publishes snapshots.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/action/action_tasks.hpp"
#include "app/session/tracked_task.hpp"
#include "client_harness.hpp"
#include "app/session/session_fixture.hpp"

namespace ovrid_gui::test {

namespace client = ovrid_client::client;
using client::ClientCommand;
using client::ClientState;

class ActionTasks : public WithRuntime {
 protected:
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  std::pair<vocab::OutcomeSender, vocab::OutcomeReceiver> queue = vocab::OutcomeQueue<vocab::ActionOutcome>::make();
  vocab::OutcomeSender& sender = queue.first;
  vocab::OutcomeReceiver& receiver = queue.second;
  std::vector<app::TaskHandle> tasks;

  ~ActionTasks() override {
    for (const app::TaskHandle& task : tasks) task.abort();
  }

  template <class Outcome>
  void start(asio::awaitable<Outcome> body) {
    app::TaskHandle task(runtime->executor());
    task.start(std::move(body), sender);
    tasks.push_back(std::move(task));
  }

  template <class Action>
  void start_action(Action action) {
    start(app::action::run(side.client, std::move(action)));
  }

  // The one outcome of the task, as the alternative the test expects.
  template <class Outcome>
  std::optional<Outcome> outcome() {
    std::optional<vocab::ActionOutcome> posted;
    EXPECT_TRUE(wait_until([&] {
      posted = receiver.try_receive();
      return posted.has_value();
    })) << "no outcome";
    if (!posted) return std::nullopt;
    auto* wanted = posted->get_if<Outcome>();
    EXPECT_NE(wanted, nullptr) << "outcome number " << posted->value.index();
    if (!wanted) return std::nullopt;
    return std::move(*wanted);
  }

  // The next queued command, which must be of kind C.
  template <class C>
  std::optional<C> expect_command() {
    std::optional<ClientCommand> command = next_command(side);
    EXPECT_TRUE(command) << "no command";
    if (!command) return std::nullopt;
    auto* wanted = command->get_if<C>();
    EXPECT_NE(wanted, nullptr) << "command " << client::command_name(*command);
    if (!wanted) return std::nullopt;
    return std::move(*wanted);
  }

  // After the outcome: nothing further was queued.
  bool nothing_more_sent() { return !side.take_command().has_value(); }

  // The task has finished only when it has posted; until then nothing it awaits has come.
  bool task_still_waiting() { return !tasks.empty() && !tasks.back().finished(); }

  void publish(ClientState state) { side.state.publish(std::make_shared<const ClientState>(std::move(state))); }

  // In the world on `map`, standing at (x, y).
  static ClientState standing_at(std::uint8_t map, std::uint8_t x, std::uint8_t y, bool walking = false) {
    ClientState state = ClientState::with_status(client::ClientStatus::InWorld{});
    client::OwnCharacter own;
    own.name = "Aria";
    own.map = map;
    own.x = x;
    own.y = y;
    own.walking = walking;
    state.own_character = own;
    return state;
  }

  // Every tile of the map walkable.
  void open_ground(std::uint8_t map) {
    (void)side.terrain->insert(map, std::make_shared<const ovrid_client::terrain::TerrainGrid>());
  }

  static void answer_halt(ClientCommand::Halt& halt) { halt.reply.send(client::HaltAcknowledged{}); }
};

}  // namespace ovrid_gui::test
