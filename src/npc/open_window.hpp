#pragma once
// The one NPC window that may be open, the NPC that opened it, and what the panels read of it.

#include <array>
#include <cstdint>
#include <optional>

#include "ovrid_client/object_id.hpp"
#include "vocab/npc_windows.hpp"

namespace ovrid_gui::npc {

struct OpenNpcWindow {
  vocab::NpcWindow window;
  ovrid_client::ObjectId npc = 0;
  friend bool operator==(const OpenNpcWindow&, const OpenNpcWindow&) = default;
};

// What the panels read of the open NPC window.
struct OpenNpcWindows {
  bool warehouse = false;
  bool shop = false;
  bool mix_box = false;
  bool trainer = false;
  std::optional<vocab::HarmonyKind> harmony;
  std::array<std::uint8_t, 6> answer{};
  friend bool operator==(const OpenNpcWindows&, const OpenNpcWindows&) = default;
};

[[nodiscard]] OpenNpcWindows open_npc_windows(const std::optional<OpenNpcWindow>& window);

// Closes the window, if one is open, and leaves the close request for the frame update to send.
void close_npc_window(std::optional<OpenNpcWindow>& window, std::optional<vocab::NpcKind>& close_request);

}  // namespace ovrid_gui::npc
