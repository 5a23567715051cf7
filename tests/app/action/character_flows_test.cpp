// The character-list flows end to end: the select screen's rules, the tasks and their outcomes
// against a real client talking to the scripted game server over loopback TCP.

#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/use_future.hpp>

#include <chrono>
#include <future>
#include <memory>

#include "app/character_outcomes.hpp"
#include "world/stay_replies.hpp"
#include "app/action/character_tasks.hpp"
#include "kit/wait_until.hpp"
#include "kit/real_clock_timings.hpp"
#include "ovrid_client/client/test_start.hpp"
#include "scripted_server.hpp"
#include "select/select_rules.hpp"

namespace ovrid_gui::app {

using namespace vocab;

namespace {

using namespace std::chrono_literals;
using namespace ovrid_client::test::script;
namespace client = ovrid_client::client;
using ovrid_client::test::ScriptedServer;

using ovrid_gui::test::hang_limit;
using ovrid_gui::test::wait_until;

// A client with its own io thread and its durations scaled down a hundredfold.
class LiveClient {
 public:
  // The work guard keeps io_.run() from returning while nothing is queued yet. The client is
  // started in the body, when all members exist; if the start fails, handle_ stays empty and the
  // test is marked as failed.
  explicit LiveClient(std::uint16_t port) : work_{asio::make_work_guard(io_)}, thread_{[this] { io_.run(); }} {
    client::ClientConfig config;
    config.server_addr = "127.0.0.1:" + std::to_string(port);
    config.account = "account1";
    config.password = client::Password{"secret99"};
    config.data_path = "no-such-data-folder";
    auto started = client::start_client_tuned(std::move(config), io_.get_executor(),
                                              client::EngineTuning{.timings = test::real_clock_timings(), .seed = 7});
    EXPECT_TRUE(started.has_value());
    if (started) handle_ = *started;
  }
  // Lets go of the client first, then of the guard, and stops the context so that run returns even
  // with work pending, such as a read on the socket. The join comes last: destroying a thread that
  // is still joinable would end the process.
  ~LiveClient() {
    handle_.reset();
    work_.reset();
    io_.stop();
    thread_.join();
  }

  [[nodiscard]] const action::ClientHandle& handle() const { return handle_; }

  // Runs the task on the io thread and blocks the calling test thread until its result is there.
  // It must not be called from the io thread, which would then wait for itself. An exception from
  // the task is thrown again by get.
  template <class T>
  T run(asio::awaitable<T> task) {
    auto future = asio::co_spawn(io_, std::move(task), asio::use_future);
    EXPECT_EQ(future.wait_for(hang_limit), std::future_status::ready);
    return future.get();
  }

  // The character list once it satisfies `wanted`.
  std::vector<select::CharacterEntry> wait_list(const std::function<bool(const std::vector<select::CharacterEntry>&)>& wanted) {
    std::vector<select::CharacterEntry> characters;
    const bool came = wait_until([&] {
      const auto snapshot = handle_->build_snapshot();
      const auto* listed = snapshot->status.get_if<client::ClientStatus::CharacterList>();
      // The list is copied from the very snapshot that passed the check, so the caller never gets
      // a later one. After a timeout the result is empty and the test has a failure.
      if (listed && wanted(listed->characters)) characters = listed->characters;
      return listed && wanted(listed->characters);
    });
    if (!came) ADD_FAILURE() << "the character list did not come";
    return characters;
  }
  bool wait_in_world() {
    return wait_until([&] { return handle_->build_snapshot()->status.is<client::ClientStatus::InWorld>(); });
  }

 private:
  // Members are built in this order, and the order matters: the guard needs the context, and the
  // thread must start after the guard, or run could find no work and return at once.
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
  action::ClientHandle handle_;
};

// The steps shared by the tests here, from the accepted connection to the first character list.
// The list given is what the select screen starts from.
std::vector<Step> logged_in_with(std::initializer_list<CharacterSpec> characters) {
  return {accept(), send(greeting()), expect(login()),
          send(login_result(1)), expect(character_list_request()),
          send(character_list(characters))};
}

// Appends a test's own steps to the shared ones; the script is played from front to back, so the
// login stays first.
std::vector<Step> then(std::vector<Step> steps, std::initializer_list<Step> more) {
  steps.insert(steps.end(), more);
  return steps;
}

// Matches a list with exactly these names in this order: {Alpha, Echo} fails while only Alpha is
// listed, and would fail for Echo before Alpha. The names are captured by value because the check
// runs after the argument is gone.
auto has_names(std::vector<std::string> names) {
  return [names](const std::vector<select::CharacterEntry>& list) {
    if (list.size() != names.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (list[i].name != names[i]) return false;
    }
    return true;
  };
}

// Types a name into a fresh create window and submits it as the window's button would.
std::optional<action::CreateCharacter> submit_name(select::SelectScreen& screen,
                                                   const std::vector<select::CharacterEntry>& list, std::string name,
                                                   std::uint8_t class_index) {
  // Opening the window first puts a CreateWindow into the variant; std::get would throw if it held
  // another alternative.
  select::open_create_window(screen);
  auto& window = std::get<select::CreateWindow>(screen.window);
  window.input = std::move(name);
  window.class_index = class_index;
  return select::submit_create(window, select::shown_cards(list));
}

// Follows one character through its whole path: created, listed, entered and back on the list. The
// same screen state is carried through creating and entering, so the name chosen by the first
// outcome is the one that enters the world.
TEST(CharacterFlows, CreateTheCharacterSeeItListedEnterTheWorldAndComeBack) {
  namespace t = ovrid_client::test::script;
  ScriptedServer server;
  server.script(then(logged_in_with({{"Alpha", 230, 0x00}}),
                     {expect(t::create_character("Echo", 2)), send(t::character_created({"Echo", 1, 0x40}, 1)),
                      expect(t::enter_world("Echo")), send(t::world_entry({.map = 0, .x = 130, .y = 130})),
                      expect(t::leave_to_character_list()), send(t::character_list_return()),
                      expect(t::character_list_request()),
                      send(t::character_list({{"Alpha", 230, 0x00}, {"Echo", 1, 0x40}})), stand_still(5s)}));
  LiveClient live(server.port());
  select::SelectScreen screen;
  std::optional<std::string> entering;

  auto list = live.wait_list(has_names({"Alpha"}));
  // The name is typed with a space on either side, while the script expects plain Echo, so the
  // spaces have to be gone before the request reaches the server.
  const auto request = submit_name(screen, list, " Echo ", 2);
  ASSERT_TRUE(request);
  route_outcome(live.run(action::create_character(live.handle(), *request)), screen);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(screen.window));
  EXPECT_EQ(screen.chosen_name, "Echo");
  // The script sends no new list between creating and entering, so Echo's card has to come from
  // the answer to the creation alone, with the class byte 0x40 given there.
  list = live.wait_list(has_names({"Alpha", "Echo"}));
  EXPECT_EQ(select::shown_cards(list)[1].class_byte, 0x40);

  const action::EnterWorld enter{*screen.chosen_name};
  // Marks the entry as begun before the task runs, as its outcome is routed with both the screen
  // and entering.
  begin_enter(screen, entering, enter);
  route_outcome(live.run(action::enter_world(live.handle(), enter)), screen, entering);
  EXPECT_EQ(screen.notice, std::nullopt);
  EXPECT_TRUE(live.wait_in_world());

  EXPECT_EQ(world::leave_failure_line(live.run(action::leave_to_character_list(live.handle()))), std::nullopt);
  // wait_list accepts only a snapshot whose status is the character list, so this also shows that
  // the client has left the world.
  live.wait_list(has_names({"Alpha", "Echo"}));
}

// The script answers Taken with code 0 and Odd with code 2. The cases below have to keep that
// order, since the server expects the requests one after the other.
TEST(CharacterFlows, CreateRefusalsShowInTheWindow) {
  namespace t = ovrid_client::test::script;
  ScriptedServer server;
  server.script(then(logged_in_with({{"Alpha", 10, 0x00}}),
                     {expect(t::create_character("Taken", 1)), send(t::character_create_failed(0)),
                      expect(t::create_character("Odd", 1)), send(t::character_create_failed(2)), stand_still(5s)}));
  LiveClient live(server.port());
  select::SelectScreen screen;
  const auto list = live.wait_list(has_names({"Alpha"}));

  struct Case {
    std::string name;
    std::string text;
  };
  for (const Case& c : {Case{"Taken", "这个名字已经有人用了"}, Case{"Odd", "服务器拒绝了创建"}}) {
    // Opens a fresh window in each round, so the error of the first case cannot pass for that of
    // the second.
    const auto request = submit_name(screen, list, c.name, 1);
    ASSERT_TRUE(request);
    route_outcome(live.run(action::create_character(live.handle(), *request)), screen);
    const auto& window = std::get<select::CreateWindow>(screen.window);
    // A refusal leaves the window open and no longer busy, with the reason in it.
    EXPECT_FALSE(window.busy);
    EXPECT_EQ(window.error, c.text);
  }
}

// Checks two limits on a full list. The script holds no step for a creation, so that refusal has
// to come from the client. The two deletions of A2 are answered first with 0, a refusal, and then
// with 1.
TEST(CharacterFlows, FiveCharactersLeaveNoSlotAndDeletingNeedsTheServersYes) {
  namespace t = ovrid_client::test::script;
  ScriptedServer server;
  server.script(then(logged_in_with({{"A1", 1, 0}, {"A2", 1, 0}, {"A3", 1, 0}, {"A4", 1, 0}, {"A5", 1, 0}}),
                     {expect(t::delete_character("A2")), send(t::character_deleted(0)),
                      expect(t::delete_character("A2")), send(t::character_deleted(1)), stand_still(5s)}));
  LiveClient live(server.port());
  select::SelectScreen screen;
  auto list = live.wait_list(has_names({"A1", "A2", "A3", "A4", "A5"}));

  // The create button is off with five cards; a request that gets through anyway is refused by
  // the client without reaching the server.
  const auto request = submit_name(screen, list, "A6", 0);
  ASSERT_TRUE(request);
  route_outcome(live.run(action::create_character(live.handle(), *request)), screen);
  EXPECT_EQ(std::get<select::CreateWindow>(screen.window).error, "角色已满（最多 5 个）");

  screen.chosen_name = "A2";
  // The values follow the script's two answers: the first round is refused, the second deletes.
  for (const bool deleted : {false, true}) {
    select::open_delete_window(screen, "A2");
    auto& window = std::get<select::DeleteWindow>(screen.window);
    const auto cards = select::shown_cards(list);
    // The test types nothing here; the card is looked up by the input that open_delete_window left
    // in the window.
    const auto remove = select::submit_delete(window, select::find_card(cards, window.input));
    ASSERT_TRUE(remove);
    route_outcome(live.run(action::delete_character(live.handle(), *remove)), screen);
    // A yes closes the window and drops the chosen name, which was A2 and would otherwise point to
    // a character that is gone. A refusal keeps the window with its error, and the next round
    // opens it anew.
    if (deleted) {
      EXPECT_TRUE(std::holds_alternative<std::monostate>(screen.window));
      EXPECT_EQ(screen.chosen_name, std::nullopt);
    } else {
      EXPECT_EQ(std::get<select::DeleteWindow>(screen.window).error, "服务器拒绝了删除");
    }
  }
  // No list is sent after the deletion, so the client has to take A2 out of its own list on the
  // server's answer.
  live.wait_list(has_names({"A1", "A3", "A4", "A5"}));
}

}  // namespace
}  // namespace ovrid_gui::app
