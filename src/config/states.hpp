#pragma once
// The per-character state file "states.toml": one table per character name with its switches and
// skill choices. Read at world entry; every change writes the character's table back at once.
//
//   ["名字"]
//   auto_hunt = true
//   minimap = false
//   skill = 12

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "paths/system.hpp"

namespace ovrid_gui::config {

// The settings of one character; an unset field means nothing is remembered for it.
struct Char {
  std::optional<std::uint8_t> skill;  // attack skill for hunting, 0 for the normal attack
  std::optional<std::uint8_t> buff;   // assist or summon skill, 6 for teleport
  std::optional<bool> auto_hunt;
  std::optional<bool> pk;
  std::optional<bool> music;
  std::optional<bool> sound;
  std::optional<bool> minimap;  // unset: hidden
  std::optional<bool> names;    // unset: shown
  toml::table other;            // keys of no field here, written back unchanged

  friend bool operator==(const Char&, const Char&) = default;
};

enum class StateSaveError {
  CreateFolder,  // the folder of the file could not be made
  KeepBroken,    // an unreadable file could not be moved aside, so it was not replaced
  Write,         // the new file could not be written
};
[[nodiscard]] std::string_view error_text(StateSaveError error);

inline constexpr std::string_view states_file_name = "states.toml";
// An unreadable "states.toml" is moved to this name before a save replaces it.
inline constexpr std::string_view broken_states_suffix = ".broken";

// "states.toml" in the per-user folder, or in the working directory when there is none.
[[nodiscard]] std::filesystem::path states_path(const paths::System& system = paths::host_system());

// The whole document; empty when the file is missing, not UTF-8 or not valid TOML.
[[nodiscard]] toml::table read_states(const paths::System& system = paths::host_system());

// The character's table (exact name); every field unset when it is missing or any known key is
// of the wrong type or out of range.
[[nodiscard]] Char load_char(std::string_view name, const paths::System& system = paths::host_system());

// Puts the character's table into the file, keeping every other top-level entry. Set fields and
// the other keys are written; unset fields are left out.
[[nodiscard]] std::expected<void, StateSaveError> save_char(std::string_view name, const Char& settings,
                                                            const paths::System& system = paths::host_system());

}  // namespace ovrid_gui::config
