/*
 * Drives a download through a crash, a shortened part file, a changed offer and damaged or missing
 * bytes, and takes the folder's lock. prepare_download opens the part file and gives the position
 * to go on from; bytes then go in through write_part, and count for a later run once checkpoint
 * has put them in the record. The tests mostly judge by what a fresh prepare_download, load_state
 * or hash_part finds on disk.
 */
#include "update/files/download.hpp"

#include <gtest/gtest.h>

#include "update/release_fixture.hpp"
#include "update/files/lock.hpp"

namespace ovrid_gui::update::files {
namespace {

using testing::ProgramFolder;

class DownloadFiles : public ProgramFolder {
 protected:
  [[nodiscard]] std::uint64_t part_length() const { return std::filesystem::file_size(folder() / "download.part"); }

  const testing::Release release = testing::make_release(key, testing::filler(20'000));
};

TEST_F(DownloadFiles, ACrashBetweenCheckpointsLosesOnlyWhatWasNotCheckpointed) {
  const std::span all(release.download);
  // Three pieces of 1000 bytes are written before the crash and the rest after it, so the
  // compressed stream must be longer than 3000 bytes.
  ASSERT_GT(all.size(), 3000u);
  {
    auto download = prepare_download(folder(), release.offer);
    ASSERT_TRUE(download);
    EXPECT_EQ(download->pos, 0u);
    ASSERT_TRUE(download->write_part(all.first(1000)));
    ASSERT_TRUE(download->write_part(all.subspan(1000, 1000)));
    EXPECT_EQ(download->unsaved, 2000u);
    ASSERT_TRUE(download->checkpoint(folder()));
    EXPECT_EQ(download->unsaved, 0u);
    ASSERT_TRUE(download->write_part(all.subspan(2000, 1000)));
    EXPECT_EQ(load_state(folder())->done, 2000u);
  }  // the process dies here: 1000 bytes on disk that the record does not count

  auto resumed = prepare_download(folder(), release.offer);
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->pos, 2000u);
  // Resuming cuts the file from 3000 bytes back to the 2000 recorded, so the next write lands
  // where the record says it does.
  EXPECT_EQ(part_length(), 2000u);
  ASSERT_TRUE(resumed->write_part(all.subspan(2000)));
  ASSERT_TRUE(resumed->checkpoint(folder()));
  EXPECT_EQ(hash_part(folder(), resumed->state), true);
}

TEST_F(DownloadFiles, AShorterPartFileResumesAtItsLength) {
  auto first = download(release);
  // Lets go of the part file before its length is changed behind the updater's back; Windows can
  // refuse to cut a file that is open.
  first.file = {};
  std::filesystem::resize_file(folder() / "download.part", 1234);
  auto resumed = prepare_download(folder(), release.offer);
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->pos, 1234u);
  // The shorter of record and file wins: 2000 recorded against 3000 on disk gave 2000 above, and
  // here the file's 1234 wins. The record on disk is lowered at once, without a checkpoint.
  EXPECT_EQ(load_state(folder())->done, 1234u);
}

TEST_F(DownloadFiles, AnotherBuildOrAReadyRecordStartsAfresh) {
  UpdateOffer resigned = release.offer;
  // One flipped bit leaves sizes and digests equal, yet the old bytes must not be taken up again.
  resigned.sig[0] ^= 1;
  State ready = offer_fields(release.offer);
  ready.done = release.offer.size;
  ready.ready = true;
  struct Case {
    const char* name;
    UpdateOffer offer;
    std::optional<State> record;  // written over the first download's
  };
  const Case cases[] = {
      {"signature alone differs", resigned, std::nullopt},
      {"ready record of the same build", release.offer, ready},
  };
  for (const auto& c : cases) {
    (void)download(release);
    if (c.record) {
      ASSERT_TRUE(save_state(folder(), *c.record));
    }
    auto again = prepare_download(folder(), c.offer);
    ASSERT_TRUE(again) << c.name;
    EXPECT_EQ(again->pos, 0u) << c.name;
    EXPECT_EQ(part_length(), 0u) << c.name;
    EXPECT_EQ(load_state(folder()), offer_fields(c.offer)) << c.name;
  }
}

TEST_F(DownloadFiles, HashPartChecksLengthThenDigest) {
  State state = download(release).state;
  EXPECT_EQ(hash_part(folder(), state), true);

  testing::Bytes changed = release.download;
  // Keeps the length, so only the digest can tell.
  changed[changed.size() / 2] ^= 0x40;
  write("user/update/download.part", std::string(changed.begin(), changed.end()));
  EXPECT_EQ(hash_part(folder(), state), false);

  // The record now wants one byte more than the file holds. That is an answer of false, not an
  // error.
  state.size += 1;
  EXPECT_EQ(hash_part(folder(), state), false);

  discard(folder());
  EXPECT_TRUE(entries(folder()).empty());
  EXPECT_FALSE(hash_part(folder(), state).has_value());  // no part file: an I/O error
  discard(folder());  // nothing left to delete is fine
}

TEST_F(DownloadFiles, OneHolderOfTheLockAtATime) {
  auto first = lock(folder());
  ASSERT_TRUE(first);
  // The outer result says whether the lock could be tried at all; the variant inside says who
  // holds it.
  ASSERT_TRUE(std::holds_alternative<Locked>(*first));
  // A second open of the file, even in this process, is another copy.
  auto second = lock(folder());
  ASSERT_TRUE(second);
  EXPECT_TRUE(std::holds_alternative<HeldElsewhere>(*second));
  *first = HeldElsewhere{};  // closes the lock file
  auto third = lock(folder());
  ASSERT_TRUE(third);
  EXPECT_TRUE(std::holds_alternative<Locked>(*third));
}

}  // namespace
}  // namespace ovrid_gui::update::files
