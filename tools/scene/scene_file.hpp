#pragma once
// A scene file: a JSON object with the tool's own settings and one key per part of the picture.
//
//   {
//     "size": [1280, 1024],         screen in points (default 800 by 600)
//     "pixels_per_point": 1.5,      physical pixels per point (default 1)
//     "background": "0xFF30343C",   the colour under everything (default opaque black)
//     "time": 2.5,                  seconds handed to every part (default 0)
//     "gallery": { ... }            a part: each part reads its own key
//   }
//
// Parts live in parts/, one file each, and register themselves with a `PartRegistration`: its key,
// its layer (parts paint in layer order, lowest first) and the function that reads its value into
// a painting. A key that no part reads is a fault, so a typo never goes unseen. Parts that build one
// world together (a map, the figures on it, the session's state) share it through `SceneWorld`.

#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"
#include "paint/painter.hpp"
#include "paint/texture_service.hpp"

namespace ovrid_gui::scene {

enum class SceneError {
  NotAnObject,
  UnknownKey,
  NotANumber,
  OutOfRange,
  NotAColour,
  NotAFlag,
  NotAList,
  WrongLength,
  NotAChoice,
  NotAText,
  NotAFileName,
  NotWritten,
};
[[nodiscard]] std::string_view error_text(SceneError error);

struct SceneFault {
  SceneError error;
  std::string where;  // the key path, "gallery.cell"
};

struct SceneSettings {
  float width = 800, height = 600;
  float pixels_per_point = 1;
  paint::Colour background = paint::argb(0xFF000000);
  double time = 0;
};

// What the parts of one scene build together while they are read, and paint from. Parts that
// share state (the map, the snapshot, the session's world-view state) add it here as members.
struct SceneWorld {
  SceneSettings settings;
};

// What each painting is handed every frame.
struct SceneFrame {
  paint::Rect screen;
  double time = 0;
  SceneWorld& world;
  paint::TextureService* textures = nullptr;  // none when nothing renders the scene
};

using Painting = std::function<void(paint::Painter& painter, SceneFrame& frame)>;

struct PartReader {
  std::string_view key;
  int layer = 0;
  std::expected<Painting, SceneFault> (*read)(const json::Value& value, const std::string& where,
                                              SceneWorld& world) = nullptr;
};

class PartRegistration {
 public:
  explicit PartRegistration(PartReader reader);
};
[[nodiscard]] std::span<const PartReader> registered_parts();

struct Scene {
  SceneSettings settings;
  std::unique_ptr<SceneWorld> world;  // stays in place: paintings may keep pointers into it
  std::vector<Painting> paintings;    // in layer order
};

[[nodiscard]] std::expected<Scene, SceneFault> read_scene(const json::Value& file, std::span<const PartReader> parts);
[[nodiscard]] std::expected<SceneSettings, SceneFault> read_settings(const json::Value& file);

// Readers for the parts' values. Each fault names the key path it found.
[[nodiscard]] std::expected<const json::Object*, SceneFault> object_at(const json::Value& value,
                                                                      const std::string& where);
[[nodiscard]] std::expected<void, SceneFault> only_keys(const json::Object& object,
                                                        std::initializer_list<std::string_view> keys,
                                                        const std::string& where);
[[nodiscard]] std::expected<double, SceneFault> number_or(const json::Value& object, std::string_view key,
                                                          double fallback, double low, double high,
                                                          const std::string& where);
[[nodiscard]] std::expected<bool, SceneFault> flag_or(const json::Value& object, std::string_view key, bool fallback,
                                                      const std::string& where);
// A list of exactly `count` numbers, each within low..high.
[[nodiscard]] std::expected<std::vector<double>, SceneFault> numbers_of(const json::Value& value, std::size_t count,
                                                                      double low, double high,
                                                                      const std::string& where);
// The index of the key's text among `names`.
[[nodiscard]] std::expected<std::size_t, SceneFault> choice_or(const json::Value& object, std::string_view key,
                                                               std::initializer_list<std::string_view> names,
                                                               std::size_t fallback, const std::string& where);
// A colour written as the text "0xAARRGGBB".
[[nodiscard]] std::expected<paint::Colour, SceneFault> colour_or(const json::Value& object, std::string_view key,
                                                                 paint::Colour fallback, const std::string& where);

}  // namespace ovrid_gui::scene
