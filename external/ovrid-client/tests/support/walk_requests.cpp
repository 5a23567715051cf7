/*
 * Decodes the client's walk frames and builds the requests a script expects from a moving
 * character. The strict walk_packet decodes a frame with read_walk and compares the values, while
 * teleport, gate and pick-up requests go through exact_c3, which compares plain bytes. Both kinds
 * of check return nothing on a match and otherwise a text of what came instead.
 */
#include "walk_requests.hpp"

#include <string>

namespace ovrid_client::test::script {
namespace {

using proto::FrameKind;

std::string tile_text(std::uint8_t x, std::uint8_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string walk_text(const WalkRequest& walk) {
  std::string text = "walk from " + tile_text(walk.x, walk.y) + " steps";
  for (std::uint8_t step : walk.steps) text += " " + std::to_string(step);
  return text;
}

// A C3 request whose plain text must equal `plain` up to the cipher's zero padding.
Request exact_c3(std::string name, std::vector<std::uint8_t> plain) {
  Request wanted = request(std::move(name), FrameKind::C3, plain.at(1), plain.at(2));
  // The lambda keeps its own copy of the bytes, because the check runs after this function has
  // returned.
  wanted.check = [plain](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    if (frame.plain.size() < plain.size()) return describe(frame);
    for (std::size_t i = 0; i < frame.plain.size(); ++i) {
      // Bytes past the wanted text must be zero: five wanted bytes may arrive as eight if the last
      // three are 0.
      const std::uint8_t expected = i < plain.size() ? plain[i] : 0;
      if (frame.plain[i] != expected) return describe(frame);
    }
    return std::nullopt;
  };
  return wanted;
}

}  // namespace

std::optional<WalkRequest> read_walk(const ClientFrame& frame) {
  const auto& p = frame.plain;
  if (frame.kind != FrameKind::C1 || p.size() < 4 || p[0] != 0xD7) return std::nullopt;
  WalkRequest walk{p[1], p[2], {}};
  const std::size_t count = p[3] & 0x0F;
  // Without steps there is no packed byte to compare with, so the start tile alone is the result.
  if (count == 0) return walk;
  // The first direction stands in the header and again in the first packed byte.
  if (p.size() < 4 + (count + 1) / 2 || (p[3] >> 4 & 7) != (p[4] >> 4 & 7)) return std::nullopt;
  // Two directions share a byte, the earlier in the high half: three steps take (3 + 1) / 2 = 2
  // bytes, and 0x12, 0x30 read as 1, 2, 3.
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint8_t packed = p[4 + k / 2];
    walk.steps.push_back(k % 2 == 0 ? packed >> 4 & 7 : packed & 7);
  }
  return walk;
}

Request walk_packet() { return request("walk packet", FrameKind::C1, 0xD7); }

Request walk_packet(const WalkRequest& wanted) {
  Request request = walk_packet();
  request.name = walk_text(wanted);
  request.check = [wanted](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    const auto walk = read_walk(frame);
    if (!walk) return describe(frame);
    if (*walk != wanted) return walk_text(*walk);
    return std::nullopt;
  };
  return request;
}

Request teleport_request(std::uint8_t x, std::uint8_t y) {
  return exact_c3("teleport to " + tile_text(x, y), {0x00, 0x1C, 0x00, x, y});
}

Request gate_move_request(std::uint8_t gate) {
  return exact_c3("gate move " + std::to_string(gate), {0x00, 0x1C, gate, 0x00, 0x00});
}

Request pick_up_request(ObjectId item) {
  return exact_c3("pick up " + std::to_string(item),
                  {0x00, 0x22, static_cast<std::uint8_t>(item >> 8), static_cast<std::uint8_t>(item & 0xFF)});
}

Request idle_face() { return request("idle facing", FrameKind::C1, 0x18); }

}  // namespace ovrid_client::test::script
