#if !defined(_WIN32)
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

// Opens an existing regular file, or creates one with O_CREAT. What already lies at the name is
// looked at first, and the open itself never waits (a FIFO would wait for a writer), so something
// put there in between is refused too; the open file is checked again and made blocking.
IoResult<int> open_regular(const std::filesystem::path& file, int flags, mode_t mode = 0) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    return std::unexpected(make_error_code(FileError::NotARegularFile));
  }
  const int fd = open_retrying(file, flags | O_NONBLOCK, mode);
  if (fd < 0) return std::unexpected(last_error());
  std::error_code error;
  if (::fstat(fd, &info) != 0) {
    error = last_error();
  } else if (!S_ISREG(info.st_mode)) {
    error = make_error_code(FileError::NotARegularFile);
  } else if (const int status = ::fcntl(fd, F_GETFL); status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    error = last_error();
  }
  if (error) {
    ::close(fd);
    return std::unexpected(error);
  }
  return fd;
}

}  // namespace

IoResult<File> File::adopt(Handle fd) {
  if (fd < 0) return std::unexpected(last_error());
  return File(fd);
}

IoResult<File> File::open_read(const std::filesystem::path& file) {
  const auto fd = open_regular(file, O_RDONLY);
  if (!fd) return std::unexpected(fd.error());
  return File(*fd);
}

IoResult<File> File::open_update(const std::filesystem::path& file) {
  const auto fd = open_regular(file, O_RDWR | O_CREAT, 0644);
  if (!fd) return std::unexpected(fd.error());
  return File(*fd);
}

IoResult<File> File::create_fresh(const std::filesystem::path& file, bool executable) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return std::unexpected(last_error());
  const mode_t mode = executable ? 0755 : 0644;
  return adopt(open_retrying(file, O_WRONLY | O_CREAT | O_EXCL, mode));
}

IoResult<std::size_t> File::read(std::span<std::uint8_t> buffer) {
  for (;;) {
    const ssize_t got = ::read(handle_, buffer.data(), buffer.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<std::size_t> File::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  for (;;) {
    const ssize_t got = ::pread(handle_, buffer.data(), buffer.size(), static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<void> File::write_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(handle_, bytes.data(), bytes.size());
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
  if (::fstat(handle_, &info) != 0) return std::unexpected(last_error());
  return static_cast<std::uint64_t>(info.st_size);
}

IoResult<void> File::cut(std::uint64_t length) {
  if (::ftruncate(handle_, static_cast<off_t>(length)) != 0) return std::unexpected(last_error());
  if (::lseek(handle_, static_cast<off_t>(length), SEEK_SET) < 0) return std::unexpected(last_error());
  return {};
}

IoResult<void> File::sync() {
  if (::fsync(handle_) != 0) return std::unexpected(last_error());
  return {};
}

IoResult<bool> File::try_lock() {
  // A flock belongs to the open file, so a second open in this same process is refused too.
  for (;;) {
    if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) return std::unexpected(last_error());
  }
}

IoResult<void> File::close() {
  if (handle_ == closed) return {};
  // Linux closes the descriptor even when close reports an error, so it is never retried.
  const int result = ::close(std::exchange(handle_, closed));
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

}  // namespace ovrid_gui::update::files
#endif
