/*
 * Holds the parts of File that need no system call of their own, the helpers for names, and the
 * error category. A handle has one owner at a time, and moving leaves the source closed.
 */
#include "update/files/file.hpp"

#include <string>
#include <utility>

namespace ovrid_gui::update::files {
namespace {

class FileErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "update file"; }
  std::string message(int code) const override {
    switch (static_cast<FileError>(code)) {
      case FileError::NotARegularFile:
        return "not a regular file";
      case FileError::ForeignFolder:
        return "the update folder is not the user's own";
    }
    return "unknown update file error";
  }
};

}  // namespace

// The system calls are in file_posix.cpp and file_win32.cpp.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, closed)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test, moving a file onto itself would close it.
  if (this != &other) {
    (void)close();
    handle_ = std::exchange(other.handle_, closed);
  }
  return *this;
}

File::~File() { (void)close(); }

bool remove_entry(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  // Removing a missing name sets no error, so it counts as success.
  return !error;
}

bool entry_exists(const std::filesystem::path& file) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling one is found; a failed query gives false.
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

std::error_code make_error_code(FileError error) {
  static const FileErrorCategory category;
  return {static_cast<int>(error), category};
}

}  // namespace ovrid_gui::update::files
