#include "update/platform.hpp"

namespace ovrid_gui::update {

std::optional<std::string_view> platform_id() {
#if defined(_WIN32) && (defined(_M_X64) || defined(__x86_64__))
  return "windows-x86_64";
#else
  return std::nullopt;
#endif
}

}  // namespace ovrid_gui::update
