#include "arts/looks.hpp"

namespace ovrid_gui::arts {

void load_looks(const std::filesystem::path& data_dir) { (void)data_dir; }

}  // namespace ovrid_gui::arts
