#pragma once
// The player's own looks in place of the built-in ones. The look files written in the scene are
// laid into a fresh arts folder and read by the arts loader; each listed monster class and item is
// drawn as the game draws it without them ("built-in") and with them ("yours"), and the folder's
// report is printed under them.
//
//   "user_looks": {"files": {"mobs/hound.txt": ["o = 202020", "..oo.."], ...},
//                  "classes": [1, 15], "items": [[0, 0]], "cell": 4}

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "arts/looks.hpp"
#include "gallery.hpp"

namespace ovrid_gui::scene {

struct UserLooksScene {
  std::shared_ptr<const arts::Looks> looks;
  std::vector<std::string> report;  // the report's lines, its folder named "arts"
  std::vector<std::uint16_t> classes;
  std::vector<arts::ItemCode> items;
  float cell = 4;
};

[[nodiscard]] std::expected<UserLooksScene, SceneFault> read_user_looks(const json::Value& value,
                                                                        const std::string& where);
// Each class and item as a pair of pictures under its name, then the report's lines as titles.
[[nodiscard]] GalleryLayout user_looks_layout(const UserLooksScene& scene, const paint::Rect& screen);

}  // namespace ovrid_gui::scene
