/*
 * Flattens the one open NPC window into flags for the panels, and turns closing it into a request
 * that is sent later. An empty window gives the default flags and no request.
 */
#include "npc/open_window.hpp"

#include <variant>

#include "vocab/overloaded.hpp"

namespace ovrid_gui::npc {

using vocab::HarmonyKind;
using vocab::NpcWindow;

OpenNpcWindows open_npc_windows(const std::optional<OpenNpcWindow>& window) {
  OpenNpcWindows open;
  if (!window) return open;
  std::visit(vocab::Overloaded{
                 [&](const NpcWindow::Warehouse&) { open.warehouse = true; },
                 [&](const NpcWindow::Shop&) { open.shop = true; },
                 [&](const NpcWindow::ChaosMachine&) { open.mix_box = true; },
                 [&](const NpcWindow::Trainer&) { open.trainer = true; },
                 [&](const NpcWindow::Harmony& harmony) {
                   // Harmony shares the mix box; `harmony` being set tells the two apart.
                   open.mix_box = true;
                   open.harmony = static_cast<HarmonyKind>(harmony.answer.kind);
                   open.answer = harmony.answer.data;
                 },
             },
             window->window.v);
  return open;
}

void close_npc_window(std::optional<OpenNpcWindow>& window, std::optional<vocab::NpcKind>& close_request) {
  if (!window) return;
  // The kind is read from the window, so this comes before the reset.
  close_request = vocab::npc_kind_of_window(window->window);
  window.reset();
}

}  // namespace ovrid_gui::npc
