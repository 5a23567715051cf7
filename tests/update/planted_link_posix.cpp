/*
 * Plants symbolic links on POSIX systems, first removing what stands at the name.
 */
#if !defined(_WIN32)
#include "update/planted_link.hpp"

namespace ovrid_gui::update::testing {

bool plant_link(const std::filesystem::path& at, const std::filesystem::path& target, bool folder) {
  std::error_code error;
  std::filesystem::remove(at, error);
  if (folder) {
    std::filesystem::create_directory_symlink(target, at, error);
  } else {
    std::filesystem::create_symlink(target, at, error);
  }
  // The creating call sets `error` anew, so a failed removal shows only if it keeps the link from
  // being made.
  return !error;
}

bool links_are_seen(const std::filesystem::path&) { return true; }

}  // namespace ovrid_gui::update::testing
#endif
