#pragma once
// Where this frame's widgets lay, by their labels. Tests and tools that drive the windows without
// a person install a probe and click at what it found; without one nothing is kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace ovrid_gui::modals {

struct ProbedItem {
  std::string label;  // as given to the widget, "##" suffixes included
  ImVec2 min, max;
  bool enabled = true;
};

class ItemProbe {
 public:
  void clear() { items_.clear(); }
  void note(std::string_view label, ImVec2 min, ImVec2 max, bool enabled);
  // The last item noted under `label` in this frame.
  [[nodiscard]] const ProbedItem* find(std::string_view label) const;
  [[nodiscard]] std::optional<ImVec2> centre(std::string_view label) const;
  [[nodiscard]] const std::vector<ProbedItem>& items() const { return items_; }

 private:
  std::vector<ProbedItem> items_;
};

// Null stops probing.
void install_probe(ItemProbe* probe);
[[nodiscard]] bool probing();
// Notes the toolkit's last item under `label` when a probe is installed.
void probe_last_item(std::string_view label, bool enabled = true);

}  // namespace ovrid_gui::modals
