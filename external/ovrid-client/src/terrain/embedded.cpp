#include "ovrid_client/terrain/embedded.hpp"

#include "placeholder_files.hpp"

namespace ovrid_client::terrain {

std::span<const std::uint8_t> embedded_terrain(std::uint8_t file) {
  if (file >= placeholder::file_count) return {};
  const placeholder::FileSlice slice = placeholder::files[file];
  return {placeholder::blob() + slice.offset, slice.length};
}

}  // namespace ovrid_client::terrain
