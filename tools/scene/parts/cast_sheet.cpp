// The cast sheet: every effect kind and variant drawn at several progresses, one row each, with a
// caster figure at the origin and a target figure at (dx, dy), so the cells behind and in front of
// the figures show. Optional extra rows: the nova charge at three levels, the ground marks fading,
// and the merle's strike.
//
//   "cast_sheet": {"kinds": [0, 9], "times": [0.1, 0.3, 0.5, 0.7, 0.9], "box": [150, 120],
//                  "target": [64, 24], "angle": 0.5, "extras": false}

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "casts/nova/charge.hpp"
#include "casts/nova/marks.hpp"
#include "casts/nova/paint_cells.hpp"
#include "casts/paint_cast.hpp"
#include "arts/entity_pictures.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::scene {
namespace {

using casts::EffectCells;

constexpr float LABEL_WIDTH = 136;
constexpr float GAP = 4;
constexpr float HEADER = 18;
constexpr paint::Colour BOX_COLOUR = paint::argb(0xFF3A3F48);
constexpr paint::Colour LABEL_COLOUR = paint::argb(0xFFC8CCD4);
constexpr paint::Colour TIME_COLOUR = paint::argb(0xFFF0E4B0);

// Indexed directly by kind, so the order of the names must follow the kind numbers. A kind at or
// above CAST_KIND_COUNT would read past the end.
constexpr std::array<std::string_view, casts::CAST_KIND_COUNT> KIND_NAMES{
    "thunder whirl", "hellfire",      "flame ring",   "dragon wave",   "nova release", "teleport",
    "arrival",       "energy ball",   "fireball",     "meteorite",     "fire dragon",  "aurora",
    "palm thunder",  "poison cloud",  "ice seal",     "support aura",  "guardian soul", "tornado",
    "blast flame",   "sword stroke",  "wind lance",   "vacuum wave",   "thunder flash", "impact",
    "flame chain",   "holy aurora",   "shot",         "multi arrow",   "ice arrow",    "piercing arrow",
    "level up",      "item burst"};

struct Row {
  std::uint8_t kind;
  std::uint8_t variant;
};

// The variants that draw differently; the nova by a low, middle and full charge.
std::vector<std::uint8_t> variants_of(std::uint8_t kind) {
  // paint_sheet draws one row for each entry, and paint_row counts the entries to decide whether
  // the label needs a variant number. A new variant therefore needs adding here and nowhere else
  // in this part.
  switch (kind) {
    case 4: return {0, 6, 12};
    case 15: return {0, 1, 2, 3};
    case 19: return {0, 1, 2, 3, 4, 5};
    case 21: return {0, 1};
    default: return {0};
  }
}

// The values here stand for keys missing from the scene file. Sizes and offsets are in pixels, and
// target is an offset from the caster, not a point on the sheet.
struct SheetOptions {
  std::uint8_t first = 0, last = 31;
  std::vector<float> times{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  paint::Size box{150, 120};
  paint::Point target{64, 24};
  float angle = 0.5f;
  bool extras = false;
};

// The caster and the target as small figures standing on their feet points.
void paint_figure(paint::Painter& painter, paint::Point feet, bool target) {
  const arts::PictureRows rows = target ? arts::PictureRows{arts::FALLBACK_PICTURES.monster}
                                        : arts::PictureRows{arts::CLASS_FIGURES[1]};
  const arts::Palette& palette = target ? arts::MONSTER_PALETTE : arts::CLASS_PALETTES[1];
  // The 2 is the cell size, and it must match the one given to paint_picture_whole below. The size
  // found here moves the picture left by half its width and up by its full height, which puts the
  // middle of its lower edge on `feet`.
  const paint::Size size = arts::picture_size(rows, 2);
  arts::paint_picture_whole(painter, {feet.x - size.width / 2, feet.y - size.height}, rows, palette, 2, false);
}

// The caster stands left of the middle, leaving room for a target to its right. In the default 150
// by 120 box the origin is 45 right and 74.4 down, and a target offset of (64, 24) lands at (109,
// 98.4), still inside the box.
paint::Point origin_in(const paint::Rect& box) { return {box.left + box.width() * 0.3f, box.top + box.height() * 0.62f}; }

void paint_row(paint::Painter& painter, const SheetOptions& options, Row row, float top, EffectCells& canvas) {
  const float left = LABEL_WIDTH;
  std::string label = std::to_string(row.kind) + " " + std::string(KIND_NAMES[row.kind]);
  // Kind 4 with variant 6 reads "4 nova release / 6", while a kind with a single variant keeps the
  // bare number and name.
  if (variants_of(row.kind).size() > 1) label += " / " + std::to_string(row.variant);
  painter.text({8, top + options.box.height / 2}, paint::LEFT_CENTRE, label, paint::Font{13}, LABEL_COLOUR);
  for (std::size_t i = 0; i < options.times.size(); ++i) {
    // The same sum gives the columns in paint_sheet and paint_extras, so the headings, rows and
    // extras line up. With the default box the third column starts at 136 + 2 * 154 = 444.
    const float x = left + static_cast<float>(i) * (options.box.width + GAP);
    const paint::Rect box{x, top, x + options.box.width, top + options.box.height};
    paint::fill_rect_px(painter, box, BOX_COLOUR);
    // An effect can reach beyond its box, and the clip keeps it out of the neighbouring ones. The
    // scope ends with this pass of the loop, so the next box starts with its own clip.
    const paint::ClipScope clip(painter, box);
    const paint::Point origin = origin_in(box);
    const paint::Point target = origin + options.target;
    // The cast is painted into the canvas relative to the caster, which is why it gets the
    // target's offset and not the point `target`. The place on the sheet comes in when paint_cells
    // is given `origin`.
    casts::paint_cast(canvas, row.kind, row.variant, options.angle, options.target.x, options.target.y,
                      options.times[i]);
    // The order makes the depth: one set of cells goes down first, then both figures, then the
    // other set over them. Moving the figures before or after both calls would hide which cells
    // lie behind and which in front.
    casts::nova::paint_cells(painter, canvas, origin, false);
    paint_figure(painter, origin, false);
    paint_figure(painter, target, true);
    casts::nova::paint_cells(painter, canvas, origin, true);
  }
}

// The charge at levels 0, 6 and 12, a plain mark at three ages beside a name mark, and the merle
// on its way out and back.
float paint_extras(paint::Painter& painter, const SheetOptions& options, float top, EffectCells& canvas) {
  constexpr std::array<std::uint8_t, 3> LEVELS{0, 6, 12};
  for (const std::uint8_t level : LEVELS) {
    painter.text({8, top + options.box.height / 2}, paint::LEFT_CENTRE, "charge / " + std::to_string(level),
                 paint::Font{13}, LABEL_COLOUR);
    for (std::size_t i = 0; i < options.times.size(); ++i) {
      const float x = LABEL_WIDTH + static_cast<float>(i) * (options.box.width + GAP);
      const paint::Rect box{x, top, x + options.box.width, top + options.box.height};
      paint::fill_rect_px(painter, box, BOX_COLOUR);
      const paint::ClipScope clip(painter, box);
      const paint::Point feet{box.centre().x, box.top + box.height() * 0.62f};
      // The charge runs on twice the sheet's progress, so the default times 0.1 to 0.9 become 0.2
      // to 1.8. The headings above the columns still show the unscaled values.
      casts::nova::paint_charge(canvas, 2.0f * options.times[i], level);
      casts::nova::paint_cells(painter, canvas, feet, false);
      paint_figure(painter, feet, false);
      casts::nova::paint_cells(painter, canvas, feet, true);
    }
    top += options.box.height + GAP;
  }

  // The marks through the real painter: a view whose tile (0, 0) has its feet at the box's point.
  painter.text({8, top + options.box.height / 2}, paint::LEFT_CENTRE, "marks, merle", paint::Font{13}, LABEL_COLOUR);
  const auto view_at = [](paint::Point feet) {
    return view::ViewGeometry{{feet.x, feet.y - view::FEET_DROP}, {0.5f, 0.5f}};
  };
  // A fixed starting instant, with the ages added to it, makes the fading independent of the clock
  // at the time of the run.
  const vocab::Instant start{};
  using std::chrono::milliseconds;
  const std::array<milliseconds, 3> ages{milliseconds{500}, milliseconds{1250}, milliseconds{1450}};
  // This row has five fixed boxes, whatever the number of times: three ages of the plain mark,
  // then the name mark, then the merle. With fewer than five times, the last boxes stand to the
  // right of the headed columns.
  for (std::size_t i = 0; i < 5; ++i) {
    const float x = LABEL_WIDTH + static_cast<float>(i) * (options.box.width + GAP);
    const paint::Rect box{x, top, x + options.box.width, top + options.box.height};
    paint::fill_rect_px(painter, box, BOX_COLOUR);
    const paint::ClipScope clip(painter, box);
    const paint::Point feet{box.centre().x, box.top + box.height() * 0.62f};
    if (i < 3) {
      // A new set of marks for each box keeps the mark of one age from being painted again in the
      // next.
      casts::TileMarks marks;
      marks.put_plain(0, 0, start);
      casts::nova::paint_tile_marks(marks, painter, start + ages[i], view_at(feet));
    } else if (i == 3) {
      casts::TileMarks marks;
      marks.put_text(7, "勇者之魂", 0, 0, start);
      casts::nova::paint_tile_marks(marks, painter, start, view_at(feet));
    } else {
      // The strike below goes from object 1 to object 2. Object 2 gets its place from this motion
      // entry and object 1 is given as the own character at tile (0, 0). The two figures are
      // painted at the same tiles, so these numbers must change together.
      const view::Motions motions{{2, view::Motion{{0.5f, 3.0f}, {}, 0, 3}}};
      const casts::nova::EntityPositions positions{motions, casts::ObjectId{1}, casts::TilePoint{0, 0}};
      paint_figure(painter, view_at(feet).feet({0, 0}), false);
      paint_figure(painter, view_at(feet).feet({0.5f, 3.0f}), true);
      // Both moments are painted into the same box, one over the other, so the way out and the way
      // back show in one picture. Each has its own MerleStrikes, started at the same instant and
      // looked at 60 and 330 ms later.
      for (const milliseconds at : {milliseconds{60}, milliseconds{330}}) {
        casts::MerleStrikes strikes;
        strikes.strike(1, 2, start);
        casts::nova::paint_merle_strikes(strikes, painter, start + at, view_at(feet), positions);
      }
    }
  }
  return top + options.box.height + GAP;
}

void paint_sheet(paint::Painter& painter, const SheetOptions& options) {
  // All rows and the extras share this one canvas, and it stays in place for the next sheet
  // painted on the same thread. Being thread_local, it is not shared between threads.
  thread_local EffectCells canvas;
  for (std::size_t i = 0; i < options.times.size(); ++i) {
    // The x is the middle of the column, to match the anchor, which centres the text across.
    const float x = LABEL_WIDTH + static_cast<float>(i) * (options.box.width + GAP) + options.box.width / 2;
    char text[16];
    std::snprintf(text, sizeof text, "t = %.2f", static_cast<double>(options.times[i]));
    painter.text({x, 4}, paint::Anchor{0.5f, 0.0f}, text, paint::Font{13}, TIME_COLOUR);
  }
  float top = HEADER + GAP;
  // Rows are counted by variant, not by kind, so the height depends on the range chosen. The
  // default range of 32 kinds gives 43 rows, as kinds 4, 15, 19 and 21 add 2, 3, 5 and 1; at 124
  // pixels a row and a start of 22, the extras would begin at 5354.
  for (int kind = options.first; kind <= options.last; ++kind) {
    for (const std::uint8_t variant : variants_of(static_cast<std::uint8_t>(kind))) {
      paint_row(painter, options, {static_cast<std::uint8_t>(kind), variant}, top, canvas);
      top += options.box.height + GAP;
    }
  }
  if (options.extras) paint_extras(painter, options, top, canvas);
}

// The list at `key` of between 1 and `most` numbers within low..high; empty when absent.
std::expected<std::vector<double>, SceneFault> numbers_at(const json::Value& value, std::string_view key,
                                                          std::size_t least, std::size_t most, double low, double high,
                                                          const std::string& where) {
  const json::Value* list = value.find(key);
  // A missing key is no fault: the empty list tells read_cast_sheet to keep the default.
  if (list == nullptr) return std::vector<double>{};
  const json::Array* items = list->array();
  const bool fits = items != nullptr && items->size() >= least && items->size() <= most;
  return numbers_of(*list, fits ? items->size() : most + 1, low, high, where + "." + std::string(key));
}

std::expected<Painting, SceneFault> read_cast_sheet(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"kinds", "times", "box", "target", "angle", "extras"}, where); !known) {
    return std::unexpected(known.error());
  }
  SheetOptions options;
  auto kinds = numbers_at(value, "kinds", 2, 2, 0, casts::CAST_KIND_COUNT - 1, where);
  auto times = numbers_at(value, "times", 1, 12, 0, 1, where);
  auto box = numbers_at(value, "box", 2, 2, 40, 600, where);
  auto target = numbers_at(value, "target", 2, 2, -600, 600, where);
  // All four lists are read before any is checked, so with several faults the first in this order
  // is reported, whatever the order of the keys in the file. Past this loop the lists can be
  // dereferenced.
  for (const auto* read : {&kinds, &times, &box, &target}) {
    if (!*read) return std::unexpected(read->error());
  }
  if (!kinds->empty()) {
    // Both ends are included, so [9, 9] draws kind 9 alone and [9, 0] is refused. The casts below
    // drop fractions: [4.2, 4.9] also passes and draws kind 4.
    if ((*kinds)[0] > (*kinds)[1]) return std::unexpected(SceneFault{SceneError::OutOfRange, where + ".kinds"});
    options.first = static_cast<std::uint8_t>((*kinds)[0]);
    options.last = static_cast<std::uint8_t>((*kinds)[1]);
  }
  if (!times->empty()) {
    // The default times have to go first, or the given ones would be added after them.
    options.times.clear();
    for (const double t : *times) options.times.push_back(static_cast<float>(t));
  }
  if (!box->empty()) options.box = {static_cast<float>((*box)[0]), static_cast<float>((*box)[1])};
  if (!target->empty()) options.target = {static_cast<float>((*target)[0]), static_cast<float>((*target)[1])};
  auto angle = number_or(value, "angle", options.angle, -7, 7, where);
  if (!angle) return std::unexpected(angle.error());
  options.angle = static_cast<float>(*angle);
  auto extras = flag_or(value, "extras", options.extras, where);
  if (!extras) return std::unexpected(extras.error());
  options.extras = *extras;
  // The options are captured by value because the painting runs after this function has returned
  // and its locals are gone.
  return [options](paint::Painter& painter, SceneFrame&) { paint_sheet(painter, options); };
}

// Ties the key "cast_sheet" to its reader. The program's main takes its parts from
// registered_parts() and does not name this one.
const PartRegistration registration{{"cast_sheet", 300, &read_cast_sheet}};

}  // namespace
}  // namespace ovrid_gui::scene
