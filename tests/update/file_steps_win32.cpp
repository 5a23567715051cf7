// The updater's Windows file steps: links planted at its names, a lock another process holds, a
// swap whose rename is refused, the folder's owner, and the command line of the started build.
#if defined(_WIN32)

#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "update/planted_link.hpp"
#include "update/release_fixture.hpp"
#include "update/files/folder.hpp"
#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/process.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::update {
namespace {

using testing::ProgramFolder;

using FileSteps = ProgramFolder;
using testing::plant_link;

// These tests run the updater's file steps against a temporary program folder holding an old
// build, a prepared new one beside it and an update folder. Each puts one obstacle in the way,
// such as a link, another owner, a held lock or an open file, and then checks both the refusal and
// that the files are as they were. The last test needs no folder and sends arguments through a
// command line and back. Here the links are planted before the install, so that the install itself
// has to write over them.
TEST_F(FileSteps, LinksAtTheTemporaryAndTheNewBuildAreReplacedNotFollowed) {
  const auto victim = write("victim", "not to be touched");
  ASSERT_TRUE(plant_link(beside(".new.tmp"), victim));
  ASSERT_TRUE(plant_link(beside(".new"), victim));
  const files::State ready = install_ready(testing::filler(3000));
  EXPECT_EQ(read(victim), "not to be touched");
  EXPECT_TRUE(verify_new_build(ready, host));
  EXPECT_FALSE(testing::links_are_seen(beside(".new")));
}

TEST_F(FileSteps, LinksAtTheRecordThePartTheLockAndTheFolderAreRefused) {
  const files::State ready = install_ready(testing::filler(3000));
  const auto victim = write("victim", "not to be touched");
  ASSERT_TRUE(plant_link(folder() / "state.toml", victim));
  // Where links do not show up as links, the refusals below could not happen, so the test is
  // skipped instead of failing.
  if (!testing::links_are_seen(folder() / "state.toml")) {
    GTEST_SKIP() << "this system follows links without showing them (Wine): their refusal cannot be seen here";
  }
  EXPECT_FALSE(files::load_state(folder()));
  ASSERT_TRUE(plant_link(folder() / "download.part", victim));
  EXPECT_FALSE(files::prepare_download(folder(), testing::make_release(key, testing::filler(10)).offer));
  ASSERT_TRUE(plant_link(folder() / "lock", victim));
  EXPECT_FALSE(files::lock(folder()));
  EXPECT_EQ(read(victim), "not to be touched");

  // The new build itself as a link: it does not check out.
  ASSERT_TRUE(files::save_state(folder(), ready));
  ASSERT_TRUE(plant_link(beside(".new"), victim));
  EXPECT_FALSE(verify_new_build(ready, host));
  EXPECT_TRUE(testing::fails_with(apply_new_build(host), "the new build does not check out"));
  EXPECT_EQ(read(*host.exe), old_build);

  // The update folder as a link to a folder of someone else's choosing.
  const auto elsewhere = make_dir("elsewhere");
  // The folder must be gone before a link can take its name.
  std::filesystem::remove_all(folder());
  ASSERT_TRUE(plant_link(folder(), elsewhere, true));
  EXPECT_FALSE(files::check_folder(folder()));
  EXPECT_FALSE(files::lock(folder()));
  // An empty target shows that neither call created a lock or anything else through the link.
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(FileSteps, AnUpdateFolderOfAnotherOwnerIsNotUsed) {
  const files::State ready = install_ready(testing::filler(3000));
  if (!testing::give_to_another_user(folder())) GTEST_SKIP() << "this system does not let the test give the folder away";
  EXPECT_FALSE(files::check_folder(folder()));
  EXPECT_FALSE(files::lock(folder()));
  EXPECT_FALSE(files::load_state(folder()));
  // The start-up step reports that nothing was applied, and the old build stays in place.
  EXPECT_FALSE(apply_at_start(host));
  EXPECT_EQ(read(*host.exe), old_build);
  (void)ready;
}

// A process of its own that takes the update lock and keeps it until told to let go.
class OtherCopy {
 public:
  OtherCopy(const std::filesystem::path& lock_file, const std::filesystem::path& release) {
    std::wstring line = L"\"" + std::filesystem::path(KESTRO_ARGV_PROBE).wstring() + L"\" --hold-lock \"" +
                        lock_file.wstring() + L"\" \"" + release.wstring() + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    // CreateProcessW may write into the command line it is given, so it gets the string's own
    // buffer and not a constant.
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process_);
    auto held = lock_file;
    held += ".held";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The child needs time to start and take the lock, so its marker is polled for at most 60
    // seconds. A child that never reports counts as not holding it.
    while (started_ && !std::filesystem::exists(held) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    started_ = started_ && std::filesystem::exists(held);
  }
  ~OtherCopy() {
    // The handle stays null when the process could not be created, and then there is nothing to
    // wait for or close.
    if (process_.hProcess == nullptr) return;
    WaitForSingleObject(process_.hProcess, 60'000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  [[nodiscard]] bool holds_it() const { return started_; }
  // Waits until it has let go and ended.
  bool ended() const { return WaitForSingleObject(process_.hProcess, 60'000) == WAIT_OBJECT_0; }

 private:
  // Zeroed at the start, so the destructor can tell whether a process was ever created.
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST_F(FileSteps, ALockThatAnotherProcessHoldsKeepsEveryStepAway) {
  const files::State ready = install_ready(testing::filler(3000));
  const auto release = root() / "release";
  OtherCopy other(folder() / "lock", release);
  ASSERT_TRUE(other.holds_it());
  const auto taken = files::lock(folder());
  ASSERT_TRUE(taken);
  // A lock held elsewhere is an ordinary result and not an error: the call succeeds and the value
  // says who has it.
  EXPECT_TRUE(std::holds_alternative<files::HeldElsewhere>(*taken));
  EXPECT_TRUE(testing::fails_with(apply_new_build(host), "another copy holds the update lock"));
  write("program/kestro.old", "left by an earlier swap");
  clean_up(host);  // the removal of ".old" waits for the lock too, and gives up here
  EXPECT_TRUE(std::filesystem::exists(beside(".old")));
  // The record is unchanged after the refused swap and clean-up, so a later run can still use it.
  EXPECT_EQ(files::load_state(folder()), ready);

  write("release", "");
  // Windows drops a process's file locks when it ends, so waiting for the end keeps the next try
  // from racing it.
  ASSERT_TRUE(other.ended());
  const auto retaken = files::lock(folder());
  ASSERT_TRUE(retaken);
  EXPECT_TRUE(std::holds_alternative<files::Locked>(*retaken));
}

TEST_F(FileSteps, ARenameRefusedInTheSwapChangesNothing) {
  const files::State ready = install_ready(testing::filler(3000));
  const std::string fresh = read(beside(".new"));
  // Another program reads the new build and lets nobody rename it meanwhile.
  const HANDLE reader = CreateFileW(beside(".new").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  // The handle shares reading but not deletion, and Windows counts a rename as needing the latter.
  // The new build can therefore still be read and checked, and only the rename fails.
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(testing::fails_with(apply_new_build(host), "rename*"));
  CloseHandle(reader);
  EXPECT_EQ(read(*host.exe), old_build);
  EXPECT_EQ(read(beside(".new")), fresh);
  // No ".old" is left behind, so the swap did not stop halfway with the old build moved aside.
  EXPECT_FALSE(std::filesystem::exists(beside(".old")));
  EXPECT_EQ(files::load_state(folder()), ready);
  EXPECT_TRUE(verify_new_build(ready, host));
}

TEST(CommandLine, SplitsBackIntoTheSameArguments) {
  // The hard cases are empty arguments, blanks, quotes and backslashes before a quote. Windows
  // reads 2n + 1 backslashes and a quote as n backslashes and a literal quote, so two backslashes
  // and a quote have to be written as five backslashes and a quote.
  const std::vector<std::string> args = {"--server", "127.0.0.1:5599", "", "two words", "tab\there", "quote\"inside",
                                         "\"quoted\"", "back\\slash", "trailing\\", "two\\\\\"", "\\\\server\\share\\",
                                         "名字 with 空格", "-u", "a\"b c\\\\\"d"};
  const std::filesystem::path exe = L"C:\\Program Files\\Kestro\\kestro.exe";
  const std::wstring line = command_line(exe, args);
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(line.c_str(), &count);
  ASSERT_NE(split, nullptr);
  // The program's path is the first entry, hence one more than the arguments; its folder name has
  // a space and must still come back whole.
  ASSERT_EQ(count, static_cast<int>(args.size()) + 1);
  EXPECT_EQ(std::wstring(split[0]), exe.wstring());
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The split gives UTF-16 while the arguments are UTF-8, so each one is converted through a
    // path before it is compared.
    const std::filesystem::path back(std::wstring(split[i + 1]));
    const auto utf8 = back.u8string();
    EXPECT_EQ(std::string(utf8.begin(), utf8.end()), args[i]) << "argument " << i;
  }
  // CommandLineToArgvW returns the array and its strings as one block that the caller frees with
  // LocalFree.
  LocalFree(split);
}

}  // namespace
}  // namespace ovrid_gui::update

#endif
