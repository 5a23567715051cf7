/*
 * Gives the tests, on systems other than Windows, a descriptor that a started process inherits and
 * a wait for the started build's end.
 */
#if !defined(_WIN32)
#include "update/started_build.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ovrid_gui::update::testing {

LeakedFile::LeakedFile(const std::filesystem::path& file) : handle_(::open(file.c_str(), O_RDONLY)) {}

LeakedFile::~LeakedFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool started_build_succeeded(const std::filesystem::path&) {
  int status = 0;
  // Takes whichever child ends first, so no other child may be outstanding.
  const pid_t child = ::waitpid(-1, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ovrid_gui::update::testing
#endif
