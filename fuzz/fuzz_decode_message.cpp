// Received messages: any frame kind and body decode to a message without reading outside the body.
// The first input byte picks the frame kind; the rest is the body.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "ovrid_client/proto/msg/server_message.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ovrid_client::proto;
  if (size == 0) return 0;
  const auto kind = static_cast<FrameKind>(data[0] & 3);
  const std::span<const std::uint8_t> body{data + 1, size - 1};
  const msg::ServerMessage message = msg::decode_message(kind, body);
  if (const auto* unknown = message.get_if<msg::ServerMessage::Unknown>()) {
    if (unknown->kind != static_cast<std::uint8_t>(kind)) std::abort();
  }
  // Decoding looks at nothing but the body.
  if (!(msg::decode_message(kind, body) == message)) std::abort();
  return 0;
}
