// The ground of maps, drawn as the world view draws it: views of the built-in maps or of
// synthetic ones, each through the terrain texture or tile by tile, with the tiles beyond the
// map's edge, and optionally the map's minimap texture beside it.
//
//   "terrain": {
//     "path": "texture",                 or "tiles": the world view without terrain textures
//     "views": [{                         at most 40
//       "rect": [0, 0, 400, 300],        the view on the screen, in points; without it only the
//                                         minimap is drawn
//       "map": 0,                         the map number: its class and its move gates
//       "own": [122, 232],                the own drawn position, in tiles
//       "grid": "bands",                  attribute (x + y) / 2: every value in diagonal bands;
//                                         "flat" (all 0), "none" (a map without a grid) or
//                                         "built-in" (the map's own grid, as the program carries it)
//       "fills": [{"from": [121, 232], "to": [123, 233], "attribute": 1}],
//       "minimap": [410, 10, 256],        its minimap texture: left, top, side
//       "label": "map 0"
//     }]
//   }
//
// A view of a map with a grid that asks for the texture path but gets no texture is painted
// magenta, so a comparison of the two paths cannot pass by falling back unseen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "minimap/minimap_texture.hpp"
#include "ovrid_client/client/built_in_terrain.hpp"
#include "paint/shadowed_text.hpp"
#include "terrain/terrain_texture.hpp"
#include "view/map_tiles.hpp"

namespace ovrid_gui::scene {
namespace {

using ovrid_client::terrain::SharedGrid;
using ovrid_client::terrain::TerrainGrid;

// Each view holds a grid of its own.
constexpr std::size_t MAX_VIEWS = 40;

struct View {
  std::optional<paint::Rect> rect;
  std::uint8_t map = 0;
  paint::Point own;
  SharedGrid grid;
  std::optional<paint::Rect> minimap;
  std::string label;
};

// The textures of one view, and the service that made them.
struct ViewTextures {
  const paint::TextureService* owner = nullptr;
  terrain::TerrainTexture terrain;
  minimap::MinimapTexture minimap;
};

struct TerrainScene {
  bool texture_path = true;
  std::vector<View> views;
  std::vector<ViewTextures> textures;
};

// The program's own grid of a map, or none for a map without terrain.
SharedGrid built_in_grid(std::uint8_t map) {
  static const std::shared_ptr<ovrid_client::terrain::TerrainCache> cache =
      ovrid_client::terrain::TerrainCache::from_provider(ovrid_client::client::built_in_terrain_provider());
  return load_map_terrain(*cache, map);
}

std::unique_ptr<TerrainGrid> banded_grid() {
  auto grid = std::make_unique<TerrainGrid>();
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      grid->cells[static_cast<std::size_t>(x + 256 * y)] = static_cast<std::uint8_t>((x + y) / 2);
    }
  }
  return grid;
}

std::expected<void, SceneFault> read_fills(const json::Value& list, TerrainGrid& grid, const std::string& where) {
  const json::Array* fills = list.array();
  if (fills == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where});
  for (std::size_t i = 0; i < fills->size(); ++i) {
    const json::Value& fill = (*fills)[i];
    const std::string at = where + "." + std::to_string(i);
    auto object = object_at(fill, at);
    if (!object) return std::unexpected(object.error());
    if (auto known = only_keys(**object, {"from", "to", "attribute"}, at); !known) return known;
    const json::Value* from_value = fill.find("from");
    const json::Value* to_value = fill.find("to");
    if (from_value == nullptr || to_value == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, at});
    const auto from = numbers_of(*from_value, 2, 0, 255, at + ".from");
    if (!from) return std::unexpected(from.error());
    const auto to = numbers_of(*to_value, 2, 0, 255, at + ".to");
    if (!to) return std::unexpected(to.error());
    const auto attribute = number_or(fill, "attribute", 0, 0, 255, at);
    if (!attribute) return std::unexpected(attribute.error());
    for (auto x = static_cast<int>((*from)[0]); x <= static_cast<int>((*to)[0]); ++x) {
      for (auto y = static_cast<int>((*from)[1]); y <= static_cast<int>((*to)[1]); ++y) {
        grid.cells[static_cast<std::size_t>(x + 256 * y)] = static_cast<std::uint8_t>(*attribute);
      }
    }
  }
  return {};
}

std::expected<paint::Rect, SceneFault> rect_of(const json::Value& value, const std::string& where) {
  const auto r = numbers_of(value, 4, -1e5, 1e5, where);
  if (!r) return std::unexpected(r.error());
  return paint::Rect{static_cast<float>((*r)[0]), static_cast<float>((*r)[1]), static_cast<float>((*r)[2]),
                     static_cast<float>((*r)[3])};
}

std::expected<View, SceneFault> read_view(const json::Value& value, const std::string& where) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"rect", "map", "own", "grid", "fills", "minimap", "label"}, where); !known) {
    return std::unexpected(known.error());
  }
  View view;
  if (const json::Value* rect = value.find("rect")) {
    auto placed = rect_of(*rect, where + ".rect");
    if (!placed) return std::unexpected(placed.error());
    view.rect = *placed;
  }
  const auto map = number_or(value, "map", 0, 0, 255, where);
  if (!map) return std::unexpected(map.error());
  view.map = static_cast<std::uint8_t>(*map);
  if (const json::Value* own = value.find("own")) {
    const auto xy = numbers_of(*own, 2, -64, 320, where + ".own");
    if (!xy) return std::unexpected(xy.error());
    view.own = {static_cast<float>((*xy)[0]), static_cast<float>((*xy)[1])};
  }
  const auto kind = choice_or(value, "grid", {"bands", "flat", "none", "built-in"}, 0, where);
  if (!kind) return std::unexpected(kind.error());
  if (*kind == 3) {
    view.grid = built_in_grid(view.map);
  } else if (*kind != 2) {
    std::unique_ptr<TerrainGrid> grid = *kind == 0 ? banded_grid() : std::make_unique<TerrainGrid>();
    if (const json::Value* fills = value.find("fills")) {
      if (auto filled = read_fills(*fills, *grid, where + ".fills"); !filled) return std::unexpected(filled.error());
    }
    view.grid = std::move(grid);
  }
  if (const json::Value* square = value.find("minimap")) {
    const auto at = numbers_of(*square, 3, -1e5, 1e5, where + ".minimap");
    if (!at) return std::unexpected(at.error());
    const auto left = static_cast<float>((*at)[0]);
    const auto top = static_cast<float>((*at)[1]);
    const auto side = static_cast<float>((*at)[2]);
    view.minimap = paint::Rect{left, top, left + side, top + side};
  }
  if (const json::Value* label = value.find("label")) {
    if (label->text() == nullptr) return std::unexpected(SceneFault{SceneError::NotAText, where + ".label"});
    view.label = *label->text();
  }
  return view;
}

void paint_label(paint::Painter& painter, paint::Point top_left, std::string_view label) {
  if (label.empty()) return;
  const paint::Font font{13};
  const float width = painter.text_size(label, font).width;
  paint::paint_shadowed_text(painter, {top_left.x + 8 + width / 2, top_left.y + 20}, label, font,
                             paint::argb(0xFFFFFFFF), 1.0f);
}

void paint_view(paint::Painter& painter, const View& view, ViewTextures& built, bool texture_path,
                paint::TextureService* textures) {
  if (view.rect) {
    const paint::Rect& rect = *view.rect;
    const paint::ClipScope clip(painter, rect);
    const paint::Point camera = view.own + paint::Point{0.5f, 0.5f};
    std::optional<paint::TextureId> texture;
    if (texture_path && view.grid) {
      if (textures != nullptr) texture = built.terrain.refresh(*textures, view.map, view.grid);
      if (!texture) {
        painter.fill_rect(rect, paint::argb(0xFFFF00FF));
        return;
      }
    }
    view::paint_visible_tiles(painter, rect, camera, view.map, view.grid.get(), texture);
    paint_label(painter, {rect.left, rect.top}, view.label);
  }
  if (view.minimap && textures != nullptr) {
    if (const auto id = minimap::build_texture(built.minimap, *textures, view.grid, view.map)) {
      painter.fill_rect(view.minimap->inset(-1), paint::argb(0xFF000000));
      painter.image(*id, *view.minimap, {0, 0, 1, 1});
      if (!view.rect) paint_label(painter, {view.minimap->left, view.minimap->top}, view.label);
    }
  }
}

std::expected<Painting, SceneFault> read_terrain(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"path", "views"}, where); !known) return std::unexpected(known.error());
  auto scene = std::make_shared<TerrainScene>();
  const auto path = choice_or(value, "path", {"texture", "tiles"}, 0, where);
  if (!path) return std::unexpected(path.error());
  scene->texture_path = *path == 0;
  if (const json::Value* views = value.find("views")) {
    const json::Array* list = views->array();
    if (list == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".views"});
    if (list->size() > MAX_VIEWS) return std::unexpected(SceneFault{SceneError::WrongLength, where + ".views"});
    for (std::size_t i = 0; i < list->size(); ++i) {
      auto view = read_view((*list)[i], where + ".views." + std::to_string(i));
      if (!view) return std::unexpected(view.error());
      scene->views.push_back(std::move(*view));
    }
  }
  scene->textures.resize(scene->views.size());
  return [scene](paint::Painter& painter, SceneFrame& frame) {
    for (std::size_t i = 0; i < scene->views.size(); ++i) {
      ViewTextures& built = scene->textures[i];
      if (built.owner != frame.textures) built = ViewTextures{frame.textures, {}, {}};
      paint_view(painter, scene->views[i], built, scene->texture_path, frame.textures);
    }
  };
}

const PartRegistration registration{{"terrain", 100, &read_terrain}};

}  // namespace
}  // namespace ovrid_gui::scene
