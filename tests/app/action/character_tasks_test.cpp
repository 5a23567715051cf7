// The character-list tasks against a client whose session side the test plays, and what their
// outcomes do to the select screen.

#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include <functional>
#include <optional>
#include <string>

#include "app/character_outcomes.hpp"
#include "world/stay_replies.hpp"
#include "app/action/character_tasks.hpp"
#include "client_harness.hpp"

namespace ovrid_gui::app {

using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using ovrid_client::proto::msg::CharacterEntry;

// Starts `task`, lets it queue its command, runs `session` (the session's side), then runs the
// task to its end.
template <class T>
T run_task(asio::awaitable<T> task, const std::function<void()>& session = [] {}) {
  // The context is local to one call, so nothing queued for one task can leak into the next.
  // Declaring it before the result also means the result is destroyed first, after the last
  // handler has run.
  asio::io_context io;
  std::optional<T> result;
  // asio passes a default-constructed value along with a failure, so the exception is checked
  // first. Rethrowing it here lets it leave through poll or run_for into the test body.
  asio::co_spawn(io, std::move(task), [&](std::exception_ptr failure, T value) {
    if (failure) std::rethrow_exception(failure);
    result.emplace(std::move(value));
  });
  // poll runs what is ready without blocking, which carries the task to its first wait. Its
  // command must be queued by then, because the session looks for it on the next line.
  io.poll();
  session();
  // A context that ran out of work during poll counts as stopped, and run_for on it would return
  // at once. restart clears that mark.
  io.restart();
  // Ten seconds is only the upper limit. run_for returns as soon as no work is left, so a task
  // that finishes does not slow the test.
  io.run_for(std::chrono::seconds(10));
  EXPECT_TRUE(result) << "the task did not finish";
  // The expectation above does not end the test, so an unfinished task still needs some value to
  // return. T must therefore be default-constructible.
  return result ? std::move(*result) : T{};
}

// gtest builds a new fixture for each test, but within one test the screen and the entering name
// carry over from task to task. Several tests rely on that to check a second outcome against what
// the first left behind.
class CharacterTasks : public ::testing::Test {
 protected:
  // The next command must be of type C; `answer` replies to it.
  template <class C>
  std::function<void()> answer(std::function<void(C&)> reply) {
    // The returned function takes the command only when run_task calls it, after the task has
    // queued it. A failed ASSERT leaves just this lambda, so the reply goes unsent and the test
    // body goes on.
    return [this, reply] {
      auto command = side_.take_command();
      ASSERT_TRUE(command);
      auto* wanted = command->get_if<C>();
      ASSERT_NE(wanted, nullptr);
      reply(*wanted);
    };
  }

  ovrid_client::test::SessionSide side_ = ovrid_client::test::make_session_side();
  select::SelectScreen screen_;
  // Holds the name from begin_enter until an outcome clears it. Only the enter outcomes are routed
  // with it; create and delete touch the screen alone.
  std::optional<std::string> entering_;
};

TEST_F(CharacterTasks, AFailedEnterClearsTheEnteringNameAndBecomesTheNotice) {
  begin_enter(screen_, entering_, {"Hero"});
  EXPECT_EQ(entering_, "Hero");
  const auto done = run_task(action::enter_world(side_.client, {"Hero"}),
                             answer<client::ClientCommand::EnterWorld>([](client::ClientCommand::EnterWorld& enter) {
                               EXPECT_EQ(enter.name, "Hero");
                               enter.reply.send(std::unexpected(client::EnterError{client::EnterError::NoSuchCharacter}));
                             }));
  route_outcome(done, screen_, entering_);
  EXPECT_EQ(entering_, std::nullopt);
  EXPECT_EQ(screen_.notice, "账号里没有这个角色");

  // The notice of the first failure is still set here, so the next expectation shows that starting
  // a new attempt removes it.
  begin_enter(screen_, entering_, {"Hero"});
  EXPECT_EQ(screen_.notice, std::nullopt);
  const auto entered = run_task(action::enter_world(side_.client, {"Hero"}),
                                answer<client::ClientCommand::EnterWorld>([](client::ClientCommand::EnterWorld& enter) { enter.reply.send({}); }));
  route_outcome(entered, screen_, entering_);
  EXPECT_EQ(entering_, "Hero") << "success waits for the in-world status";
}

TEST_F(CharacterTasks, ACreatedCharacterClosesTheWindowAndIsChosen) {
  select::open_create_window(screen_);
  // The class is given as 2 and arrives as 0x40, which is 2 shifted left by five bits (2 * 32 =
  // 64).
  const auto done = run_task(action::create_character(side_.client, {"Echo", 2}),
                             answer<client::ClientCommand::CreateCharacter>([](client::ClientCommand::CreateCharacter& create) {
                               EXPECT_EQ(create.name, "Echo");
                               EXPECT_EQ(create.class_byte, 0x40) << "the class family in the top bits";
                               CharacterEntry entry;
                               entry.name = "Echo";
                               entry.class_byte = 0x40;
                               create.reply.send(entry);
                             }));
  ASSERT_TRUE(done.result);
  route_outcome(done, screen_);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  EXPECT_EQ(screen_.chosen_name, "Echo");
}

TEST_F(CharacterTasks, CreateRefusalsReachTheOpenCreateWindowOnly) {
  struct Case {
    client::CreateCharacterError error;
    std::string text;
  };
  // The two refusals differ in where their text comes from: one made with refused() carries its
  // own words, which are shown unchanged, while the bare Refused gets a fixed line.
  const std::vector<Case> cases{
      {client::CreateCharacterError::NameTaken, "这个名字已经有人用了"},
      {client::CreateCharacterError::SlotsFull, "角色已满（最多 5 个）"},
      {client::CreateCharacterError::refused("名字不合规"), "名字不合规"},
      {client::CreateCharacterError::Refused, "服务器拒绝了创建"},
      {client::CreateCharacterError::NoAnswer, "服务器没有回应"},
  };
  for (const Case& c : cases) {
    // Each pass opens the window anew and puts it in the state of a request in flight: a typed
    // name and the busy mark. Otherwise the error of the previous case would still be there.
    select::open_create_window(screen_);
    auto& window = std::get<select::CreateWindow>(screen_.window);
    window.input = "Echo";
    window.busy = true;
    const auto done = run_task(action::create_character(side_.client, {"Echo", 1}),
                               answer<client::ClientCommand::CreateCharacter>([&](client::ClientCommand::CreateCharacter& create) { create.reply.send(std::unexpected(c.error)); }));
    route_outcome(done, screen_);
    // The window is fetched again after routing. std::get throws if the variant now holds
    // something else, so this also checks that a refusal keeps the window open.
    const auto& after = std::get<select::CreateWindow>(screen_.window);
    EXPECT_FALSE(after.busy);
    EXPECT_EQ(after.error, c.text);
    EXPECT_EQ(after.input, "Echo") << "the typed name stays";
  }
  // A late failure after the window was closed changes nothing.
  screen_.window = std::monostate{};
  screen_.chosen_name = "Bravo";
  // The outcome is built by hand, since only the routing matters here and no command needs
  // answering.
  route_outcome(outcome::CreateCharacter{std::unexpected(client::CreateCharacterError::NameTaken)}, screen_);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  EXPECT_EQ(screen_.chosen_name, "Bravo");
  select::open_delete_window(screen_, "Bravo");
  route_outcome(outcome::CreateCharacter{std::unexpected(client::CreateCharacterError::NameTaken)}, screen_);
  EXPECT_EQ(std::get<select::DeleteWindow>(screen_.window).error, std::nullopt) << "not the other window either";
}

TEST_F(CharacterTasks, ABadNameIsRefusedByTheHandleWithoutACommand) {
  // No session function is passed: the task has to finish by itself, and the error comes back
  // without a reply from the session.
  const auto done = run_task(action::create_character(side_.client, {"12345", 1}));
  ASSERT_FALSE(done.result);
  EXPECT_EQ(done.result.error(), client::CreateCharacterError::BadName);
  EXPECT_FALSE(side_.take_command());
}

TEST_F(CharacterTasks, DeleteRefusalsKeepTheWindowAndSuccessForgetsTheChoice) {
  screen_.chosen_name = "Delta";
  select::open_delete_window(screen_, "Delta");
  // Set by hand as if a request were in flight, so that the check after the refusal proves the
  // mark was cleared.
  std::get<select::DeleteWindow>(screen_.window).busy = true;
  const auto refused = run_task(action::delete_character(side_.client, {"Delta"}),
                                answer<client::ClientCommand::DeleteCharacter>([](client::ClientCommand::DeleteCharacter& remove) {
                                  EXPECT_EQ(remove.name, "Delta");
                                  remove.reply.send(std::unexpected(client::DeleteCharacterError::refused("战盟成员")));
                                }));
  route_outcome(refused, screen_);
  EXPECT_EQ(std::get<select::DeleteWindow>(screen_.window).error, "战盟成员");
  EXPECT_FALSE(std::get<select::DeleteWindow>(screen_.window).busy);

  // The refused window is still open, so this is a second attempt from the same window. Success
  // must both close it and drop the chosen name, which is the deleted one.
  const auto deleted = run_task(action::delete_character(side_.client, {"Delta"}),
                                answer<client::ClientCommand::DeleteCharacter>([](client::ClientCommand::DeleteCharacter& remove) { remove.reply.send({}); }));
  route_outcome(deleted, screen_);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window));
  EXPECT_EQ(screen_.chosen_name, std::nullopt);

  route_outcome(outcome::DeleteCharacter{std::unexpected(client::DeleteCharacterError{client::DeleteCharacterError::NoAnswer})},
                screen_);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen_.window)) << "a late failure changes nothing";
}

TEST_F(CharacterTasks, LeavingAndAStoppedClient) {
  const auto refused = run_task(action::leave_to_character_list(side_.client),
                                answer<client::ClientCommand::LeaveToCharacterList>([](client::ClientCommand::LeaveToCharacterList& leave) {
                                  leave.reply.send(std::unexpected(client::StateError{client::StateError::NotInWorld}));
                                }));
  EXPECT_EQ(world::leave_failure_line(refused), "不在游戏中，无法返回角色选择");
  // Stopping comes after the one task that needs an answer. The three tasks below run with no
  // session function and must end on their own.
  side_.stop();
  const auto stopped = run_task(action::enter_world(side_.client, {"Hero"}));
  route_outcome(stopped, screen_, entering_);
  EXPECT_EQ(screen_.notice, "连接已断开");
  // A stopped client is worded differently by the two paths: the notice for a failed enter and the
  // line for a failed leave are separate texts.
  EXPECT_EQ(world::leave_failure_line(run_task(action::leave_to_character_list(side_.client))), "连接已停止");
  // This name and class pass the handle in an earlier test's loop, so the error can be put down to
  // the stop and not to a bad name.
  const auto created = run_task(action::create_character(side_.client, {"Echo", 1}));
  ASSERT_FALSE(created.result);
  EXPECT_EQ(created.result.error(), client::CreateCharacterError::ClientStopped);
}

}  // namespace
}  // namespace ovrid_gui::app
