#pragma once
// Where a sound's file lies: a name relative to its folder, at most with subfolders.

#include <filesystem>
#include <optional>
#include <string_view>

namespace ovrid_gui::sound {

// `folder` joined with `name`; none for an empty or absolute name, one with a ".." part or a
// NUL byte, which could reach files outside the folder.
[[nodiscard]] std::optional<std::filesystem::path> file_in(const std::filesystem::path& folder, std::string_view name);

}  // namespace ovrid_gui::sound
