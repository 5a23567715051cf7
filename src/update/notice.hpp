#pragma once
// The update notice the world view shows while the phase is not Idle: one short label or button
// with a text on hover. Worked out here as plain values; update/ui paints them.

#include <cstdint>
#include <optional>
#include <string>

#include "update/status.hpp"

namespace ovrid_gui::update {

// What the world view keeps of the updater.
struct UpdateNotice {
  PhaseRecord phase;           // copied from the shared status every frame
  bool restart_asked = false;  // the player pressed "重启": the restart window is wanted
};

// The control's short text.
[[nodiscard]] std::string status_label(const PhaseRecord& phase);

enum class NoticeClick : std::uint8_t {
  Nothing,
  StartDownload,   // the background download the player asked for
  RequestRestart,  // the restart window
};

struct NoticeControl {
  bool button = false;      // a label otherwise
  bool emphasised = false;  // bold text
  std::uint32_t colour = 0;  // 0xAABBGGRR
  std::string label;
  std::string hover;
  NoticeClick click = NoticeClick::Nothing;  // what a click on it asks for
  friend bool operator==(const NoticeControl&, const NoticeControl&) = default;
};

// None while Idle.
[[nodiscard]] std::optional<NoticeControl> notice_control(const PhaseRecord& phase, BuildVersion running);

}  // namespace ovrid_gui::update
