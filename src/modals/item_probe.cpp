/*
 * Records where widgets were drawn so that a driver can look them up by label.
 */
#include "modals/item_probe.hpp"

namespace ovrid_gui::modals {
namespace {

// Not owned: an installed probe must outlive its use here, or be replaced by null first.
ItemProbe* installed = nullptr;

}  // namespace

void ItemProbe::note(std::string_view label, ImVec2 min, ImVec2 max, bool enabled) {
  items_.push_back({std::string(label), min, max, enabled});
}

const ProbedItem* ItemProbe::find(std::string_view label) const {
  // Searches from the back so the latest note of a repeated label wins. The returned pointer is
  // valid only until the next note or clear.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->label == label) return &*it;
  }
  return nullptr;
}

std::optional<ImVec2> ItemProbe::centre(std::string_view label) const {
  const ProbedItem* item = find(label);
  if (item == nullptr) return std::nullopt;
  return ImVec2{(item->min.x + item->max.x) / 2, (item->min.y + item->max.y) / 2};
}

void install_probe(ItemProbe* probe) { installed = probe; }

bool probing() { return installed != nullptr; }

// Call it directly after the widget, because ImGui's item rectangle belongs to the last item
// submitted.
void probe_last_item(std::string_view label, bool enabled) {
  if (installed == nullptr) return;
  installed->note(label, ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), enabled);
}

}  // namespace ovrid_gui::modals
