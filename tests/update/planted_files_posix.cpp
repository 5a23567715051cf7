// What someone else may leave at the updater's names on a POSIX system: a FIFO, a folder that is
// not the user's own. The updater refuses them and never waits on them.
#if !defined(_WIN32)

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "update/release_fixture.hpp"
#include "update/files/lock.hpp"
#include "update/install.hpp"
#include "update/start_up.hpp"

namespace ovrid_gui::update {
namespace {

using testing::ProgramFolder;

// A FIFO at `file`, and whether anything opened it for reading: a writer waits on its other end
// again and again, and only an open for reading lets it through (and so lets that reader on).
class PlantedFifo {
 public:
  explicit PlantedFifo(std::filesystem::path file) : file_(std::move(file)) {
    std::filesystem::remove(file_);
    EXPECT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    writer_ = std::thread([this] {
      while (!released_) {
        const int fd = ::open(file_.c_str(), O_WRONLY);
        if (!released_) opened_ = true;
        if (fd >= 0) ::close(fd);
      }
    });
  }
  ~PlantedFifo() {
    released_ = true;
    const int reader = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK);  // lets the waiting writer end
    writer_.join();
    if (reader >= 0) ::close(reader);
  }
  PlantedFifo(const PlantedFifo&) = delete;
  PlantedFifo& operator=(const PlantedFifo&) = delete;

  // True once something opened the FIFO to read it (and so would have waited for a writer).
  [[nodiscard]] bool was_opened() const { return opened_; }

 private:
  std::filesystem::path file_;
  std::atomic<bool> released_{false};
  std::atomic<bool> opened_{false};
  std::thread writer_;
};

using PlantedFiles = ProgramFolder;

TEST_F(PlantedFiles, AFifoAtAnUpdaterNameIsRefusedWithoutWaiting) {
  const files::State ready = install_ready(testing::filler(3000));
  {
    // Every start-up step would read the record.
    PlantedFifo fifo(folder() / "state.toml");
    EXPECT_FALSE(files::load_state(folder()));
    EXPECT_FALSE(apply_at_start(host));
    clean_up(host);
    EXPECT_FALSE(fifo.was_opened());
  }
  ASSERT_TRUE(files::save_state(folder(), ready));  // the rename replaces the FIFO
  {
    PlantedFifo fifo(beside(".new"));
    EXPECT_FALSE(verify_new_build(ready, host));
    EXPECT_TRUE(testing::fails_with(apply_new_build(host), "the new build does not check out"));
    EXPECT_EQ(read(*host.exe), old_build);
    EXPECT_FALSE(fifo.was_opened());
  }
  {
    PlantedFifo fifo(folder() / "download.part");
    EXPECT_FALSE(files::prepare_download(folder(), testing::make_release(key, testing::filler(10)).offer));
    EXPECT_FALSE(files::hash_part(folder(), ready));
    EXPECT_FALSE(fifo.was_opened());
  }
  {
    PlantedFifo fifo(folder() / "lock");
    EXPECT_FALSE(files::lock(folder()));
    EXPECT_FALSE(fifo.was_opened());
  }
}

TEST_F(PlantedFiles, AnUpdateFolderThatIsNotTheUsersOwnIsNotUsed) {
  const files::State ready = install_ready(testing::filler(3000));
  struct Case {
    const char* name;
    std::function<bool()> plant;  // false: this system cannot stage the case
    std::function<void()> undo;
  };
  const auto update = folder();
  const Case cases[] = {
      {"others may write it", [&] { return ::chmod(update.c_str(), 0777) == 0; },
       [&] { ::chmod(update.c_str(), 0700); }},
      {"its group may write it", [&] { return ::chmod(update.c_str(), 0770) == 0; },
       [&] { ::chmod(update.c_str(), 0700); }},
      {"another user owns it", [&] { return ::geteuid() == 0 && ::chown(update.c_str(), 54321, 54321) == 0; },
       [&] { (void)::chown(update.c_str(), ::geteuid(), ::getegid()); }},
      {"it is a link to a folder",
       [&] {
         std::filesystem::rename(update, root() / "elsewhere");
         std::filesystem::create_directory_symlink(root() / "elsewhere", update);
         return true;
       },
       [&] {
         std::filesystem::remove(update);
         std::filesystem::rename(root() / "elsewhere", update);
       }},
  };
  for (const auto& c : cases) {
    if (!c.plant()) {
      ADD_FAILURE() << c.name << ": cannot be staged here";
      continue;
    }
    EXPECT_FALSE(files::load_state(update)) << c.name;
    EXPECT_FALSE(files::lock(update)) << c.name;
    EXPECT_FALSE(files::save_state(update, ready)) << c.name;
    EXPECT_FALSE(files::prepare_download(update, testing::make_release(key, testing::filler(10)).offer)) << c.name;
    EXPECT_FALSE(apply_at_start(host)) << c.name;
    EXPECT_FALSE(check_ready(update, files::release_fields(ready).value(), host)) << c.name;
    clean_up(host);
    EXPECT_EQ(read(*host.exe), old_build) << c.name;
    EXPECT_TRUE(std::filesystem::exists(beside(".new"))) << c.name;  // nothing was judged, nothing removed
    c.undo();
    EXPECT_EQ(files::load_state(update), ready) << c.name;
  }
}

TEST_F(PlantedFiles, TheUpdateFolderIsMadeTheOwnersAloneWhateverTheUmask) {
  std::filesystem::remove_all(folder());
  const mode_t before = ::umask(0);
  const auto taken = files::lock(folder());
  ::umask(before);
  ASSERT_TRUE(taken);
  struct stat info {};
  ASSERT_EQ(::lstat(folder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace ovrid_gui::update

#endif
