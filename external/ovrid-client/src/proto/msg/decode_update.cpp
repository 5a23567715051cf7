// The update service's answers, with their big-endian fields.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

// The chunk header ends with the big-endian field at bytes 7 to 10, and the data takes the rest.
constexpr std::size_t CHUNK_DATA_AT = 11;

UpdateVersion version_at(Body body, std::size_t at) {
  return {read_u16_be(body, at), read_u16_be(body, at + 2), read_u16_be(body, at + 4)};
}

template <std::size_t N>
std::array<std::uint8_t, N> bytes_at(Body body, std::size_t at) {
  std::array<std::uint8_t, N> out{};
  std::ranges::copy(field(body, at, N), out.begin());
  return out;
}

}  // namespace

ServerMessage decode_update_answer(Body body) {
  using Kind = ServerMessage::UpdateAnswer::Kind;
  // The table limits byte 2 to 0 through 3 and sends 1 to decode_update_offer first, so 0, 2 and 3
  // arrive here.
  const auto kind = static_cast<Kind>(read_u8(body, 2));
  ServerMessage::UpdateAnswer answer{kind, std::nullopt, std::nullopt};
  // Other kinds leave the version empty although the 9-byte minimum means its bytes are present.
  if (kind == Kind::NoBuild || kind == Kind::NotABuild) answer.version = version_at(body, 3);
  return answer;
}

ServerMessage decode_update_offer(Body body) {
  // The fields run without gaps from byte 3 to 150: the signature starts at 87 and 87 + 64 = 151,
  // the minimum of the row. Unlike the other numbers, id is little-endian.
  UpdateOffer offer;
  offer.version = version_at(body, 3);
  offer.id = read_u32_le(body, 9);
  offer.size = read_u32_be(body, 13);
  offer.sha256 = bytes_at<32>(body, 17);
  offer.raw_size = read_u32_be(body, 49);
  offer.raw_sha256 = bytes_at<32>(body, 53);
  offer.chunk_size = read_u16_be(body, 85);
  offer.sig = bytes_at<64>(body, 87);
  return ServerMessage::UpdateAnswer{ServerMessage::UpdateAnswer::Kind::Offered, offer.version, offer};
}

ServerMessage decode_update_chunk(Body body) {
  // The 11-byte minimum keeps this subspan valid; a body of exactly 11 bytes gives an empty chunk.
  const Body data = body.subspan(CHUNK_DATA_AT);
  return ServerMessage::UpdateChunk{read_u8(body, 2), read_u32_le(body, 3), read_u32_be(body, 7),
                                    std::vector<std::uint8_t>(data.begin(), data.end())};
}

}  // namespace ovrid_client::proto::msg::detail
