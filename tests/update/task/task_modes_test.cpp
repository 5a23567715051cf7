// What the update task does with an answer in each mode: an announcement once per version, the
// website notices, offers it does not take, a build that is ready already, another copy holding
// the lock, and the budget of retries.

#include <gtest/gtest.h>

#include "client_harness.hpp"
#include "update/task/task_fixture.hpp"
#include "update/install.hpp"
#include "update/limits.hpp"

namespace ovrid_gui::update::testing {
namespace {

using task::UpdateMode;
using Kind = t::QueryReply::Kind;

// Kept equal to the version the website notice below spells out as 0.2.3. An offer of this version
// is not newer, which two of the tables rely on.
constexpr BuildVersion running{0, 2, 3};

class TaskModes : public TaskRoad {
 protected:
  // One login whose task plays to its end.
  void run_login(t::UpdatePlan plan, UpdateMode mode) {
    // The login comes first because it sets the handle that the task is started with, and because
    // it ends a task still running from the login before.
    log_in(std::move(plan));
    start_task(mode);
    ASSERT_TRUE(wait_task());
  }
};

TEST_F(TaskModes, AskAnnouncesAnOfferOncePerVersionEvenOverSeveralLogins) {
  const auto first = make_release(key, filler(2'000), {0, 2, 4});
  const auto second = make_release(key, filler(2'000), {0, 2, 5});
  // The first release is served twice in a row, so the second login meets a version that has been
  // announced already. The status is the fixture's and outlives the logins, which lets it remember
  // that.
  for (const Release* release : {&first, &first, &second}) {
    run_login({.builds = {served(*release)}, .replies = {offer_of(0)}}, UpdateMode::Ask);
    EXPECT_EQ(status->phase(), (PhaseRecord{UpdatePhase::Offered, 0, release->offer.version}));
    EXPECT_TRUE(service->part_offsets().empty());
  }
  // The texts are taken only after the last login, so a repeated notice would show up here as a
  // third entry.
  EXPECT_EQ(status->take_texts(), (std::vector{offer_text({0, 2, 4}, running), offer_text({0, 2, 5}, running)}));
}

TEST_F(TaskModes, NewerVersionsThatOnlyTheWebsiteHasAreAnnouncedOthersAreNot) {
  const auto release = make_release(key, filler(2'000), {0, 2, 4});
  struct Case {
    const char* what;
    UpdateMode mode;
    t::QueryReply reply;
    std::optional<BuildVersion> announced;
  };
  // The version alone does not decide: 0.9.9 is newer than the running 0.2.3, yet a NoBuild reply
  // announces nothing, while a WebsiteOnly reply does so for 0.3.0 but not for 0.2.3.
  const Case cases[] = {
      {"an offer to a build that cannot install", UpdateMode::NoticeOnly, offer_of(0), BuildVersion{0, 2, 4}},
      {"a newer version without a build", UpdateMode::Download, {Kind::WebsiteOnly, {0, 3, 0}}, BuildVersion{0, 3, 0}},
      {"the running version without a build", UpdateMode::Download, {Kind::WebsiteOnly, running}, std::nullopt},
      {"no build", UpdateMode::Download, {Kind::NoBuild, {0, 9, 9}}, std::nullopt},
      {"nothing new", UpdateMode::Ask, {Kind::NothingNew}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one status, so each starts it from an empty state instead of what the row
    // before left.
    status->set_state({});
    run_login({.builds = {served(release)}, .replies = {c.reply}}, c.mode);
    EXPECT_EQ(service->queries(), 1);
    EXPECT_TRUE(service->part_offsets().empty());
    if (c.announced) {
      EXPECT_EQ(status->phase(), (PhaseRecord{UpdatePhase::WebsiteOnly, 0, *c.announced}));
      EXPECT_EQ(status->take_texts(),
                std::vector{"发现新版本 " + version_text(*c.announced) + "（当前 0.2.3），请到官网下载"});
    } else {
      EXPECT_EQ(status->phase(), PhaseRecord{});
      EXPECT_TRUE(status->take_texts().empty());
    }
  }
}

TEST_F(TaskModes, OffersThatAreNotTakenAreDroppedWithoutAWord) {
  struct Case {
    const char* what;
    void (*change)(UpdateOffer&);
    bool sign_again;
  };
  // An offer signed again is refused for the changed field and not for a stale signature. The row
  // that flips a signature bit must stay false, since signing would undo the change. Both size
  // limits are exceeded by a single byte, the smallest excess that has to be refused.
  const Case cases[] = {
      {"the running version", [](UpdateOffer& o) { o.version = running; }, true},
      {"a signature by no release key", [](UpdateOffer& o) { o.sig[5] ^= 1; }, false},
      {"a download over 64 MiB", [](UpdateOffer& o) { o.size = largest_download + 1; }, false},
      {"a build over 128 MiB", [](UpdateOffer& o) { o.raw_size = largest_build + 1; }, true},
      {"parts of no bytes", [](UpdateOffer& o) { o.chunk_size = 0; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto release = make_release(key, filler(2'000), {0, 2, 4});
    c.change(release.offer);
    if (c.sign_again) key.sign(release.offer);
    run_login({.builds = {served(release)}, .replies = {offer_of(0)}}, UpdateMode::Download);
    EXPECT_EQ(service->queries(), 1);
    EXPECT_TRUE(service->part_offsets().empty());
    // The log has listened since the fixture was built, so it also catches a phase that was set
    // and then taken back, which a look at the current phase would miss.
    EXPECT_TRUE(log.phases().empty());
    EXPECT_TRUE(status->take_texts().empty());
  }
}

TEST_F(TaskModes, ABuildReadyAlreadyIsReportedReadyWithoutANotice) {
  const auto release = make_release(key, filler(2'000), {0, 2, 4});
  (void)download(release);
  // The download has to come first, as it leaves the state that is loaded and dereferenced here.
  // With the build ready before the login, even Ask mode has nothing to ask.
  ASSERT_TRUE(install_download(folder(), *files::load_state(folder()), host));
  run_login({.builds = {served(release)}, .replies = {offer_of(0)}}, UpdateMode::Ask);
  EXPECT_EQ(status->phase(), (PhaseRecord{UpdatePhase::Ready, 0, {0, 2, 4}}));
  EXPECT_TRUE(status->take_texts().empty());
}

TEST_F(TaskModes, WhileAnotherCopyHoldsTheLockTheTaskWaitsForItsBuildToBeReady) {
  const auto release = make_release(key, filler(2'000), {0, 2, 4});
  // Held until the test ends, so the task cannot get the lock and can finish only by noticing the
  // other copy's build.
  auto other_copy = files::lock(folder());
  ASSERT_TRUE(other_copy && std::holds_alternative<files::Locked>(*other_copy));
  log_in({.builds = {served(release)}, .replies = {offer_of(0)}});
  start_task(UpdateMode::Download);
  // This wait leaves the task's clock alone, so no time-out can pass before the query arrives.
  // Later wait_task moves the clock 1 ms per look, and a 20 ms lock poll falls due after about 20
  // looks.
  ASSERT_TRUE(wait_until([&] { return service->queries() == 1; }));

  (void)download(release);
  ASSERT_TRUE(install_download(folder(), *files::load_state(folder()), host));
  ASSERT_TRUE(wait_task());
  EXPECT_EQ(status->phase(), (PhaseRecord{UpdatePhase::Ready, 0, {0, 2, 4}}));
  EXPECT_TRUE(service->part_offsets().empty());
  EXPECT_TRUE(status->take_texts().empty()) << "this copy downloaded nothing";
}

TEST_F(TaskModes, AFailedOfferRequestIsRetriedTwentyTimesThenTheTaskEnds) {
  namespace client = ovrid_client::client;
  // No server takes part: the test holds the other end of the client, publishes the character list
  // itself and answers the commands.
  auto side = t::make_session_side();
  side.publish(client::ClientStatus::CharacterList{});
  handle = side.client;
  start_task(UpdateMode::Download);
  int asks = 0;
  // The answers are given inside the condition, so one loop both serves the requests and moves the
  // clock through the pauses between them.
  ASSERT_TRUE(step_until([&] {
    while (auto command = side.take_command()) {
      if (auto* ask = command->get_if<client::ClientCommand::AskUpdate>()) {
        ++asks;
        // The count is raised first, so requests 1, 3, 5 and so on fail as not connected and the
        // even ones as busy. Both kinds draw on the same budget.
        const auto error = asks % 2 ? client::UpdateServiceError{client::UpdateServiceError::NotConnected}
                                    : client::UpdateServiceError::busy(1ms);
        ask->reply.send(std::unexpected(error));
      }
    }
    return task_finished();
  }));
  // The first request and its 20 retries.
  EXPECT_EQ(asks, 21);
  EXPECT_TRUE(status->take_texts().empty());
}

}  // namespace
}  // namespace ovrid_gui::update::testing
