#include "npc/open_window.hpp"

namespace ovrid_gui::npc {

const vocab::NpcKind* open_kind(const std::optional<OpenNpcWindow>& window) {
  return window ? &window->window.kind : nullptr;
}

const ovrid_client::client::ItemList* shop_goods(const std::optional<OpenNpcWindow>& window) {
  return window_is<vocab::NpcKind::Shop>(window) ? &window->window.goods : nullptr;
}

bool mix_box_open(const std::optional<OpenNpcWindow>& window) {
  return window && vocab::holds_mix_box(window->window.kind);
}

std::optional<vocab::HarmonyKind> open_harmony(const std::optional<OpenNpcWindow>& window) {
  return window ? vocab::harmony_of(window->window.kind) : std::nullopt;
}

void close_npc_window(std::optional<OpenNpcWindow>& window, std::optional<vocab::NpcKind>& close_request) {
  if (!window) return;
  close_request = window->window.kind;
  window.reset();
}

}  // namespace ovrid_gui::npc
