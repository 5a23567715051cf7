#include "ovrid_client/proto/frame.hpp"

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

}  // namespace ovrid_client::proto
