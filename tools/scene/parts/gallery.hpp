#pragma once
// The gallery: every built-in picture with its name under it, in sections: the looks, the class
// figures with their outlaw palettes, wings and cape, the ground pictures, and the marks,
// fallbacks and the merle.
//
//   "gallery": {"cell": 2, "columns": 9, "labels": true}

#include <expected>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "arts/look/picture.hpp"

namespace ovrid_gui::scene {

struct GalleryOptions {
  float cell = 2;   // points per picture cell
  int columns = 9;  // pictures per row
  bool labels = true;  // names under the pictures and section titles
};

struct GalleryEntry {
  std::string label;
  arts::PictureRows rows;
  arts::Palette palette;
  paint::Point top_left;
  float cell = 2;
  paint::Point label_at;  // the middle of the name's top edge, level across a row
};

struct GalleryTitle {
  std::string text;
  paint::Point at;  // top left
};

struct GalleryLayout {
  std::vector<GalleryEntry> entries;
  std::vector<GalleryTitle> titles;
  float bottom = 0;  // below the last row
};

[[nodiscard]] std::expected<GalleryOptions, SceneFault> read_gallery_options(const json::Value& value,
                                                                             const std::string& where);
[[nodiscard]] GalleryLayout gallery_layout(const GalleryOptions& options, const paint::Rect& screen);
// The entry of a label; none when the gallery has no such picture.
[[nodiscard]] const GalleryEntry* gallery_entry(const GalleryLayout& layout, std::string_view label);
void paint_gallery(paint::Painter& painter, const GalleryOptions& options, const GalleryLayout& layout);

}  // namespace ovrid_gui::scene
