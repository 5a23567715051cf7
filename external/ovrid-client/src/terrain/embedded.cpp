/*
 * Finds a built-in terrain file's bytes by number; a number out of range or without a file gives
 * an empty span.
 */
#include "ovrid_client/terrain/embedded.hpp"

#include "built_in_files.hpp"

namespace ovrid_client::terrain {

std::span<const std::uint8_t> embedded_terrain(std::uint8_t file) {
  if (file >= built_in::file_count) return {};
  const built_in::FileSlice slice = built_in::files[file];
  return {built_in::blob() + slice.offset, slice.length};
}

}  // namespace ovrid_client::terrain
