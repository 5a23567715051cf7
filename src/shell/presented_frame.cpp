/*
 * Flattens a frame into one run of bytes and compares it with the run kept from the last frame
 * that differed. The two buffers swap roles on a change, so their memory is reused from frame to
 * frame.
 */
#include "shell/presented_frame.hpp"

#include <imgui.h>

#include <cstring>

namespace ovrid_gui::shell {
namespace {

// Takes the object's bytes as they lie in memory, so T must be trivially copyable.
template <class T>
void append(std::vector<std::uint8_t>& out, const T* data, std::size_t count) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

template <class T>
void append_value(std::vector<std::uint8_t>& out, const T& value) {
  append(out, &value, 1);
}

}  // namespace

// Everything the renderer reads of a frame, flattened: sizes, then each list's commands (clip,
// texture, offsets and counts), vertices and indices. A frame with a callback always counts as new.
bool PresentedFrame::replace(const ImDrawData& frame, int width, int height, std::uint64_t textures) {
  std::vector<std::uint8_t>& out = next_;
  out.clear();
  append_value(out, width);
  append_value(out, height);
  // New pixels under an unchanged texture id alter nothing else in these bytes; this number makes
  // such a frame differ.
  append_value(out, textures);
  append_value(out, frame.DisplayPos);
  append_value(out, frame.DisplaySize);
  append_value(out, frame.FramebufferScale);
  append_value(out, frame.CmdListsCount);
  bool callbacks = false;
  for (int n = 0; n < frame.CmdListsCount; ++n) {
    const ImDrawList& list = *frame.CmdLists[n];
    append_value(out, list.CmdBuffer.Size);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      append_value(out, cmd.ClipRect);
      append_value(out, cmd.TextureId);
      append_value(out, cmd.VtxOffset);
      append_value(out, cmd.IdxOffset);
      append_value(out, cmd.ElemCount);
      callbacks = callbacks || cmd.UserCallback != nullptr;
    }
    append_value(out, list.VtxBuffer.Size);
    append(out, list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size));
    append_value(out, list.IdxBuffer.Size);
    append(out, list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size));
  }
  // The sizes are compared first, so memcmp stays within both buffers.
  const bool same = valid_ && !callbacks && next_.size() == shown_.size() &&
                    std::memcmp(next_.data(), shown_.data(), shown_.size()) == 0;
  if (same) return false;
  // The old frame's bytes land in next_, which the following call clears before filling.
  shown_.swap(next_);
  valid_ = true;
  return true;
}

}  // namespace ovrid_gui::shell
