/*
 * Checks rename_over on a target that a reader holds open. The callback runs between attempts, and
 * here it either closes the reader or only counts.
 */
#include "update/files/file.hpp"

#include <gtest/gtest.h>

#include "kit/temp_folder.hpp"

namespace ovrid_gui::update::files {
namespace {

// A record about to be replaced while another copy of the program has it open for reading.
class RenameOver : public ovrid_gui::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    target = write("state", "old");
    source = write("state.tmp", "new");
    reader = File::open_read(target);
    ASSERT_TRUE(reader);
  }

  std::filesystem::path target;
  std::filesystem::path source;
  IoResult<File> reader;
  int pauses = 0;
};

TEST_F(RenameOver, AFileSomeoneReadsIsReplacedOnceTheyLetGo) {
  EXPECT_TRUE(rename_over(source, target, [&] {
    ++pauses;
    (void)reader->close();
  }));
  EXPECT_EQ(read(target), "new");
  EXPECT_FALSE(std::filesystem::exists(source));
  // 0 where an open file can be replaced at the first try, 1 where that try is refused and the
  // pause closes the reader.
  EXPECT_LE(pauses, 1);
}

#if defined(_WIN32)
TEST_F(RenameOver, AReaderThatNeverLetsGoIsWaitedForOnlySoOften) {
  EXPECT_FALSE(rename_over(source, target, [&] { ++pauses; }));
  // Pauses fall between attempts, so there is none after the last.
  EXPECT_EQ(pauses, rename_attempts - 1);
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(read(source), "new");
}
#endif

}  // namespace
}  // namespace ovrid_gui::update::files
