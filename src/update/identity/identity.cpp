/*
 * Turns build settings into the texts the updater parses, and stops compilation when the version
 * or the keys are not set.
 */
#include "update/release/identity.hpp"

#if !defined(KESTRO_BUILD_VERSION) || !defined(KESTRO_UPDATE_PUBKEYS)
#error "the build names the version and the release keys"
#endif

namespace ovrid_gui::update::identity {

std::string_view version_text() { return KESTRO_BUILD_VERSION; }

std::string_view platform_text() {
#if defined(KESTRO_UPDATE_PLATFORM)
  // An explicit setting wins, even on Windows x86-64, where the id would otherwise be detected.
  return KESTRO_UPDATE_PLATFORM;
#elif defined(_WIN32) && (defined(_M_X64) || defined(__x86_64__))
  return "windows-x86_64";
#else
  return "";
#endif
}

std::string_view release_keys_text() { return KESTRO_UPDATE_PUBKEYS; }

}  // namespace ovrid_gui::update::identity
