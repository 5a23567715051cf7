// Received frames through the session's dispatch in every session state: whatever the server
// sends, a step gives nothing or a session end, never a crash. The first byte picks the state,
// the second the frame kind; the rest is the body. Writes fail (no connection), as they may.

#include <cstdint>
#include <span>
#include <vector>

#include "session_rig.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ovrid_client;
  static test::SessionRig rig;
  if (size < 2) return 0;
  rig.fresh_session();
  rig.enter_state(data[0]);
  proto::Frame frame{static_cast<proto::FrameKind>(data[1] & 3), std::vector<std::uint8_t>(data + 2, data + size)};
  (void)rig.run(rig.session().handle_frame(frame));
  return 0;
}
