/*
 * Swaps a downloaded build in for the running program inside a temporary folder, using the real
 * lock, the stored record and a real child process. install() leaves a ready record and a ".new"
 * file; apply_new_build() or apply_at_start() then puts that file in the program's place and
 * starts it, and clean_up() removes leftovers at a later start. Refused and failed swaps are
 * judged by comparing the program folder and the record before and after. Further tests cover
 * removal with retries, the write probe, the wait limits and the platform name.
 */
#include "update/swap.hpp"

#include <gtest/gtest.h>

#include <fstream>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "update/release_fixture.hpp"
#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/limits.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::update {
namespace {

using testing::Bytes;
using testing::ProgramFolder;

// A file that cannot be opened gives no bytes instead of an error, so a caller that depends on the
// content has to check for emptiness.
Bytes file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The arguments a started probe wrote, NUL after each.
std::vector<std::string> probe_arguments(const std::filesystem::path& file) {
  const Bytes all = file_bytes(file);
  std::vector<std::string> args;
  std::string arg;
  for (std::uint8_t byte : all) {
    // Each NUL ends one argument, even an empty one: the bytes "a", NUL, NUL, "b c", NUL give "a",
    // "" and "b c".
    if (byte == 0) {
      args.push_back(std::exchange(arg, {}));
    } else {
      arg.push_back(static_cast<char>(byte));
    }
  }
  // Bytes after the last NUL are dropped, so a list that was cut off comes out one argument short.
  return args;
}

// Waits for the one child a swap started and tells whether it ended well.
bool child_succeeded() {
#if defined(_WIN32)
  return false;  // no swap starts a build on Windows yet
#else
  int status = 0;
  // Blocks until the child has ended, so the files it writes are complete when the test reads
  // them.
  const pid_t child = ::waitpid(-1, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

class Swap : public ProgramFolder {
 protected:
  // Downloads and installs `raw` as the ready build 0.2.4.
  files::State install(const Bytes& raw) {
    // The fixture's default version is 0.2.4, one above the running 0.2.3, so the build counts as
    // newer.
    const auto release = testing::make_release(key, raw);
    // Only the state is kept; the download object itself is gone before the installation begins.
    const files::State state = download(release).state;
    EXPECT_TRUE(install_download(folder(), state, host));
    // Read back from the folder, so tests compare with what a later start would find. value()
    // throws if no record was stored.
    return files::load_state(folder()).value();
  }
  // The program folder's names with the content of each file.
  [[nodiscard]] std::map<std::string, std::string> program() const {
    std::map<std::string, std::string> files;
    for (const auto& name : entries(root() / "program")) {
      const auto file = root() / "program" / name;
      // One case puts a folder at kestro.old, which cannot be read as a file; its content is not
      // compared.
      files[name] = std::filesystem::is_directory(file) ? "a folder" : read(file);
    }
    return files;
  }
};

TEST_F(Swap, TheNewBuildRunsWithTheSameArguments) {
  const Bytes probe = file_bytes(KESTRO_ARGV_PROBE);
  // Without this check a missing probe would be installed as an empty build and fail much later.
  ASSERT_FALSE(probe.empty());
  (void)install(probe);

#if !defined(_WIN32)
  // A file that some other part of the program opened without close-on-exec.
  const int leaked = ::open(folder().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(leaked, 0);
  // The descriptor is still open here, so the empty ".fds" below shows that the swap kept it from
  // the new build.
  ASSERT_TRUE(apply_at_start(host));
  ::close(leaked);
#endif
  ASSERT_TRUE(child_succeeded());
  // The list holds an empty argument, one with a space and one outside ASCII, so splitting,
  // dropping or re-encoding would show.
  EXPECT_EQ(probe_arguments(beside(".argv")), host.args);
  EXPECT_EQ(read(beside(".fds")), "");
  EXPECT_EQ(file_bytes(*host.exe), probe);
  EXPECT_EQ(read(beside(".old")), old_build);
  EXPECT_EQ(entries(folder()), std::vector<std::string>{"lock"});  // the record was consumed

  // The new build's own start-up: nothing to apply, the old build goes.
  EXPECT_FALSE(apply_at_start(host));
  // The host still says 0.2.3, but with the record consumed only the old build is left to remove.
  clean_up(host);
  EXPECT_EQ(entries(root() / "program"), (std::vector<std::string>{"kestro", "kestro.argv", "kestro.fds"}));
}

TEST_F(Swap, AFailedStartPutsEverythingBack) {
  // Digests and signature match these letters, so every check passes and the swap fails only at
  // its last step, the start.
  const files::State ready = install(testing::filler(4000));  // signed, but no program
  const auto before = program();
  EXPECT_TRUE(testing::fails_with(apply_new_build(host), "start the new build: *"));
  EXPECT_EQ(program(), before);
  EXPECT_EQ(files::load_state(folder()), ready);
  EXPECT_TRUE(verify_new_build(ready, host));  // and it can be tried again
}

TEST_F(Swap, ARefusedSwapChangesNothing) {
  const files::State ready = install(testing::filler(4000));
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string error;
    std::function<void()> undo;
  };
  // Declared outside the table so that the lock taken by one row's arrange lives until its undo
  // lets go.
  std::optional<files::LockOutcome> other_copy;
  // Each row spoils one condition and then restores it, so that the next row fails for its own
  // reason.
  const Case cases[] = {
      {"the .new was deleted", [this] { std::filesystem::rename(beside(".new"), root() / "kept"); },
       "the new build does not check out", [this] { std::filesystem::rename(root() / "kept", beside(".new")); }},
      {"the program cannot become .old", [this] { write("program/kestro.old/inside", "x"); },
       "rename to .old: *", [this] { std::filesystem::remove_all(beside(".old")); }},
      {"another copy holds the lock", [&] { other_copy = files::lock(folder()).value(); },
       "another copy holds the update lock", [&] { other_copy.reset(); }},
  };
  for (const auto& c : cases) {
    c.arrange();
    // Taken after arrange, so the row's own change is part of the state that must survive.
    const auto before = program();
    EXPECT_TRUE(testing::fails_with(apply_new_build(host), c.error)) << c.name;
    EXPECT_EQ(program(), before) << c.name;
    EXPECT_EQ(files::load_state(folder()), ready) << c.name;
    EXPECT_FALSE(apply_at_start(host)) << c.name;
    c.undo();
  }
  Host no_user_dir = host;
  no_user_dir.user_dir.reset();
  EXPECT_TRUE(testing::fails_with(apply_new_build(no_user_dir), "not a package"));
  // Has to follow the loop, whose rows all need the ready record.
  files::discard(folder());
  EXPECT_TRUE(testing::fails_with(apply_new_build(host), "nothing downloaded"));
}

TEST_F(Swap, CleanUpRemovesWhatNoNewerRecordNeeds) {
  const testing::Release release = testing::make_release(key, testing::filler(3000));
  // Only version and readiness differ between the rows; the other fields come from a genuine
  // offer.
  const auto with_version = [&](std::string version, bool ready) {
    files::State state = files::offer_fields(release.offer);
    state.version = std::move(version);
    state.ready = ready;
    return state;
  };
  struct Case {
    const char* name;
    std::optional<files::State> record;
    bool record_kept;
    bool part_kept;
    bool new_kept;
  };
  // The flags are record, part file and ".new". With 0.2.3 running, only 0.2.4 is newer; while it
  // is still downloading, a ".new" cannot be its finished build and goes.
  const Case cases[] = {
      {"the running version", with_version("0.2.3", true), false, false, false},
      {"an older version", with_version("0.1.9", false), false, false, false},
      {"a version that does not parse", with_version("latest", true), false, false, false},
      {"a newer ready build", with_version("0.2.4", true), true, true, true},
      {"a newer build still downloading", with_version("0.2.4", false), true, true, false},
      {"no record", std::nullopt, false, true, false},  // the next download empties the part file
  };
  for (const auto& c : cases) {
    // Rows may leave their record behind, and the "no record" row relies on starting without one.
    files::discard(folder());
    if (c.record) {
      ASSERT_TRUE(files::save_state(folder(), *c.record));
    }
    write("user/update/download.part", "part");
    write("program/kestro.new", "new");
    write("program/kestro.new.tmp", "cut-off installation");
    write("program/kestro.old", "old");
    clean_up(host);
    EXPECT_EQ(files::load_state(folder()).has_value(), c.record_kept) << c.name;
    EXPECT_EQ(std::filesystem::exists(folder() / "download.part"), c.part_kept) << c.name;
    EXPECT_EQ(std::filesystem::exists(beside(".new")), c.new_kept) << c.name;
    EXPECT_FALSE(std::filesystem::exists(beside(".new.tmp"))) << c.name;
    EXPECT_FALSE(std::filesystem::exists(beside(".old"))) << c.name;
  }
}

TEST_F(Swap, CleanUpLeavesAnotherCopysWorkAlone) {
  files::State stale = files::offer_fields(testing::make_release(key, testing::filler(10)).offer);
  // Without the lock, clean_up would discard a record of the running version, so its survival is
  // due to the lock alone.
  stale.version = "0.2.3";
  ASSERT_TRUE(files::save_state(folder(), stale));
  write("program/kestro.new", "being installed by the other copy");
  // Must stay in scope to the end; a second attempt is refused even within one process, which lets
  // the test play the other copy.
  const auto other_copy = files::lock(folder());
  clean_up(host);
  EXPECT_EQ(files::load_state(folder()), stale);
  EXPECT_TRUE(std::filesystem::exists(beside(".new")));
}

TEST(RemoveWithRetries, TriesUntilGoneOrOutOfTries) {
  // The process number keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("kestro-retries-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto blocked = dir / "kestro.old";
  std::filesystem::create_directories(blocked / "still-running");  // a folder with content will not go
  std::vector<std::chrono::milliseconds> pauses;
  remove_with_retries(blocked, Retries{3, std::chrono::milliseconds(500)},
                      [&](std::chrono::milliseconds pause) { pauses.push_back(pause); });
  // Three tries make two pauses: none follows the last try. The pauses are only recorded, so the
  // test does not wait.
  EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>(2, std::chrono::milliseconds(500))));
  EXPECT_TRUE(std::filesystem::exists(blocked));

  pauses.clear();
  remove_with_retries(blocked, Retries{}, [&](std::chrono::milliseconds pause) {
    pauses.push_back(pause);
    // Unblocks during the fourth pause, so the fifth try succeeds and no further pause is asked
    // for.
    if (pauses.size() == 4) std::filesystem::remove(blocked / "still-running");  // the old build has ended
  });
  EXPECT_EQ(pauses.size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(blocked));
  std::filesystem::remove_all(dir);
}

TEST_F(Swap, TheWriteProbeNeverFollowsALink) {
  EXPECT_TRUE(can_write_program_dir(host));
  const auto victim = write("victim", "not to be touched");
  // Sits at the probe's own file name; opening it for writing through the link would empty the
  // victim.
  std::filesystem::create_symlink(victim, beside(".write-test"));
  EXPECT_TRUE(can_write_program_dir(host));
  EXPECT_EQ(read(victim), "not to be touched");
  // The link is gone too, so a leftover under that name does not block later probes.
  EXPECT_EQ(entries(root() / "program"), std::vector<std::string>{"kestro"});

  Host missing = host;
  missing.exe = root() / "no-such-folder/kestro";
  EXPECT_FALSE(can_write_program_dir(missing));
  missing.exe.reset();
  EXPECT_FALSE(can_write_program_dir(missing));
}

TEST(WaitBudget, EndsTheWaitsOnABusyServerAndOnAnotherCopy) {
  WaitBudget budget;
  int busy = 0;
  while (budget.take_busy_wait()) ++busy;
  EXPECT_EQ(busy, busy_waits_at_most);
  // Spending all the busy waits first shows that the two limits are counted apart.
  int polls = 0;
  while (budget.take_lock_wait()) ++polls;
  EXPECT_EQ(polls, 120);  // 30 minutes of 15-second polls
  // Once the time is used up, even a millisecond more is refused.
  EXPECT_FALSE(budget.take_lock_wait(std::chrono::milliseconds(1)));
}

TEST(PlatformId, OnlyAWindowsBuildRunsOfferedBuilds) {
#if defined(_WIN32) && defined(__x86_64__)
  EXPECT_EQ(platform_id(), "windows-x86_64");
#else
  EXPECT_EQ(platform_id(), std::nullopt);
  EXPECT_FALSE(apply_at_start());
#endif
  // The suffix goes after the whole name and does not replace ".exe".
  EXPECT_EQ(exe_with_suffix("/games/k/client.exe", ".new"), std::filesystem::path("/games/k/client.exe.new"));
}

}  // namespace
}  // namespace ovrid_gui::update
