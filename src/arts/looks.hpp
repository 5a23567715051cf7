#pragma once
// The user's own pictures from the data folder's "arts" folder.

#include <filesystem>

namespace ovrid_gui::arts {

// Loads the user pictures of the data folder. Until user pictures are read, this loads nothing
// and writes no report.
void load_looks(const std::filesystem::path& data_dir);

}  // namespace ovrid_gui::arts
