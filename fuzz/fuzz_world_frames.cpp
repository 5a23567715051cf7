// A run of received frames in the world, as the loop handles them: each frame, then the pet
// step. Whatever the server sends in whatever order, every step gives nothing or a session end,
// never a crash; the run stops at the first end, as the session would. Writes fail (no
// connection), as they may. Input: frames of [kind byte][length, 2 bytes big-endian][body].

#include <cstdint>
#include <span>
#include <vector>

#include "session_rig.hpp"

namespace {

constexpr std::size_t IN_WORLD = 7;
constexpr std::size_t MAX_FRAMES = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ovrid_client;
  static test::SessionRig rig;
  rig.fresh_session();
  rig.enter_state(IN_WORLD);
  std::span<const std::uint8_t> rest{data, size};
  for (std::size_t count = 0; count < MAX_FRAMES && rest.size() >= 3; ++count) {
    const auto kind = static_cast<proto::FrameKind>(rest[0] & 3);
    const std::size_t length = std::min<std::size_t>((rest[1] << 8) | rest[2], rest.size() - 3);
    proto::Frame frame{kind, std::vector<std::uint8_t>(rest.begin() + 3, rest.begin() + 3 + length)};
    rest = rest.subspan(3 + length);
    if (rig.run(rig.session().handle_frame(frame))) break;
    if (!rig.session().in_world()) break;
    if (rig.run(rig.session().run_pet_step())) break;
  }
  return 0;
}
