// The session record: tracked tasks post one outcome each and are aborted with the record; a new
// login replaces the old only once its client has started; the login is saved once; the quit
// task waits for the stop.

#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>

#include <atomic>

#include "app/action/character_tasks.hpp"
#include "app/action/quit_task.hpp"
#include "app/session/session.hpp"
#include "app/session/session_start.hpp"
#include "app/session/session_fixture.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using vocab::OutcomeQueue;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using ovrid_client::test::make_session_side;
using ovrid_client::test::SessionSide;
using test::next_command;
using test::wait_until;

// Members are destroyed in reverse order, record first, then side, and the base's runtime last, so
// the executor still exists while the record aborts its tasks.
class SessionRecord : public test::WithRuntime {
 protected:
  SessionSide side = make_session_side();
  std::optional<session::Session> record;

  // Moves the client out of side, leaving null there, so the fixture holds no reference that would
  // keep the client alive after the record is gone.
  void start_record() {
    record.emplace(std::exchange(side.client, nullptr), session::LoginToSave{"hero", "secret"}, runtime->executor());
  }

  // The lambda captures name by reference and moves from it, so it must run before this method
  // returns.
  void spawn_enter(std::string name) {
    record->spawn_tracked([&](session::ClientHandle handle) {
      return action::enter_world(std::move(handle), action::EnterWorld{std::move(name)});
    });
  }

  // Polls because the outcome is posted from a runtime thread. An empty result means that the wait
  // timed out.
  std::optional<ActionOutcome> next_outcome() {
    std::optional<ActionOutcome> outcome;
    (void)wait_until([&] {
      outcome = record->app_messages.try_receive();
      return outcome.has_value();
    });
    return outcome;
  }
};

TEST_F(SessionRecord, TrackedTaskSendsOneCommandAndPostsOneOutcome) {
  start_record();
  spawn_enter("Aria");
  auto command = next_command(side);
  ASSERT_TRUE(command);
  auto* enter = command->get_if<client::ClientCommand::EnterWorld>();
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->name, "Aria");
  enter->reply.send(std::unexpected(client::EnterError(client::EnterError::NoSuchCharacter)));

  auto outcome = next_outcome();
  ASSERT_TRUE(outcome);
  const auto* entered = outcome->get_if<outcome::EnterWorld>();
  ASSERT_NE(entered, nullptr);
  EXPECT_EQ(entered->result, std::unexpected(client::EnterError(client::EnterError::NoSuchCharacter)));
  // The outcome can arrive before its task counts as finished, hence a wait here. Only after that
  // does an empty queue show that no second outcome follows.
  EXPECT_TRUE(wait_until([&] { return record->running_count() == 0; }));
  EXPECT_FALSE(record->app_messages.try_receive());
}

// A finished task stays in the tracked count until the next spawn removes it, so tracked_count and
// running_count can differ.
TEST_F(SessionRecord, FinishedTasksArePrunedAtEachSpawn) {
  start_record();
  for (int i = 0; i < 50; ++i) spawn_enter("Aria");
  // No command has been answered yet, so all 50 tasks are still waiting and none can be pruned.
  EXPECT_EQ(record->tracked_count(), 50u);
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(next_command(side));  // dropped: the reply is lost
  ASSERT_TRUE(wait_until([&] { return record->running_count() == 0; }));
  spawn_enter("Aria");
  // The 50 finished tasks went at this spawn, leaving the new one; without pruning the count would
  // be 51.
  EXPECT_EQ(record->tracked_count(), 1u);
}

// A task waiting on its reply gives up its clone of the client once aborted.
TEST_F(SessionRecord, DroppingTheRecordAbortsWaitingTasks) {
  // Taken before start_record, which leaves side.client null. Being weak, it watches the client
  // without keeping it alive.
  const std::weak_ptr<client::Client> watched = side.client;
  start_record();
  spawn_enter("Aria");
  auto command = next_command(side);  // held, so the reply never comes
  ASSERT_TRUE(command);
  record.reset();
  EXPECT_TRUE(wait_until([&] { return watched.expired(); }));
}

TEST_F(SessionRecord, AbortedTaskPostsNothing) {
  // Uses its own queue and task handle instead of a record, so that both can still be examined
  // after the abort.
  auto [sender, receiver] = OutcomeQueue<ActionOutcome>::make();
  TaskHandle task(runtime->executor());
  task.start(action::enter_world(side.client, action::EnterWorld{"Aria"}), sender);
  auto command = next_command(side);
  ASSERT_TRUE(command);
  task.abort();
  // The task must have ended before the reply is sent; otherwise the reply could race the abort
  // and an outcome might be posted.
  ASSERT_TRUE(wait_until([&] { return task.finished(); }));
  command->get_if<client::ClientCommand::EnterWorld>()->reply.send({});
  EXPECT_FALSE(receiver.try_receive());
}

// Connected hands out nothing and keeps the login. The first character list takes it, and a second
// list finds it gone, so it is saved at most once.
TEST_F(SessionRecord, LoginIsHandedOverOnceTheListShows) {
  start_record();
  using State = client::ClientState;
  EXPECT_FALSE(record->take_login_to_save(State::with_status(client::ClientStatus::Connected{})));
  EXPECT_EQ(record->take_login_to_save(State::with_status(client::ClientStatus::CharacterList{})),
            (session::LoginToSave{"hero", "secret"}));
  EXPECT_FALSE(record->take_login_to_save(State::with_status(client::ClientStatus::CharacterList{})));
}

class SessionStart : public test::WithRuntime {
 protected:
  std::optional<session::Session> current;
  // Starts with an old message, so a test can tell whether it was replaced by a failure or removed
  // by a success.
  std::optional<std::string> notice = "密码错误";
  login::LoginForm form{" 127.0.0.1:44405\t", " hero ", " pw ", false, false};
};

// Spaces and tabs around the address and account are trimmed, but the password keeps its spaces,
// since they may belong to it.
TEST_F(SessionStart, ConfigurationFromTheForm) {
  const client::ClientConfig config = client_config_from(form);
  EXPECT_EQ(config.server_addr, "127.0.0.1:44405");
  EXPECT_EQ(config.account, "hero");
  EXPECT_EQ(config.password.reveal(), " pw ");
  EXPECT_TRUE(config.choose_manually);
  EXPECT_FALSE(config.create_class);
  EXPECT_TRUE(config.terrain_provider);
  // Fatal on failure because the following lines dereference these pointers.
  ASSERT_TRUE(config.item_attrs && config.monster_table && config.weapon_speeds);
  EXPECT_FALSE(config.item_attrs->by_code.empty());
  EXPECT_FALSE(config.monster_table->by_class.empty());
  EXPECT_FALSE(config.weapon_speeds->empty());
  EXPECT_TRUE(config.validate());
}

TEST_F(SessionStart, FailedStartKeepsTheSessionAndSaysLoginFailed) {
  SessionSide first = make_session_side();
  const auto* first_client = first.client.get();
  current.emplace(first.client, session::LoginToSave{}, runtime->executor());
  // The start function is passed in, so the failure needs no connection. Its detail "no" does not
  // reach the notice, which gets the general text.
  start_session(current, notice, form, runtime->executor(), [](client::ClientConfig, asio::any_io_executor) {
    return std::expected<session::ClientHandle, client::ClientError>(std::unexpected(client::ClientError::bad_config("no")));
  });
  ASSERT_TRUE(current);
  EXPECT_EQ(current->client.get(), first_client);
  EXPECT_EQ(notice, "登录失败");
}

TEST_F(SessionStart, SecondLoginReplacesTheFirstOnlyAfterItsClientStarted) {
  SessionSide first = make_session_side();
  const std::weak_ptr<client::Client> first_client = first.client;
  // Leaves current as the holder of the first client, so that replacing the session lets the
  // client expire.
  current.emplace(std::exchange(first.client, nullptr), session::LoginToSave{}, runtime->executor());
  SessionSide second = make_session_side();
  bool old_alive_while_starting = false;
  start_session(current, notice, form, runtime->executor(), [&](client::ClientConfig config, asio::any_io_executor) {
    // Recorded inside the start function, the one moment at which the old session must still exist
    // beside the new client.
    old_alive_while_starting = !first_client.expired() && current.has_value();
    EXPECT_EQ(config.account, "hero");
    return std::expected<session::ClientHandle, client::ClientError>(second.client);
  });
  EXPECT_TRUE(old_alive_while_starting);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->client, second.client);
  EXPECT_EQ(current->login_to_save, (session::LoginToSave{"hero", " pw "}));
  // No wait is needed: no task was spawned on the old record that could still hold its client.
  EXPECT_TRUE(first_client.expired());
  EXPECT_FALSE(notice);
}

class QuitTask : public test::WithRuntime {
 protected:
  SessionSide side = make_session_side();
  // Atomic because the completion handler sets it on a runtime thread while the test reads it. It
  // says that the task ended, not how.
  std::atomic<bool> done{false};

  void start_quit() {
    asio::co_spawn(runtime->executor(), action::quit(side.client), [this](std::exception_ptr) { done = true; });
  }
};

TEST_F(QuitTask, SendsQuitAndWaitsForTheStop) {
  start_quit();
  auto command = next_command(side);
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->is<client::ClientCommand::Quit>());
  side.publish(client::ClientStatus::Connected{});
  // Gives the task time to end wrongly on Connected; a check straight after the publish could pass
  // before the task had seen the status.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(done);
  side.publish(client::ClientStatus::Stopped{});
  EXPECT_TRUE(wait_until([&] { return done.load(); }));
}

TEST_F(QuitTask, EndsAtOnceWhenAlreadyStopped) {
  side.stop();
  start_quit();
  EXPECT_TRUE(wait_until([&] { return done.load(); }));
}

// Moving the state into a block's local variable destroys it at the closing brace, which closes
// the watch without a Stopped status. The task must end then too, or quitting would hang.
TEST_F(QuitTask, EndsWhenTheStateWatchCloses) {
  start_quit();
  ASSERT_TRUE(next_command(side));
  { auto gone = std::move(side.state); }
  EXPECT_TRUE(wait_until([&] { return done.load(); }));
}

}  // namespace
}  // namespace ovrid_gui::app
