#pragma once
// The arts loader: reads the player's look files at start-up, keeps the good ones in the look
// registry and writes "report.txt" with the reason for every file it did not take.
//
//   arts/mobs/skull_beast.txt       a monster or NPC look, named after the built-in look
//   arts/items/swords/kris.txt      an item look, in its family's folder, exactly the item's size
//
// Every problem costs only its file (or its attack lines: the look then lunges); nothing stops
// the loading.

#include <filesystem>
#include <optional>

#include "arts/look_report.hpp"
#include "arts/looks.hpp"

namespace ovrid_gui::arts {

inline constexpr std::size_t MIN_MONSTER_CELLS = 6;
inline constexpr std::size_t MAX_MONSTER_CELLS = 20;

struct ArtsFolder {
  Looks looks;
  LookReport report;
};

// The looks of one arts folder (its "mobs" and "items"), and its report.
[[nodiscard]] ArtsFolder read_arts_folder(const std::filesystem::path& arts);

// The data folder's "arts", then the per-user folder's: the looks of the first that loads any,
// else none. Each folder read is reported into it when it loaded or skipped something.
[[nodiscard]] Looks read_looks(const std::filesystem::path& data_dir, const std::optional<std::filesystem::path>& user_dir);

// Sets the look registry from the data folder and the per-user folder; once, at start-up.
void load_looks(const std::filesystem::path& data_dir);

}  // namespace ovrid_gui::arts
