/*
 * Turns a sound's name into a path by checks on its text alone, without asking the disk whether
 * the file exists.
 */
#include "sound/sound_files.hpp"

namespace ovrid_gui::sound {

std::optional<std::filesystem::path> file_in(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path relative(name);
  if (relative.has_root_path()) return std::nullopt;
  for (const std::filesystem::path& part : relative) {
    // Whole parts are compared, so "a..b.wav" passes while "a/../b.wav" does not.
    if (part == "..") return std::nullopt;
  }
  return folder / relative;
}

}  // namespace ovrid_gui::sound
