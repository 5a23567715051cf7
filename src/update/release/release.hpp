#pragma once
// The release message: the bytes a release signature covers. It names the platform, the version
// and the size and digest of the executable the download decompresses to; the build id, the
// compressed size and digest and the part size only describe the transfer and are not in it.

#include <cstdint>
#include <string_view>
#include <vector>

#include <ovrid_client/proto/msg/update_records.hpp>

namespace ovrid_gui::update {

using UpdateOffer = ovrid_client::proto::msg::UpdateOffer;

inline constexpr std::string_view release_tag = "Kestro-update-v1\n";

// The tag, the platform id and a line feed, the version as three big-endian u16, `raw_size` as
// a big-endian u32 and `raw_sha256`: the platform id's length + 60 bytes.
[[nodiscard]] std::vector<std::uint8_t> build_release_message(const UpdateOffer& offer, std::string_view platform);

}  // namespace ovrid_gui::update
