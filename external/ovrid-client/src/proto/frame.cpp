#include "ovrid_client/proto/frame.hpp"

#include <cstdio>

namespace ovrid_client::proto {

std::string_view to_string(FrameKind kind) {
  switch (kind) {
    case FrameKind::C1: return "C1";
    case FrameKind::C2: return "C2";
    case FrameKind::C3: return "C3";
    case FrameKind::C4: return "C4";
  }
  return "C?";
}

std::string FrameError::to_string() const {
  const auto size = [this] { return std::get<FrameSize>(payload()); };
  switch (kind()) {
    case Io: return "io: " + std::get<std::error_code>(payload()).message();
    case UnknownLead: {
      char text[48];
      std::snprintf(text, sizeof text, "unknown frame lead byte 0x%02X", std::get<std::uint8_t>(payload()));
      return text;
    }
    case BadSize:
      return std::string{proto::to_string(size().kind)} + " frame with bad size " + std::to_string(size().length);
    case Decrypt: return "decrypt failed: " + std::get<std::string>(payload());
    case Encrypt: return "encrypt failed: " + std::get<std::string>(payload());
    case TooLong:
      return std::string{proto::to_string(size().kind)} + " frame too long: " + std::to_string(size().length) +
             " bytes";
  }
  return {};
}

}  // namespace ovrid_client::proto
