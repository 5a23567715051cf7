#pragma once
// A frame as the client sent it, opened by the server's side.

#include <cstdint>
#include <vector>

#include "ovrid_client/proto/frame_kind.hpp"

namespace ovrid_client::test {

// C1 body unscrambled (head code first); C3/C4 plain text deciphered and unscrambled (leading
// byte, head code, data, zero padding).
struct ClientFrame {
  proto::FrameKind kind{};
  std::vector<std::uint8_t> plain;
  friend bool operator==(const ClientFrame&, const ClientFrame&) = default;
};

}  // namespace ovrid_client::test
