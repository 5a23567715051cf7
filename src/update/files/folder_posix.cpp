/*
 * Creates the update folder and accepts it when lstat shows a real directory that the effective
 * user owns, without write bits for group or others.
 */
#if !defined(_WIN32)
#include "update/files/folder.hpp"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace ovrid_gui::update::files {

IoResult<void> prepare_folder(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
  if (error) return std::unexpected(error);
  // An existing entry passes this step because check_folder judges it next, whatever it is.
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    return std::unexpected(std::error_code(errno, std::generic_category()));
  }
  return check_folder(folder);
}

IoResult<void> check_folder(const std::filesystem::path& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return std::unexpected(std::error_code(errno, std::generic_category()));
  // Mode 0755 passes, while 0775 fails on its group write bit.
  const bool own = S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
  if (!own) return std::unexpected(make_error_code(FileError::ForeignFolder));
  return {};
}

}  // namespace ovrid_gui::update::files
#endif
