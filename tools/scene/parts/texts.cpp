// The "texts" part: lines of text at every font size the screens use, one column per size, to
// look at glyphs (rare characters of server texts, say).
//   "texts": {"lines": ["龥龠郎﨎", "丂丄丅丆"], "colour": "0xFFE8E8E8"}

#include <memory>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "fonts/atlas.hpp"

namespace ovrid_gui::scene {
namespace {

struct Texts {
  std::vector<std::string> lines;
  paint::Colour colour;
};

// Moves x one column to the right per font size and y down the column. A column's width is known
// only once its lines have been measured, so x is advanced last.
void paint_texts(paint::Painter& painter, const SceneFrame& frame, const Texts& texts) {
  float x = frame.screen.left + 10;
  for (const float size : fonts::SIZES) {
    const paint::Font font{size};
    float y = frame.screen.top + 10;
    float widest = 0;
    painter.text({x, y}, paint::LEFT_TOP, std::to_string(static_cast<int>(size)) + " pt", {11}, texts.colour);
    y += 18;
    for (const std::string& line : texts.lines) {
      painter.text({x, y}, paint::LEFT_TOP, line, font, texts.colour);
      widest = std::max(widest, painter.text_size(line, font).width);
      // The step grows with the font: at size 20 the next line starts 28 lower.
      y += size * 1.4f;
    }
    // The floor of 40 keeps the headings apart when there are no lines and widest stays 0: the
    // next column then starts 56 further right.
    x += std::max(widest, 40.0f) + 16;
  }
}

std::expected<Painting, SceneFault> read_texts(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"lines", "colour"}, where); !known) return std::unexpected(known.error());
  auto texts = std::make_shared<Texts>();
  const auto colour = colour_or(value, "colour", paint::argb(0xFFE8E8E8), where);
  if (!colour) return std::unexpected(colour.error());
  texts->colour = *colour;
  // Without "lines" the list stays empty and the part paints just the size headings.
  if (const json::Value* lines = value.find("lines")) {
    if (lines->array() == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".lines"});
    for (const json::Value& line : *lines->array()) {
      if (line.text() == nullptr) return std::unexpected(SceneFault{SceneError::NotAText, where + ".lines"});
      texts->lines.push_back(*line.text());
    }
  }
  // The captured shared_ptr keeps the texts alive after this function has returned, for as long as
  // the painting exists.
  return [texts](paint::Painter& painter, SceneFrame& frame) { paint_texts(painter, frame, *texts); };
}

const PartRegistration registration{{"texts", 700, &read_texts}};

}  // namespace
}  // namespace ovrid_gui::scene
