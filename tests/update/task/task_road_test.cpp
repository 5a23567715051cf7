// The update task's road in Download mode against the scripted game server: the whole download,
// a busy server, a build that goes away, an unanswered offer, a resume from the last checkpoint
// after the task was aborted, and the failures that end it.

#include <gtest/gtest.h>

#include <algorithm>

#include "update/task/task_fixture.hpp"
#include "update/files/state.hpp"

namespace ovrid_gui::update::testing {
namespace {

using task::UpdateMode;

// Bytes zstd cannot shrink, so the download is as long as the build.
Bytes noise(std::size_t size) {
  // A fixed seed gives the same bytes, and so the same download length, in every run. It must not
  // be zero: the shifts and xors below would keep zero at zero, and the output would shrink to
  // almost nothing.
  Bytes out(size);
  std::uint64_t x = 0x9e3779b97f4a7c15u;
  for (auto& byte : out) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    byte = static_cast<std::uint8_t>(x >> 24);
  }
  return out;
}

// The offsets a download without a break asks for: a size of 2,500 in parts of 1,000 gives 0, 1000
// and 2000. The part size must not be zero, or the loop would not end.
std::vector<std::uint32_t> offsets_of(const UpdateOffer& offer) {
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t at = 0; at < offer.size; at += offer.chunk_size) offsets.push_back(at);
  return offsets;
}

std::vector<std::string> texts_of(UpdateStatus& status) { return status.take_texts(); }

class DownloadRoad : public TaskRoad {
 protected:
  // Ready takes more than the flag: the record must name this build, the file beside the program
  // must hold the exact unpacked bytes, and the partial download must be gone.
  [[nodiscard]] bool installed(const Release& release) const {
    const auto state = files::load_state(folder());
    return state && state->ready && files::same_build(*state, release.offer) &&
           read(beside(".new")) == std::string(release.raw.begin(), release.raw.end()) &&
           !files::entry_exists(folder() / files::part_file_name);
  }
};

TEST_F(DownloadRoad, AnOfferIsDownloadedInPartsInstalledAndReportedReady) {
  const auto release = make_release(key, filler(20'000), {0, 2, 4}, 700);
  log_in({.builds = {served(release)}, .replies = {offer_of(0)}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());

  EXPECT_TRUE(installed(release));
  EXPECT_EQ(service->queries(), 1);
  // Comparing the whole list shows that no part was skipped, repeated or asked for out of order.
  EXPECT_EQ(service->part_offsets(), offsets_of(release.offer));
  EXPECT_EQ(texts_of(*status), (std::vector{download_text({0, 2, 4}, {0, 2, 3}), installed_text({0, 2, 4})}));
  EXPECT_TRUE(lock_free());

  // Whole percents, each once as it changes, then 100 again for the installation, then Ready.
  const auto phases = log.phases();
  // Stops the test before the index two from the end could wrap around.
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.back(), (PhaseRecord{UpdatePhase::Ready, 0, {0, 2, 4}}));
  EXPECT_EQ(phases[phases.size() - 2], (PhaseRecord{UpdatePhase::Downloading, 100, {0, 2, 4}}));
  std::uint8_t last = 0;
  // The last two records are left out because they were checked above. As the comparison starts
  // from 0 and is strict, a report of 0 percent would fail too.
  for (std::size_t i = 0; i + 2 < phases.size(); ++i) {
    EXPECT_EQ(phases[i].phase, UpdatePhase::Downloading);
    EXPECT_EQ(phases[i].version, (BuildVersion{0, 2, 4}));
    EXPECT_GT(phases[i].percent, last);
    last = phases[i].percent;
  }
  EXPECT_EQ(last, 100);
}

TEST_F(DownloadRoad, BusyDropsThePartsInFlightWaitsAndGoesOnFromTheLastWrittenByte) {
  const auto release = make_release(key, filler(6'000), {0, 2, 4}, 700);
  // The first request for offset 700 is answered as busy for 300 ms, later ones normally.
  log_in({.builds = {served(release)}, .replies = {offer_of(0)}, .busy_once = {{700, 300}}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());

  EXPECT_TRUE(installed(release));
  const auto offsets = service->part_offsets();
  // The next check reads five offsets, so fewer must end the test here.
  ASSERT_GE(offsets.size(), 5u);
  // 0 and 700 went out; 1400 followed the first part; 700 was busy, so both start again at 700.
  EXPECT_EQ(std::vector(offsets.begin(), offsets.begin() + 5), (std::vector<std::uint32_t>{0, 700, 1400, 700, 1400}));
  std::vector<std::chrono::steady_clock::time_point> asked_at_700;
  for (const auto& received : server->received()) {
    const auto& plain = received.frame.plain;
    // Bytes 8 and 9 hold the offset's low half, high byte first: 0x02BC is 2 * 256 + 188 = 700.
    // The length is tested first so that short frames are not read past their end.
    if (plain.size() >= 10 && plain[0] == 0xFA && plain[1] == 0x02 && plain[8] == 0x02 && plain[9] == 0xBC) {
      asked_at_700.push_back(received.at);
    }
  }
  ASSERT_EQ(asked_at_700.size(), 2u);
  // The server stamps frames by the stepped clock, so these are 300 ms of test time, at 1 ms per
  // look, and a slow machine does not change them.
  EXPECT_GE(asked_at_700[1] - asked_at_700[0], 300ms) << "nothing is asked while the server is busy";
}

TEST_F(DownloadRoad, ABuildThatGoesAwayMidDownloadMakesTheTaskAskAgainAtOnce) {
  const auto gone = make_release(key, filler(6'000, 1), {0, 2, 4}, 700);
  auto newer = make_release(key, filler(5'000, 2), {0, 2, 5}, 700);
  newer.offer.id = 0x11223344;
  key.sign(newer.offer);
  t::ServedBuild first = served(gone);
  // Three parts of 700 bytes, so the build disappears after the download has begun.
  first.gone_after = 2100;
  // The first query is answered with build 0 and the second with build 1, so the newer build can
  // be reached only by asking again.
  log_in({.builds = {first, served(newer)}, .replies = {offer_of(0), offer_of(1)}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());

  EXPECT_EQ(service->queries(), 2);
  EXPECT_TRUE(installed(newer));
  EXPECT_EQ(log.phases().back(), (PhaseRecord{UpdatePhase::Ready, 0, {0, 2, 5}}));
  // The new build is a new record: its download starts at byte 0.
  EXPECT_EQ(std::ranges::count(service->part_offsets(), 0u), 2);
}

TEST_F(DownloadRoad, AnOfferRequestWithoutAnswerEndsTheTaskQuietly) {
  log_in({.replies = {{t::QueryReply::Kind::Silent}}});
  auto timing = shrunk_timing();
  // At 1 ms per look this runs out after about 200 looks instead of 3,000.
  timing.answer_limit = 200ms;
  start_task(UpdateMode::Download, timing);
  ASSERT_TRUE(wait_task());
  // A request that times out is not repeated, unlike one that is answered with an error.
  EXPECT_EQ(service->queries(), 1);
  EXPECT_TRUE(log.phases().empty());
  EXPECT_TRUE(texts_of(*status).empty());
}

TEST_F(DownloadRoad, AnAbortedTaskFreesTheLockAndTheNextLoginResumesAtTheLastCheckpoint) {
  // Parts of 60,000 bytes: the first checkpoint comes after 18 of them, at 1,080,000 bytes.
  constexpr std::uint32_t checkpointed = 1'080'000;
  // The part at index 20, which lies past the first checkpoint and well before a second one at
  // 2,160,000. Progress beyond 1,080,000 is therefore not yet recorded when the task stops.
  constexpr std::uint32_t stalled = 1'200'000;
  const auto release = make_release(key, noise(1'400'000), {0, 2, 4}, 60'000);
  // If the download were shorter, the stalled offset would not be asked for and the wait below
  // could not succeed.
  ASSERT_GT(release.offer.size, stalled);
  log_in({.builds = {served(release)}, .replies = {offer_of(0)}, .silent_from = stalled});
  start_task(UpdateMode::Download);
  // The clock stands still here, so the silent server cannot cause a time-out and the task is
  // still waiting for its answer when it is aborted.
  ASSERT_TRUE(wait_until([&] { return std::ranges::count(service->part_offsets(), stalled) == 1; }));
  // Returns once the task has unwound, so the lock and the saved state are looked at only after it
  // has let go of them.
  ASSERT_TRUE(abort_task());
  EXPECT_TRUE(lock_free());
  const auto state = files::load_state(folder());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->done, checkpointed);

  log_in({.builds = {served(release)}, .replies = {offer_of(0)}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());
  ASSERT_FALSE(service->part_offsets().empty());
  // Each login gets a new service, so the first offset in its list is where the second login
  // resumed.
  EXPECT_EQ(service->part_offsets().front(), checkpointed);
  EXPECT_TRUE(installed(release));
}

TEST_F(DownloadRoad, AnInstallationThatFailsTwiceLeavesNothingBehindAndSaysSo) {
  auto release = make_release(key, filler(3'000), {0, 2, 4}, 700);
  release.offer.raw_sha256[0] ^= 1;  // signed, but not what the download decompresses to
  key.sign(release.offer);
  log_in({.builds = {served(release)}, .replies = {offer_of(0)}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());

  auto twice = offsets_of(release.offer);
  twice.insert(twice.end(), twice.begin(), twice.end());
  EXPECT_EQ(service->part_offsets(), twice) << "the second attempt starts again at byte 0";
  EXPECT_EQ(log.phases().back(), PhaseRecord{});
  // The download is announced once although it runs twice, and the failure is told only after the
  // second attempt.
  EXPECT_EQ(texts_of(*status), (std::vector{download_text({0, 2, 4}, {0, 2, 3}), std::string(failure_text)}));
  // Neither a state record nor a partial download stays behind for a later login to resume from.
  EXPECT_EQ(entries(folder()), std::vector<std::string>{"lock"});
  EXPECT_FALSE(files::entry_exists(beside(".new")));
}

TEST_F(DownloadRoad, APartOfAnotherLengthThanExpectedIsAFailure) {
  // The offer says 2,500 bytes; the server has 3,000, so its last part is 1,000 bytes, not 500.
  auto release = make_release(key, filler(3'000), {0, 2, 4}, 1000);
  t::ServedBuild build = served(release);
  // These bytes are served as they are and need not unpack, because the task fails before it gets
  // to installing.
  build.download = filler(3'000, 9);
  build.offer.size = 2500;
  log_in({.builds = {build}, .replies = {offer_of(0)}});
  start_task(UpdateMode::Download);
  ASSERT_TRUE(wait_task());

  // No offset comes twice: a part of the wrong length ends the task at once, whereas a failed
  // installation starts the download over.
  EXPECT_EQ(service->part_offsets(), (std::vector<std::uint32_t>{0, 1000, 2000}));
  // 1,000 of 2,500 bytes are 40 percent and 2,000 are 80. The third part is refused before it
  // counts, so the phase goes straight back to the empty record.
  EXPECT_EQ(log.phases(), (std::vector<PhaseRecord>{{UpdatePhase::Downloading, 40, {0, 2, 4}},
                                                    {UpdatePhase::Downloading, 80, {0, 2, 4}},
                                                    {}}));
  EXPECT_EQ(texts_of(*status).back(), failure_text);
  EXPECT_TRUE(lock_free());
}

}  // namespace
}  // namespace ovrid_gui::update::testing
