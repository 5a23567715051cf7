#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "main/crash_hook.hpp"

namespace ovrid_gui::main {
namespace {

// Each case runs in a child process; the whole of standard error must be the one line.
TEST(CrashHookDeathTest, EveryFatalErrorPrintsOnlyTheCrashLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto crashes = testing::ExitedWithCode(crash_status);
  EXPECT_EXIT(
      {
        install_crash_hook();
        fatal_error();
      },
      crashes, "^Kestro crashed\n$");
  EXPECT_EXIT(
      {
        install_crash_hook();
        std::thread([] { throw std::runtime_error("secret detail"); }).join();
      },
      crashes, "^Kestro crashed\n$");
  EXPECT_EXIT(
      {
        install_crash_hook();
        std::raise(SIGSEGV);
      },
      crashes, "^Kestro crashed\n$");
  EXPECT_EXIT(
      {
        install_crash_hook();
        std::abort();
      },
      crashes, "^Kestro crashed\n$");
}

}  // namespace
}  // namespace ovrid_gui::main
