/*
 * Turns an empty platform text into none, so callers test for a value instead of comparing
 * strings.
 */
#include "update/platform.hpp"

#include "update/release/identity.hpp"

namespace ovrid_gui::update {

std::optional<std::string_view> platform_id() {
  const std::string_view platform = identity::platform_text();
  if (platform.empty()) return std::nullopt;
  return platform;
}

}  // namespace ovrid_gui::update
