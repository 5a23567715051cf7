/*
 * Replaces a file, on platforms other than Windows, by writing, flushing and closing a temporary
 * file and then renaming it over the target. The first error skips the remaining write, flush and
 * rename steps, and is returned once the temporary file is unlinked.
 */
#if !defined(_WIN32)
#include "login/owner_only_file.hpp"

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "paths/rename_over.hpp"

namespace ovrid_gui::login {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

std::filesystem::path temporary_beside(const std::filesystem::path& file) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  auto name = file.filename();
  name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random());
  return file.parent_path() / name;
}

}  // namespace

std::expected<void, std::error_code> write_owner_only(const std::filesystem::path& file, std::string_view content) {
  const auto temporary = temporary_beside(file);
  // O_EXCL fails if the name exists, so the owner-only mode applies to a file created here.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return std::unexpected(last_error());
  std::error_code error;
  for (std::size_t done = 0; done < content.size() && !error;) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    // A write may take only part of the data; the loop goes on from there and retries after a
    // signal.
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      error = n == 0 ? std::make_error_code(std::errc::io_error) : last_error();
    }
  }
  if (!error && ::fsync(fd) != 0) error = last_error();
  // Closed even after an error, but the earlier error is the one kept.
  if (::close(fd) != 0 && !error) error = last_error();
  if (!error) {
    if (auto renamed = paths::rename_over(temporary, file); !renamed) error = renamed.error();
  }
  if (error) {
    ::unlink(temporary.c_str());
    return std::unexpected(error);
  }
  return {};
}

}  // namespace ovrid_gui::login
#endif
