#pragma once
// The build a swap starts in these tests is the argv probe (probe/): it writes its arguments to
// "<its path>.argv", a NUL after each, and what it inherited of this process's files to
// "<its path>.fds" (empty when nothing), each through a temporary file.

#include <cstdint>
#include <filesystem>

namespace ovrid_gui::update::testing {

// A file that other code of the program opened so that a started process could inherit it
// (without close-on-exec; on Windows an inheritable handle), and which the probe is told of.
class LeakedFile {
 public:
  explicit LeakedFile(const std::filesystem::path& file);
  ~LeakedFile();
  LeakedFile(const LeakedFile&) = delete;
  LeakedFile& operator=(const LeakedFile&) = delete;

 private:
  std::intptr_t handle_;
};

// Waits for the probe that a swap started as `exe` to end; true when it ended well.
[[nodiscard]] bool started_build_succeeded(const std::filesystem::path& exe);

}  // namespace ovrid_gui::update::testing
