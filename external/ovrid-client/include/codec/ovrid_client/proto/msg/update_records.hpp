#pragma once
// Values of the update service's answers.

#include <array>
#include <cstdint>

namespace ovrid_client::proto::msg {

struct UpdateVersion {
  std::uint16_t major = 0;
  std::uint16_t minor = 0;
  std::uint16_t patch = 0;
  friend auto operator<=>(const UpdateVersion&, const UpdateVersion&) = default;
};

// A build the server offers. The digests and the signature are copied without a look.
struct UpdateOffer {
  UpdateVersion version;
  std::uint32_t id = 0;
  std::uint32_t size = 0;
  std::array<std::uint8_t, 32> sha256{};
  std::uint32_t raw_size = 0;
  std::array<std::uint8_t, 32> raw_sha256{};
  std::uint16_t chunk_size = 0;
  std::array<std::uint8_t, 64> sig{};
  friend bool operator==(const UpdateOffer&, const UpdateOffer&) = default;
};

}  // namespace ovrid_client::proto::msg
