// Update-service requests.
#include <algorithm>

#include "body_writer.hpp"

namespace ovrid_client::proto::msg {

using detail::BodyWriter;

RequestBody build_update_query(const UpdateVersion& version, std::string_view platform_id) {
  const auto id = platform_id.substr(0, std::min(platform_id.size(), PLATFORM_ID_BYTES));
  return BodyWriter{0xFA, 0x01}
      .u16_be(version.major)
      .u16_be(version.minor)
      .u16_be(version.patch)
      .u8(static_cast<std::uint8_t>(id.size()))
      .bytes({reinterpret_cast<const std::uint8_t*>(id.data()), id.size()})
      .take();
}

// The build id is little-endian and the offset big-endian, as the chunk answer returns them.
RequestBody build_update_chunk_request(std::uint32_t build_id, std::uint32_t offset) {
  return BodyWriter{0xFA, 0x02}.u32_le(build_id).u32_be(offset).take();
}

}  // namespace ovrid_client::proto::msg
