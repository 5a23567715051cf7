#pragma once
// What makes a program this build, as the build set it: its version, the update platform whose
// offered builds it runs, and the public keys that sign them. Every program links exactly one
// identity: the build settings' own, or another that the program names (module.cmake).

#include <string_view>

namespace ovrid_gui::update::identity {

// The running version's text, "major.minor.patch".
[[nodiscard]] std::string_view version_text();
// The update platform id; empty when this build runs no offered build.
[[nodiscard]] std::string_view platform_text();
// The release keys: 64 hex digits each, separated by commas; empty for none.
[[nodiscard]] std::string_view release_keys_text();

}  // namespace ovrid_gui::update::identity
