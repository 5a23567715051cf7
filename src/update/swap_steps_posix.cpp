/*
 * Swaps by hard link and rename: link gives a file a second name without touching the first, so
 * the program's path is never empty between the steps.
 */
#if !defined(_WIN32)
#include "update/swap_steps.hpp"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "paths/rename_over.hpp"
#include "update/files/file.hpp"

namespace ovrid_gui::update {
namespace {

// Reads errno, so call it straight after the failed system call, before anything can overwrite it.
std::string system_text() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace

// A second name for the running build first, then one rename that replaces the program's name.
std::expected<void, std::string> swap_in(const SwapFiles& files, const std::function<void(SwapStep)>& step) {
  if (::link(files.exe.c_str(), files.old.c_str()) != 0) return std::unexpected("rename to .old: " + system_text());
  if (step) step(SwapStep::OldKept);
  if (auto renamed = paths::rename_over(files.fresh, files.exe); !renamed) {
    // The program's name still belongs to the running build; dropping the second name restores the
    // start.
    files::remove_entry(files.old);
    return std::unexpected("rename .new: " + renamed.error().message());
  }
  return {};
}

// At this point the program's name is the new build, which must get its second name before the
// rename replaces it.
void swap_back(const SwapFiles& files) {
  (void)::link(files.exe.c_str(), files.fresh.c_str());
  (void)paths::rename_over(files.old, files.exe);
}

}  // namespace ovrid_gui::update
#endif
