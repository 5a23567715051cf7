#include "update/files/file.hpp"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovrid_gui::update::files {
namespace {

constexpr int own_flags = O_CLOEXEC | O_NOFOLLOW;

std::error_code last_error() { return {errno, std::generic_category()}; }

int open_retrying(const std::filesystem::path& file, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(file.c_str(), flags | own_flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

IoResult<File> File::adopt(int fd) {
  if (fd < 0) return std::unexpected(last_error());
  return File(fd);
}

IoResult<File> File::open_read(const std::filesystem::path& file) {
  return adopt(open_retrying(file, O_RDONLY));
}

IoResult<File> File::open_update(const std::filesystem::path& file) {
  return adopt(open_retrying(file, O_RDWR | O_CREAT, 0644));
}

IoResult<File> File::create_fresh(const std::filesystem::path& file, bool executable) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return std::unexpected(last_error());
  const mode_t mode = executable ? 0755 : 0644;
  return adopt(open_retrying(file, O_WRONLY | O_CREAT | O_EXCL, mode));
}

IoResult<std::size_t> File::read(std::span<std::uint8_t> buffer) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<std::size_t> File::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  for (;;) {
    const ssize_t got = ::pread(fd_, buffer.data(), buffer.size(), static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<void> File::write_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    // A write that takes nothing would repeat for ever.
    if (put == 0) return std::unexpected(std::make_error_code(std::errc::io_error));
    bytes = bytes.subspan(static_cast<std::size_t>(put));
  }
  return {};
}

IoResult<std::uint64_t> File::length() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) return std::unexpected(last_error());
  return static_cast<std::uint64_t>(info.st_size);
}

IoResult<void> File::cut(std::uint64_t length) {
  if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) return std::unexpected(last_error());
  if (::lseek(fd_, static_cast<off_t>(length), SEEK_SET) < 0) return std::unexpected(last_error());
  return {};
}

IoResult<void> File::sync() {
  if (::fsync(fd_) != 0) return std::unexpected(last_error());
  return {};
}

IoResult<bool> File::try_lock() {
  // A flock belongs to the open file, so a second open in this same process is refused too.
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<void> File::close() {
  if (fd_ < 0) return {};
  // Linux closes the descriptor even when close reports an error, so it is never retried.
  const int result = ::close(std::exchange(fd_, -1));
  if (result != 0 && errno != EINTR) return std::unexpected(last_error());
  return {};
}

IoResult<void> sync_folder(const std::filesystem::path& folder) {
  const int fd = open_retrying(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return std::unexpected(last_error());
  const bool synced = ::fsync(fd) == 0;
  const auto error = last_error();
  ::close(fd);
  if (!synced) return std::unexpected(error);
  return {};
}

IoResult<void> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return std::unexpected(last_error());
  return {};
}

}  // namespace ovrid_gui::update::files
