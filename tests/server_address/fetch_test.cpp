/*
 * Drives fetch_server_address against a cache file in the test's folder and a scripted download,
 * with the clock held at a fixed moment. A test sets the cache's text and age, queues what the
 * network answers, then checks the returned address, the number of requests and what became of the
 * file. With nothing queued a request fails, which shows when the cached address is the fallback.
 */
#include "server_address/fetch.hpp"

#include <gtest/gtest.h>

#include "server_address/address_fixture.hpp"

namespace ovrid_gui::server_address {
namespace {

using std::chrono::seconds;
using testing::stored_line;

class FetchAddress : public testing::AddressTest {
 protected:
  void SetUp() override {
    AddressTest::SetUp();
    // The lambda reads the member at call time, so the code under test and the ages set by the
    // tests share one moment.
    setup.now = [this] { return now; };
  }
  // A cache holding `address`, written `age` before now.
  void cache(std::string_view address, std::chrono::seconds age) {
    write("kestro-metainfo.txt", stored_line(address));
    std::filesystem::last_write_time(setup.cache_file, now - age);
  }

  // Read once per test; a running clock would push an age of 1,209,599 seconds over the limit
  // between writing the file and checking it.
  std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now();
};

TEST_F(FetchAddress, CacheAgeRuleAtItsBoundary) {
  struct Case {
    std::chrono::nanoseconds age;
    bool asks;
  };
  // The limit is 14 days, 14 * 86,400 = 1,209,600 seconds, and reaching it already counts as too
  // old. A negative age puts the file's time after now, and such a cache is not relied on without
  // asking.
  const Case cases[] = {
      {seconds(0), false},
      {seconds(1'209'599), false},
      {seconds(1'209'600), true},
      {seconds(30 * 86'400), true},
      {-seconds(5), true},  // written in the future
  };
  for (const auto& c : cases) {
    write("kestro-metainfo.txt", stored_line("10.1.1.1"));
    // The file clock's tick differs between platforms, so the nanoseconds are converted to its own
    // duration first.
    std::filesystem::last_write_time(setup.cache_file,
                                     now - std::chrono::duration_cast<std::filesystem::file_time_type::duration>(c.age));
    // The counter runs on through the loop, so only the difference belongs to this case.
    const int before = download->requests();
    // The network fails, so the cached address answers either way.
    EXPECT_EQ(fetch_server_address(true, setup), "10.1.1.1:9999");
    EXPECT_EQ(download->requests() - before, c.asks ? 1 : 0) << c.age.count();
  }
}

TEST_F(FetchAddress, PartsOfASecondOfCacheAgeDoNotCount) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: MinGW's file times are whole seconds, so a cache written just under the limit reads as "
                  "past it";
#endif
  write("kestro-metainfo.txt", stored_line("10.1.1.1"));
  // The age is 1,209,599.999 seconds. Cut to whole seconds it is 1,209,599, still under the limit,
  // so no request may be made.
  std::filesystem::last_write_time(setup.cache_file, now - seconds(1'209'599) - std::chrono::milliseconds(999));
  const int before = download->requests();
  EXPECT_EQ(fetch_server_address(true, setup), "10.1.1.1:9999");
  EXPECT_EQ(download->requests(), before);
}

TEST_F(FetchAddress, DownloadReplacesTheCache) {
  // Twenty days is past the 14-day limit, so the download is asked.
  cache("10.1.1.1", seconds(20 * 86'400));
  download->push(stored_line("10.2.2.2") + "\r\nsecond line\r\n");
  EXPECT_EQ(fetch_server_address(true, setup), "10.2.2.2:9999");
  EXPECT_EQ(read(setup.cache_file), stored_line("10.2.2.2")) << "only the first line, without its line end";
  EXPECT_GT(std::filesystem::last_write_time(setup.cache_file), now - seconds(1));
}

TEST_F(FetchAddress, UnchangedDownloadStillRestartsTheAge) {
  cache("10.2.2.2", seconds(1'209'600));
  download->push(stored_line("10.2.2.2"));
  EXPECT_EQ(fetch_server_address(true, setup), "10.2.2.2:9999");
  // The old file time lies 1,209,600 seconds back, 600 seconds beyond this bound, so the check
  // fails unless the file's time was renewed although its text stayed the same.
  EXPECT_GT(std::filesystem::last_write_time(setup.cache_file), now - seconds(1'209'000));
}

TEST_F(FetchAddress, UndecodableDownloadKeepsTheCache) {
  cache("10.1.1.1", seconds(20 * 86'400));
  // Read back from the file rather than computed, so rounding by the file system cannot upset the
  // comparison below.
  const auto old_time = std::filesystem::last_write_time(setup.cache_file);
  download->push(stored_line("host.example"));
  EXPECT_EQ(fetch_server_address(true, setup), "10.1.1.1:9999");
  EXPECT_EQ(read(setup.cache_file), stored_line("10.1.1.1"));
  EXPECT_EQ(std::filesystem::last_write_time(setup.cache_file), old_time);
}

// Three steps on one fixture: no cache and no network, then a cache that does not decode, then a
// download that does not decode either. The last check shows that a bad download does not
// overwrite even a useless cache.
TEST_F(FetchAddress, WithoutCacheOrNetworkThereIsNone) {
  EXPECT_EQ(fetch_server_address(true, setup), std::nullopt);
  write("kestro-metainfo.txt", "not a stored line");
  EXPECT_EQ(fetch_server_address(true, setup), std::nullopt);
  download->push(stored_line("1.2.3"));
  EXPECT_EQ(fetch_server_address(true, setup), std::nullopt);
  EXPECT_EQ(read(setup.cache_file), "not a stored line");
}

TEST_F(FetchAddress, RefetchAsksTheNetworkEvenWithAFreshCache) {
  cache("10.1.1.1", seconds(0));
  // With false as first argument the cache's age is not consulted, yet the cached address still
  // answers when the request fails.
  EXPECT_EQ(fetch_server_address(false, setup), "10.1.1.1:9999");
  EXPECT_EQ(download->requests(), 1);
  download->push(stored_line("10.3.3.3"));
  EXPECT_EQ(fetch_server_address(false, setup), "10.3.3.3:9999");
}

TEST(PublishedDownload, BuildWithoutHostAsksNobody) {
  // The outcome depends on how the program was built, so the test applies only where no URL was
  // set.
  if (published_url()) GTEST_SKIP() << "this build names a web host";
  EXPECT_EQ(published_download()->download({}).error(), HttpsError::NoHost);
}

}  // namespace
}  // namespace ovrid_gui::server_address
