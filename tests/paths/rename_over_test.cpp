#include "paths/rename_over.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "kit/temp_folder.hpp"

namespace ovrid_gui::paths {
namespace {

// A lasting file about to be replaced while another copy of the program has it open for reading.
class RenameOver : public ovrid_gui::testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    target = write("state", "old");
    source = write("state.tmp", "new");
    reader.emplace(target, std::ios::binary);
    ASSERT_TRUE(reader->is_open());
  }

  std::filesystem::path target;
  std::filesystem::path source;
  std::optional<std::ifstream> reader;
  int pauses = 0;
};

TEST_F(RenameOver, AFileSomeoneReadsIsReplacedOnceTheyLetGo) {
  EXPECT_TRUE(rename_over(source, target, [&] {
    ++pauses;
    reader.reset();
  }));
  EXPECT_EQ(read(target), "new");
  EXPECT_FALSE(std::filesystem::exists(source));
  EXPECT_LE(pauses, 1);
}

#if defined(_WIN32)
TEST_F(RenameOver, AReaderThatNeverLetsGoIsWaitedForOnlySoOften) {
  EXPECT_FALSE(rename_over(source, target, [&] { ++pauses; }));
  EXPECT_EQ(pauses, rename_attempts - 1);
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(read(source), "new");
}
#endif

// Only a file held open is waited for.
TEST_F(RenameOver, AMissingSourceFailsAtOnce) {
  EXPECT_FALSE(rename_over(root() / "none", target, [&] { ++pauses; }));
  EXPECT_EQ(pauses, 0);
  EXPECT_EQ(read(target), "old");
}

}  // namespace
}  // namespace ovrid_gui::paths
