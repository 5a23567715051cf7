// Scene files: the tool's settings, parts read by their keys and painted in layer order, and the
// faults that name the key they found.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "parts/gallery.hpp"
#include "paint/recording_painter.hpp"
#include "scene_file.hpp"

namespace ovrid_gui::scene {
namespace {

json::Value parsed(std::string_view text) {
  auto value = json::parse(text);
  // An ASSERT cannot be used in a function that returns a value, so a text that does not parse is
  // recorded as a failure and the caller goes on with a default value.
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(json::Value{});
}

// Two parts that paint one rectangle each, coloured by the number they read.
std::expected<Painting, SceneFault> read_marker(const json::Value& value, const std::string& where, SceneWorld&) {
  // The limits 0 and 255 make the narrowing to a byte below lossless. A part without "shade" gets
  // 1, and a fault is named under the part, as in "front.shade".
  auto shade = number_or(value, "shade", 1, 0, 255, where);
  if (!shade) return std::unexpected(shade.error());
  const auto red = static_cast<std::uint8_t>(*shade);
  // The number is captured by value, because the painting runs after the reader has returned.
  return [red](paint::Painter& painter, SceneFrame& frame) {
    painter.fill_rect(frame.screen, paint::Colour{red, 0, 0, 255});
  };
}
const PartReader PARTS[] = {{"front", 900, &read_marker}, {"back", 100, &read_marker}};

TEST(SceneFile, SettingsAndPartsInLayerOrder) {
  // "front" comes first both in the file and in PARTS, so only sorting by layer (100 before 900)
  // can put the back part first.
  const auto scene = read_scene(parsed(R"({"front": {"shade": 9}, "size": [320, 200], "pixels_per_point": 1.5,
                                           "background": "0xFF102030", "time": 2.5, "back": {"shade": 4}})"),
                                PARTS);
  ASSERT_TRUE(scene.has_value()) << error_text(scene.error().error) << " at " << scene.error().where;
  EXPECT_EQ(scene->settings.width, 320);
  EXPECT_EQ(scene->settings.height, 200);
  EXPECT_EQ(scene->settings.pixels_per_point, 1.5f);
  EXPECT_EQ(scene->settings.background, paint::argb(0xFF102030));
  EXPECT_EQ(scene->settings.time, 2.5);
  paint::RecordingPainter painter;
  SceneFrame frame{{0, 0, 320, 200}, 2.5, *scene->world};
  // The paintings run just as they are stored; putting them in layer order is the work of
  // read_scene.
  for (const Painting& painting : scene->paintings) painting(painter, frame);
  const auto rects = painter.all<paint::shape::FilledRect>();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].colour.r, 4);  // the back part first
  EXPECT_EQ(rects[1].colour.r, 9);
}

TEST(SceneFile, DefaultsForAnEmptyScene) {
  const auto scene = read_scene(parsed("{}"), PARTS);
  ASSERT_TRUE(scene.has_value());
  EXPECT_EQ(scene->settings.width, 800);
  EXPECT_EQ(scene->settings.pixels_per_point, 1);
  // Having readers for parts paints nothing by itself: a part appears only when the scene has its
  // key.
  EXPECT_TRUE(scene->paintings.empty());
}

TEST(SceneFile, FaultsNameTheKeyTheyFound) {
  struct Case {
    std::string_view text;
    SceneError error;
    std::string_view where;
  };
  // One view more than a terrain scene holds.
  std::string too_many_views = R"({"terrain": {"views": [{})";
  // The view already in the text and these 40 make 41. They are empty, yet the fault expected is
  // the list's length and not a missing rect, so the count is judged before the views' contents.
  for (int i = 0; i < 40; ++i) too_many_views += ", {}";
  too_many_views += "]}}";
  // `where` is the dotted path from the top of the scene, with list places counted from 0; it is
  // empty when the scene itself is at fault. A bad number inside "size" is reported under the
  // list's key, without its place. The cases only view too_many_views, so that string must be
  // complete by now and stay unchanged.
  const Case cases[] = {
      {"[]", SceneError::NotAnObject, ""},
      {R"({"fronts": {}})", SceneError::UnknownKey, "fronts"},
      {R"({"size": 300})", SceneError::NotAList, "size"},
      {R"({"size": [300]})", SceneError::WrongLength, "size"},
      {R"({"size": [300, "2"]})", SceneError::NotANumber, "size"},
      {R"({"size": [300, 100000]})", SceneError::OutOfRange, "size"},
      {R"({"size": [300.5, 200]})", SceneError::OutOfRange, "size"},
      {R"({"pixels_per_point": 9})", SceneError::OutOfRange, "pixels_per_point"},
      {R"({"background": "#102030"})", SceneError::NotAColour, "background"},
      {R"({"background": "0xFF10203G"})", SceneError::NotAColour, "background"},
      {R"({"front": {"shade": 300}})", SceneError::OutOfRange, "front.shade"},
      {R"({"gallery": {"cell": 2, "colums": 9}})", SceneError::UnknownKey, "gallery.colums"},
      {R"({"gallery": {"labels": 1}})", SceneError::NotAFlag, "gallery.labels"},
      {R"({"gallery": 2})", SceneError::NotAnObject, "gallery"},
      {R"({"panel_painters": {"pointer": [1]}})", SceneError::WrongLength, "panel_painters.pointer"},
      {R"({"terrain": {"path": "paint"}})", SceneError::NotAChoice, "terrain.path"},
      {R"({"terrain": {"views": [{"rect": [0, 0, 10]}]}})", SceneError::WrongLength, "terrain.views.0.rect"},
      {R"({"terrain": {"views": [{"rect": [0, 0, 9, 9], "grid": "hills"}]}})", SceneError::NotAChoice,
       "terrain.views.0.grid"},
      {R"({"terrain": {"views": [{"rect": [0, 0, 9, 9], "label": 3}]}})", SceneError::NotAText,
       "terrain.views.0.label"},
      {R"({"terrain": {"views": [{"rect": [0, 0, 9, 9], "fills": [{"from": [0, 256], "to": [1, 1]}]}]}})",
       SceneError::OutOfRange, "terrain.views.0.fills.0.from"},
      {too_many_views, SceneError::WrongLength, "terrain.views"},
  };
  // The test's parts beside the tool's own (the gallery).
  std::vector<PartReader> parts(std::begin(PARTS), std::end(PARTS));
  // Without the tool's own readers, "gallery", "panel_painters" and "terrain" would themselves be
  // unknown keys and their inner faults would never be reached.
  parts.insert(parts.end(), registered_parts().begin(), registered_parts().end());
  for (const Case& c : cases) {
    const auto scene = read_scene(parsed(c.text), parts);
    ASSERT_FALSE(scene.has_value()) << c.text;
    EXPECT_EQ(scene.error().error, c.error) << c.text;
    EXPECT_EQ(scene.error().where, c.where) << c.text;
  }
}

TEST(GalleryLayout, EveryPictureOnceWithoutOverlaps) {
  const GalleryLayout layout = gallery_layout(GalleryOptions{}, {0, 0, 1280, 1200});
  // The sum is fixed at 161, so it has to change together with the number of pictures in the
  // gallery.
  EXPECT_EQ(layout.entries.size(), 125u + 10 + 12 + 5 + 9);
  std::set<std::string> labels;
  for (const GalleryEntry& e : layout.entries) labels.insert(e.label);
  // A set drops duplicates, so equal sizes mean that no label occurs twice. The gallery check
  // relies on this, as it finds its pictures by label.
  EXPECT_EQ(labels.size(), layout.entries.size());
  for (std::size_t i = 0; i < layout.entries.size(); ++i) {
    const GalleryEntry& a = layout.entries[i];
    const paint::Size sa = arts::picture_size(a.rows, a.cell);
    EXPECT_GE(a.top_left.x, 0) << a.label;
    EXPECT_LE(a.top_left.x + sa.width, 1280) << a.label;
    // Starting after i compares each pair once and never a picture with itself.
    for (std::size_t j = i + 1; j < layout.entries.size(); ++j) {
      const GalleryEntry& b = layout.entries[j];
      const paint::Size sb = arts::picture_size(b.rows, b.cell);
      // Two pictures are apart if one ends where the other begins, or earlier, on at least one
      // axis. Touching is allowed: with a at 0 and 16 wide, b may start at 16, but at 15 only if
      // the two are apart vertically.
      const bool apart = a.top_left.x + sa.width <= b.top_left.x || b.top_left.x + sb.width <= a.top_left.x ||
                         a.top_left.y + sa.height <= b.top_left.y || b.top_left.y + sb.height <= a.top_left.y;
      EXPECT_TRUE(apart) << a.label << " and " << b.label;
    }
  }
  EXPECT_LE(layout.bottom, 1200);
}

}  // namespace
}  // namespace ovrid_gui::scene
