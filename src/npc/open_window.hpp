#pragma once
// The one NPC window that may be open, the NPC that opened it, and what the panels read of it.

#include <optional>

#include "ovrid_client/object_id.hpp"
#include "vocab/npc_windows.hpp"

namespace ovrid_gui::npc {

struct OpenNpcWindow {
  vocab::NpcWindow window;
  ovrid_client::ObjectId npc = 0;
  friend bool operator==(const OpenNpcWindow&, const OpenNpcWindow&) = default;
};

// The kind of the open NPC window, none while no window is open.
[[nodiscard]] const vocab::NpcKind* open_kind(const std::optional<OpenNpcWindow>& window);

template <class Kind>
[[nodiscard]] bool window_is(const std::optional<OpenNpcWindow>& window) {
  return window && window->window.kind.is<Kind>();
}
// The goods of the open shop, none while no shop is open.
[[nodiscard]] const ovrid_client::client::ItemList* shop_goods(const std::optional<OpenNpcWindow>& window);
[[nodiscard]] bool mix_box_open(const std::optional<OpenNpcWindow>& window);
[[nodiscard]] std::optional<vocab::HarmonyKind> open_harmony(const std::optional<OpenNpcWindow>& window);

// Closes the window, if one is open, and leaves the close request for the frame update to send.
void close_npc_window(std::optional<OpenNpcWindow>& window, std::optional<vocab::NpcKind>& close_request);

}  // namespace ovrid_gui::npc
