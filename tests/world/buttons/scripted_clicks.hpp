#pragma once
// A click source for the panel buttons that clicks every area whose id is listed ("id" or
// "id/index") and records every area laid, with its rect.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/buttons/show_panel_buttons.hpp"

namespace ovrid_gui::test {

class ScriptedClicks final : public world::buttons::ButtonSense {
 public:
  explicit ScriptedClicks(std::set<std::string> clicks) : clicks_(std::move(clicks)) {}
  bool clicked(const paint::Rect& rect, std::string_view id, int index, bool) override {
    const std::string name = std::string(id) + (index ? "/" + std::to_string(index) : "");
    laid.insert(name);
    rects[name] = rect;
    return clicks_.contains(name);
  }
  void tooltip(std::string_view text) override { tips.emplace_back(text); }
  std::set<std::string> laid;
  std::map<std::string, paint::Rect> rects;
  std::vector<std::string> tips;

 private:
  std::set<std::string> clicks_;
};

}  // namespace ovrid_gui::test
