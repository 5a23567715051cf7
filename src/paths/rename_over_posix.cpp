/*
 * Everywhere but on Windows a single rename call is enough, since POSIX replaces an open target
 * too; the pause is therefore ignored.
 */
#if !defined(_WIN32)
#include "paths/rename_over.hpp"

#include <cerrno>
#include <cstdio>

namespace ovrid_gui::paths {

std::expected<void, std::error_code> rename_over(const std::filesystem::path& from, const std::filesystem::path& to,
                                                 const std::function<void()>&) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return std::unexpected(std::error_code{errno, std::generic_category()});
  return {};
}

}  // namespace ovrid_gui::paths
#endif
