// NPC window commands whose write fails, on a session without a server: a warehouse zen move
// that never left is no success, while the closing commands answer success in any state.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ovrid_client/client/session.hpp"
#include "session_rig.hpp"

namespace ovrid_client::test {
namespace {

using client::ClientCommand;
using client::NpcError;
using client::SessionState;

using NpcReply = client::ReplyTo<void, NpcError>;

// A success for this command means that the request was written, so a failed write has to reach
// the caller as NoAnswer and not be left open.
TEST(WarehouseZenWrite, AFailedWriteAnswersNoAnswerAndEndsTheSession) {
  SessionRig rig;  // its socket is not connected
  rig.enter_state(7);
  auto& world = *rig.session().state().get_if<SessionState::InWorld>()->world;
  // Enough zen and an open warehouse let the command pass its checks. Otherwise it would be
  // refused before the write this test is about.
  world.counters.zen = 1'000;
  world.windows.warehouse = world::Warehouse{};

  auto [reply, answer] = sync::make_oneshot<NpcReply>();
  ClientCommand::WarehouseZen command;
  command.deposit = true;
  command.amount = 500;
  command.reply = std::move(reply);
  const auto end = rig.run(rig.session().handle_command(std::move(command)));

  ASSERT_TRUE(end);
  // The prefix tells a session ended by a failed write from other endings.
  EXPECT_TRUE(end->reason().starts_with("write: "));
  // Read without waiting, right after the command: nothing runs later that could still answer.
  const auto answered = answer.try_receive();
  ASSERT_TRUE(answered.has_value()) << "answered before the session ends";
  EXPECT_EQ(*answered, std::unexpected(NpcError{NpcError::NoAnswer}));
}

// Ties a closing command to the window it has to drop, so that a command clearing the wrong list
// fails its row.
struct Closer {
  std::string name;
  // A function rather than a ready command, because each run needs a new command holding its own
  // reply sender.
  std::function<ClientCommand(client::ReplySender<void, NpcError>)> command;
  std::function<bool(const world::ItemWindows&)> still_open;
};

// Returns a factory for one command type. It fills in just the reply, which suits commands that
// carry nothing else.
template <class Command>
std::function<ClientCommand(client::ReplySender<void, NpcError>)> closing() {
  return [](client::ReplySender<void, NpcError> reply) {
    Command command;
    command.reply = std::move(reply);
    return ClientCommand{std::move(command)};
  };
}

// Four commands in three states give twelve sessions. A failed write ends the session but is still
// answered with success, unlike the zen move above: for the caller the window is closed either
// way.
TEST(ClosingCommands, AnswerSuccessAfterAFailedWriteInAnyStateAndDropTheirList) {
  const Closer closers[] = {
      {"CloseNpc", closing<ClientCommand::CloseNpc>(), [](const auto& w) { return w.shop.has_value(); }},
      {"CloseWarehouse", closing<ClientCommand::CloseWarehouse>(), [](const auto& w) { return w.warehouse.has_value(); }},
      {"CloseChaosMachine", closing<ClientCommand::CloseChaosMachine>(),
       [](const auto& w) { return w.mix_box.has_value(); }},
      {"CloseTrainer", closing<ClientCommand::CloseTrainer>(), [](const auto& w) { return w.trainer_box.has_value(); }},
  };
  for (const Closer& closer : closers) {
    for (const std::size_t state : {std::size_t{0}, std::size_t{3}, std::size_t{7}}) {
      SCOPED_TRACE(closer.name + " in state " + std::to_string(state));
      SessionRig rig;
      rig.enter_state(state);
      auto* in_world = rig.session().state().get_if<SessionState::InWorld>();
      // Null in the states outside the world, where there are no windows to look at. The command
      // still has to be written and answered there.
      if (in_world != nullptr) {
        // Opens all four windows, so that the later check sees a real change from open to closed.
        in_world->world->windows = world::ItemWindows{.shop = world::ItemList{}, .warehouse = world::Warehouse{},
                                                      .mix_box = world::MixBox{}, .trainer_box = world::ItemList{}};
      }
      auto [reply, answer] = sync::make_oneshot<NpcReply>();
      const auto end = rig.run(rig.session().handle_command(closer.command(std::move(reply))));

      // An end of the session is the trace a write attempt leaves on an unconnected socket.
      EXPECT_TRUE(end) << "the write was tried";
      const auto answered = answer.try_receive();
      ASSERT_TRUE(answered.has_value());
      EXPECT_TRUE(answered->has_value());
      if (in_world != nullptr) {
        EXPECT_FALSE(closer.still_open(in_world->world->windows));
      }
    }
  }
}

}  // namespace
}  // namespace ovrid_client::test
