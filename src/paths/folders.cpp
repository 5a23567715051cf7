/*
 * Derives the program's folders from the executable's path, two environment variables and what
 * lies on disk. exe_path feeds the other lookups, and bundle_contents then decides between the
 * bundle layout and the plain one. find_data_dir sits on top, choosing between the per-user and
 * the shipped data.
 */
#include "paths/folders.hpp"

#include <system_error>

namespace ovrid_gui::paths {
namespace {

// Shared by both kinds of per-user folder; with another name, files already stored there would no
// longer be found.
constexpr std::string_view product_folder = "Kestro";

// The error_code form makes a failed query count as "no folder" instead of throwing.
bool is_folder(const path& candidate) {
  std::error_code error;
  return std::filesystem::is_directory(candidate, error);
}

// Parent of a path, none when it has none (a bare file name or a root).
std::optional<path> parent_of(const path& file) {
  if (!file.has_parent_path() || file.parent_path() == file) return std::nullopt;
  return file.parent_path();
}

// A folder named by the environment; a relative one counts as unset, since it would move with the
// working directory.
std::optional<path> absolute_environment(const System& system, std::string_view name) {
  auto value = system.environment(name);
  if (!value || value->is_relative()) return std::nullopt;
  return value;
}

}  // namespace

// Resolving symbolic links matters because the layout is judged by the parent folders: a link
// elsewhere would hide the bundle around the real file.
std::optional<path> exe_path(const System& system) {
  auto reported = system.executable();
  if (!reported) return std::nullopt;
  std::error_code error;
  auto canonical = std::filesystem::canonical(*reported, error);
  if (error) return reported;
  return canonical;
}

// Climbs one level at a time, so /Applications/X.app/Contents/MacOS/x yields
// /Applications/X.app/Contents.
std::optional<path> bundle_contents(const path& exe) {
  const auto macos = parent_of(exe);
  if (!macos || macos->filename() != "MacOS") return std::nullopt;
  const auto contents = parent_of(*macos);
  if (!contents || contents->filename() != "Contents") return std::nullopt;
  const auto bundle = parent_of(*contents);
  if (!bundle || bundle->extension() != ".app") return std::nullopt;
  return contents;
}

path exe_dir(const System& system) {
  const auto exe = exe_path(system);
  if (!exe) return system.working_dir();
  return parent_of(*exe).value_or(system.working_dir());
}

std::optional<path> resource_file(std::string_view name, const System& system) {
  const auto exe = exe_path(system);
  if (!exe) return std::nullopt;
  if (const auto contents = bundle_contents(*exe)) return *contents / "Resources" / name;
  const auto folder = parent_of(*exe);
  if (!folder) return std::nullopt;
  return *folder / name;
}

std::optional<path> user_dir(const System& system) {
  const auto exe = exe_path(system);
  if (!exe) return std::nullopt;
  // A bundle without a usable HOME ends here and does not go on to try APPDATA.
  if (bundle_contents(*exe)) {
    const auto home = absolute_environment(system, "HOME");
    if (!home) return std::nullopt;
    return *home / "Library/Application Support" / product_folder;
  }
  const auto folder = parent_of(*exe);
  if (!folder || !is_folder(*folder / "data" / "sound")) return std::nullopt;
  const auto appdata = absolute_environment(system, "APPDATA");
  if (!appdata) return std::nullopt;
  return *appdata / product_folder;
}

path user_dir_or_cwd(const System& system) { return user_dir(system).value_or(system.working_dir()); }

// The per-user data wins over the shipped data when both hold "sound". When neither does, the
// result may name a folder that does not exist.
path find_data_dir(const System& system) {
  const path own = user_dir_or_cwd(system) / "data";
  if (is_folder(own / "sound")) return own;
  if (const auto shipped = resource_file("data", system); shipped && is_folder(*shipped / "sound")) return *shipped;
  return own;
}

}  // namespace ovrid_gui::paths
