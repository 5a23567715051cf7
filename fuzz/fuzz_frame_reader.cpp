// Raw bytes from the server through the reader's frame steps: frames or one FrameError, never a
// crash, a hang or an allocation beyond the 16-bit length field.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/proto/frame_split.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ovrid_client;
  static const auto context = ovriddec::make_cipher_context();
  std::span<const std::uint8_t> stream{data, size};
  for (;;) {
    const std::size_t before = stream.size();
    auto frame = proto::cut_frame(stream, context->decrypt_keys);
    if (!frame) {
      if (frame.error().to_string().empty()) std::abort();
      return 0;
    }
    // Every frame consumes bytes, and no body outgrows its frame.
    if (stream.size() >= before || frame->body.size() > before) std::abort();
  }
}
