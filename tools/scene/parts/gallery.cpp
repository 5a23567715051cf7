/*
 * Lays out the built-in pictures in titled sections of rows and paints them as one large sheet.
 * Reading the options, computing the layout and painting are separate steps: the options set cell
 * size, columns and labels, the layout turns them and the screen into fixed positions, and the
 * painter follows those positions without measuring again. Because the layout holds the finished
 * entries with their labels, a single picture can also be looked up in it by name. The same
 * options should go to the layout and the painter, since space for labels is set aside in the one
 * and filled in the other.
 */
#include "gallery.hpp"

#include <algorithm>
#include <cmath>

#include "arts/builtin_looks.hpp"
#include "arts/entity_pictures.hpp"

namespace ovrid_gui::scene {
namespace {


constexpr float MARGIN = 8;
constexpr float TITLE_HEIGHT = 20;
constexpr float LABEL_HEIGHT = 16;
constexpr float ROW_GAP = 6;
constexpr paint::Colour TITLE_COLOUR = paint::argb(0xFFF0E4B0);
constexpr paint::Colour LABEL_COLOUR = paint::argb(0xFFC8CCD4);
constexpr paint::Anchor CENTRE_TOP{0.5f, 0.0f};

struct Shown {
  std::string label;
  arts::PictureRows rows;
  arts::Palette palette;
};

struct Section {
  std::string title;
  std::vector<Shown> pictures;
};

// The order here is the order on the sheet. The list is built anew on every call, so a layout
// depends on nothing kept from an earlier one.
std::vector<Section> sections() {
  std::vector<Section> out;
  Section looks{"Looks", {}};
  // One picture for each row of the table, however many ids share that row.
  for (const arts::MobLookRow& row : arts::MOB_LOOKS) {
    looks.pictures.push_back({std::string(row.name), row.look.rows, row.look.palette});
  }
  for (const arts::BuiltinLook& look : arts::SKULL_LOOKS) {
    looks.pictures.push_back({std::string(look.name), look.look.rows, look.look.palette});
  }
  out.push_back(std::move(looks));

  Section classes{"Class figures, then as outlaws", {}};
  for (std::size_t i = 0; i < arts::CLASS_FIGURES.size(); ++i) {
    classes.pictures.push_back({"class " + std::to_string(i), arts::CLASS_FIGURES[i], arts::CLASS_PALETTES[i]});
  }
  // The outlaws use the same figures with other colours. Their palettes follow in the same table
  // from OUTLAW_PALETTES on, in the order of the classes, so figure i takes palette
  // OUTLAW_PALETTES + i.
  for (std::size_t i = 0; i < arts::CLASS_FIGURES.size(); ++i) {
    classes.pictures.push_back(
        {"outlaw " + std::to_string(i), arts::CLASS_FIGURES[i], arts::CLASS_PALETTES[arts::OUTLAW_PALETTES + i]});
  }
  out.push_back(std::move(classes));

  Section wings{"Wings and cape", {}};
  // The number of palettes sets the number of entries: one picture is shown again in each
  // colouring, so a palette added to the table appears without a change here.
  for (std::size_t i = 0; i < arts::SMALL_WING_PALETTES.size(); ++i) {
    wings.pictures.push_back(
        {"small wings " + std::to_string(i), arts::WING_PICTURES.small, arts::SMALL_WING_PALETTES[i]});
  }
  for (std::size_t i = 0; i < arts::WIDE_WING_PALETTES.size(); ++i) {
    wings.pictures.push_back(
        {"wide wings " + std::to_string(i), arts::WING_PICTURES.wide, arts::WIDE_WING_PALETTES[i]});
  }
  for (std::size_t i = 0; i < arts::GREAT_WING_PALETTES.size(); ++i) {
    wings.pictures.push_back(
        {"great wings " + std::to_string(i), arts::WING_PICTURES.great, arts::GREAT_WING_PALETTES[i]});
  }
  wings.pictures.push_back({"cape", arts::WING_PICTURES.cape, arts::CAPE_PALETTE});
  out.push_back(std::move(wings));

  out.push_back({"On the ground",
                 {{"money", arts::MONEY_PICTURE, arts::MONEY_PALETTE},
                  {"item", arts::ITEM_PICTURE, arts::ITEM_PALETTE},
                  {"quest weapon 0", arts::QUEST_WEAPON_PICTURES[0], arts::QUEST_WEAPON_PALETTE},
                  {"quest weapon", arts::QUEST_WEAPON_PICTURES[1], arts::QUEST_WEAPON_PALETTE},
                  {"quest weapon 2", arts::QUEST_WEAPON_PICTURES[2], arts::QUEST_WEAPON_PALETTE}}});
  // Some pictures come twice on purpose: the soul and the tile mark, and the monster and the
  // summon, differ in their palettes alone.
  out.push_back({"Marks, fallbacks and the merle",
                 {{"soul", arts::SOUL_PICTURE, arts::SOUL_PALETTE},
                  {"tile mark", arts::SOUL_PICTURE, arts::TILE_MARK_PALETTE},
                  {"monster", arts::FALLBACK_PICTURES.monster, arts::MONSTER_PALETTE},
                  {"summon", arts::FALLBACK_PICTURES.monster, arts::SUMMON_PALETTE},
                  {"pet", arts::FALLBACK_PICTURES.pet, arts::PET_PALETTE},
                  {"npc", arts::FALLBACK_PICTURES.npc, arts::NPC_PALETTE},
                  {"gate", arts::FALLBACK_PICTURES.gate, arts::GATE_PALETTE},
                  {"statue", arts::FALLBACK_PICTURES.statue, arts::STATUE_PALETTE},
                  {"merle", arts::MERLE_PICTURE, arts::MERLE_PALETTE}}});
  return out;
}

std::expected<Painting, SceneFault> read_gallery(const json::Value& value, const std::string& where, SceneWorld&) {
  auto options = read_gallery_options(value, where);
  if (!options) return std::unexpected(options.error());
  // The layout is computed at painting time because the screen is known only from the frame.
  return [options = *options](paint::Painter& painter, SceneFrame& frame) {
    paint_gallery(painter, options, gallery_layout(options, frame.screen));
  };
}

const PartRegistration registration{{"gallery", 500, &read_gallery}};

}  // namespace

std::expected<GalleryOptions, SceneFault> read_gallery_options(const json::Value& value, const std::string& where) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"cell", "columns", "labels"}, where); !known) {
    return std::unexpected(known.error());
  }
  GalleryOptions options;
  auto cell = number_or(value, "cell", options.cell, 0.5, 8, where);
  if (!cell) return std::unexpected(cell.error());
  auto columns = number_or(value, "columns", options.columns, 1, 40, where);
  if (!columns) return std::unexpected(columns.error());
  auto labels = flag_or(value, "labels", options.labels, where);
  if (!labels) return std::unexpected(labels.error());
  // The cast drops a fraction, so 7.9 columns become 7. The lower bound of 1 matters to
  // gallery_layout, which divides by the number of columns and steps by it.
  return GalleryOptions{static_cast<float>(*cell), static_cast<int>(*columns), *labels};
}

GalleryLayout gallery_layout(const GalleryOptions& options, const paint::Rect& screen) {
  GalleryLayout layout;
  // All columns are equally wide, whatever the pictures measure. A screen 1280 wide with 16
  // columns gives (1280 - 16) / 16 = 79 pixels each, and a picture wider than that runs into its
  // neighbours.
  const float slot = (screen.width() - 2 * MARGIN) / static_cast<float>(options.columns);
  const float label = options.labels ? LABEL_HEIGHT : 0;
  float y = screen.top + MARGIN;
  for (const Section& section : sections()) {
    layout.titles.push_back({section.title, {screen.left + MARGIN, y}});
    y += TITLE_HEIGHT;
    const auto count = static_cast<int>(section.pictures.size());
    // The last row may be short: 20 pictures in 8 columns give rows starting at 0, 8 and 16, the
    // last one ending at 20. A column count of 0 would never move on.
    for (int first = 0; first < count; first += options.columns) {
      const int last = std::min(count, first + options.columns);
      float tallest = 0;
      // Remembers where the row begins, because its labels can be placed only after the tallest
      // picture is known. An index stays valid while push_back grows the list, which an iterator
      // might not.
      const std::size_t row_start = layout.entries.size();
      for (int i = first; i < last; ++i) {
        const Shown& shown = section.pictures[static_cast<std::size_t>(i)];
        tallest = std::max(tallest, arts::picture_size(shown.rows, options.cell).height);
        const float width = arts::picture_size(shown.rows, options.cell).width;
        const float slot_left = screen.left + MARGIN + slot * static_cast<float>(i - first);
        // Rounding puts the picture's left edge on a whole pixel. With a slot of 79 starting at 8
        // and a picture 26 wide, 8 + 26.5 = 34.5 becomes 35. The label's y is a placeholder until
        // the row is complete.
        layout.entries.push_back({shown.label, shown.rows, shown.palette,
                                  {std::round(slot_left + (slot - width) / 2), y}, options.cell,
                                  {std::round(slot_left + slot / 2), 0}});
      }
      // The labels of a row share one line, 2 pixels under its tallest picture, while the pictures
      // are aligned at the top. With y at 28 and a tallest of 32 the labels stand at 62, and the
      // next row begins at 28 + 32 + 16 + 6 = 82, or at 66 without labels.
      for (std::size_t i = row_start; i < layout.entries.size(); ++i) layout.entries[i].label_at.y = y + tallest + 2;
      y += tallest + label + ROW_GAP;
    }
    y += ROW_GAP;
  }
  // Includes the gaps after the last row and section, so it lies somewhat below the last thing
  // painted.
  layout.bottom = y;
  return layout;
}

// The label must match exactly, and the first of several equal ones is returned. The pointer leads
// into `layout`, so it holds only while that layout exists and its entries are unchanged; an
// unknown label gives null.
const GalleryEntry* gallery_entry(const GalleryLayout& layout, std::string_view label) {
  const auto found = std::ranges::find(layout.entries, label, &GalleryEntry::label);
  return found == layout.entries.end() ? nullptr : &*found;
}

// Positions and cell sizes come from the layout, and the options decide only whether titles and
// labels are written.
void paint_gallery(paint::Painter& painter, const GalleryOptions& options, const GalleryLayout& layout) {
  if (options.labels) {
    for (const GalleryTitle& title : layout.titles) {
      painter.text(title.at, paint::LEFT_TOP, title.text, paint::Font{13}, TITLE_COLOUR);
    }
  }
  for (const GalleryEntry& entry : layout.entries) {
    arts::paint_picture_whole(painter, entry.top_left, entry.rows, entry.palette, entry.cell, false);
    if (options.labels) painter.text(entry.label_at, CENTRE_TOP, entry.label, paint::Font{13}, LABEL_COLOUR);
  }
}

}  // namespace ovrid_gui::scene
