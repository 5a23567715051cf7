/*
 * Gives path tests a folder of their own and a system that answers from plain fields. The fixture
 * makes a freshly named folder under the system's temporary directory before a test and removes it
 * with its contents afterwards. Its helpers build files and folders below that root and read files
 * back byte for byte, while the fake system returns whatever the test last put in its fields.
 */
#pragma once
// A temporary folder per test and a system whose executable, environment and working directory
// the test chooses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "paths/system.hpp"

namespace ovrid_gui::testing {

class FakeSystem final : public paths::System {
 public:
  std::optional<std::filesystem::path> exe;
  // The transparent std::less<> lets environment() look up a string_view without building a
  // std::string.
  std::map<std::string, std::filesystem::path, std::less<>> env;
  std::filesystem::path cwd = ".";

  std::optional<std::filesystem::path> executable() const override { return exe; }
  std::optional<std::filesystem::path> environment(std::string_view name) const override {
    const auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  }
  std::filesystem::path working_dir() const override { return cwd; }
};

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() / ("kestro-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(root_);
    // canonical() needs an existing path, so the folder is created first. It resolves symbolic
    // links, so paths built from the root compare equal to resolved ones.
    root_ = std::filesystem::canonical(root_);
  }
  void TearDown() override {
    // With an error code, a folder that cannot be removed does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

  // `relative` may use "/"; the path returned has this system's separators, as the program's own.
  std::filesystem::path make_dir(const std::filesystem::path& relative) const {
    auto dir = (root_ / relative).make_preferred();
    std::filesystem::create_directories(dir);
    return dir;
  }
  std::filesystem::path write(const std::filesystem::path& relative, std::string_view content) const {
    const auto file = (root_ / relative).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  [[nodiscard]] static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path root_;
};

}  // namespace ovrid_gui::testing
