/*
 * Lays out the bytes a release signature is checked against. Field order, widths and byte order
 * are part of the signed format: changing one makes existing signatures fail.
 */
#include "update/release/release.hpp"

namespace ovrid_gui::update {
namespace {

void put_text(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void put_be(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Highest byte first: 0x0102 in 2 bytes uses shifts 8 and 0 and gives 01 02.
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::vector<std::uint8_t> build_release_message(const UpdateOffer& offer, std::string_view platform) {
  std::vector<std::uint8_t> message;
  // 43 is the line feed (1), the version (6), the size (4) and the digest (32).
  message.reserve(release_tag.size() + platform.size() + 43);
  put_text(message, release_tag);
  put_text(message, platform);
  // Marks where the variable-length platform id ends and the fixed-width fields begin.
  message.push_back('\n');
  put_be(message, offer.version.major, 2);
  put_be(message, offer.version.minor, 2);
  put_be(message, offer.version.patch, 2);
  put_be(message, offer.raw_size, 4);
  message.insert(message.end(), offer.raw_sha256.begin(), offer.raw_sha256.end());
  return message;
}

}  // namespace ovrid_gui::update
