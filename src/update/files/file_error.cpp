/*
 * Gives FileError values a category and messages, so the updater's refusals travel as
 * std::error_code like system errors.
 */
#include "update/files/file.hpp"

#include <string>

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

std::error_code make_error_code(FileError error) {
  // Categories compare by address, so every code made here must share this one object.
  static const FileErrorCategory category;
  return {static_cast<int>(error), category};
}

}  // namespace ovrid_gui::update::files
