#pragma once
// The last frame shown, kept to tell whether a new one would show anything else: a frame that
// lays out the same vertices, indices and draw commands over the same textures as the one on
// screen is not drawn again (the window keeps showing it), so a still screen costs its layout
// only, not the software renderer's work over every pixel.

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace ovrid_gui::shell {

class PresentedFrame {
 public:
  // True when `frame`, at that framebuffer size and generation of the textures, draws anything
  // else than the frame on screen; it is then the one kept, to be drawn.
  [[nodiscard]] bool replace(const ImDrawData& frame, int width, int height, std::uint64_t textures);
  // Whatever comes next is drawn: the window's pixels were lost or changed.
  void forget() { valid_ = false; }

 private:
  std::vector<std::uint8_t> shown_;
  std::vector<std::uint8_t> next_;
  bool valid_ = false;
};

}  // namespace ovrid_gui::shell
