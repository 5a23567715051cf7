#include "paths/rename_over.hpp"

#include <chrono>
#include <thread>

namespace ovrid_gui::paths {

// The renames themselves are in rename_over_posix.cpp and rename_over_win32.cpp.
void pause_before_renaming_again() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace ovrid_gui::paths
