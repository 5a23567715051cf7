// The panel painters side by side: a panel frame with an item grid, items with and without
// pictures (excellent, with levels, unknown codes), buttons in their states and the zen row.
//
//   "panel_painters": {"pointer": [x, y]}   the pointer lights up what lies under it

#include "../scene_file.hpp"
#include "items/item_art.hpp"
#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::scene {
namespace {


// Takes the rectangle as given instead of deriving it from the item's size, so the caller must
// pick one that suits the item. The excellent bits go into raw[3]; members not set here keep their
// defaults.
hand::PlacedItem item(paint::Rect rect, std::uint8_t group, std::uint8_t index, std::uint8_t level,
                        std::uint8_t excellent) {
  hand::PlacedItem placed;
  placed.rect = rect;
  placed.item.group = group;
  placed.item.index = index;
  placed.item.level = level;
  placed.item.raw[3] = excellent;
  return placed;
}

void paint_pieces(paint::Painter& painter, panels::Pointer pointer) {
  // Only these two codes are named. The other items, such as {15, 3}, show how the painter treats
  // a code the table lacks.
  ovrid_client::data::ItemAttrs names;
  names.by_code[{0, 1}] = {"短剑", {1, 3}};
  names.by_code[{14, 13}] = {"祝福宝石", {1, 1}};

  const paint::Rect frame{20, 20, 280, 460};
  panels::paint_panel_frame(painter, frame, "背包", pointer);
  // The returned rectangle is the origin for cell() and the place of the zen row, so moving the
  // frame moves the items with it.
  const paint::Rect grid = panels::paint_item_grid(painter, frame.left + 18, frame.top + 44, 8, 8);
  // Turns a column, a row and a size in cells into points. cell(1, 0, 2, 2) starts one ITEM_CELL
  // right of the grid's left edge and covers two cells each way. Nothing checks that the cells are
  // free or inside the 8 by 8 grid.
  const auto cell = [&](int column, int row, int width = 1, int height = 1) {
    const float left = grid.left + panels::ITEM_CELL * static_cast<float>(column);
    const float top = grid.top + panels::ITEM_CELL * static_cast<float>(row);
    return paint::Rect{left, top, left + panels::ITEM_CELL * static_cast<float>(width),
                       top + panels::ITEM_CELL * static_cast<float>(height)};
  };
  // The item tables' own pictures where they have one.
  const auto art = [](std::uint8_t group, std::uint8_t index) -> std::optional<arts::Look> {
    const items::ItemArtEntry* entry = items::item_art_entry({group, index});
    // Without an entry the item is painted with no picture, just like the ones below that pass
    // nullopt.
    if (entry == nullptr) return std::nullopt;
    return panels::item_look(entry->picture);
  };
  panels::paint_item(painter, item(cell(0, 0), 14, 15, 0, 0), names, art(14, 15));
  panels::paint_item(painter, item(cell(1, 0, 2, 2), 12, 0, 2, 0x01), names, art(12, 0));
  panels::paint_item(painter, item(cell(0, 3, 1, 3), 0, 0, 7, 0x02), names, art(0, 0));
  panels::paint_item(painter, item(cell(1, 3, 2, 2), 6, 4, 0, 0), names, art(6, 4));
  panels::paint_item(painter, item(cell(3, 3), 14, 3, 0, 0), names, art(14, 3));
  panels::paint_item(painter, item(cell(4, 3), 14, 13, 0, 0), names, art(14, 13));
  // From here on the picture is withheld on purpose, whatever the tables hold. {14, 13} thus
  // appears twice, with its table picture in column 4, row 3, and without one in column 4, row 0.
  panels::paint_item(painter, item(cell(3, 0, 1, 3), 0, 1, 9, 0x04), names, std::nullopt);
  panels::paint_item(painter, item(cell(4, 0), 14, 13, 0, 0), names, std::nullopt);
  panels::paint_item(painter, item(cell(5, 0), 15, 3, 0, 0), names, std::nullopt);
  // 0x3F sets all six low excellent bits, together with level 13.
  panels::paint_item(painter, item(cell(6, 0, 2, 2), 7, 2, 13, 0x3F), names, std::nullopt);
  panels::paint_item(painter, item(cell(0, 2), 13, 37, 0, 0x3F), names, std::nullopt);
  panels::paint_item(painter, item(cell(4, 1), 12, 15, 0, 0), names, std::nullopt);
  panels::paint_item(painter, item(cell(5, 1), 14, 5, 0, 0), names, std::nullopt);
  panels::paint_zen_field(painter, grid, 123456789);

  panels::paint_button(painter, {300, 40, 400, 68}, "确定", 13, pointer);
  panels::paint_button(painter, {300, 80, 400, 108}, "取消", 13, pointer);
  // The two action buttons differ only in their place and the flag, so both states can be
  // compared.
  panels::paint_action_button(painter, {300, 130, 420, 162}, "合成", true, pointer);
  panels::paint_action_button(painter, {300, 170, 420, 202}, "合成", false, pointer);
}

std::expected<Painting, SceneFault> read_panel_painters(const json::Value& value, const std::string& where,
                                                        SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"pointer"}, where); !known) return std::unexpected(known.error());
  // Stays empty without the key, so nothing is lit up.
  panels::Pointer pointer;
  if (const json::Value* at = value.find("pointer")) {
    const auto xy = numbers_of(*at, 2, -1e6, 1e6, where + ".pointer");
    if (!xy) return std::unexpected(xy.error());
    pointer = paint::Point{static_cast<float>((*xy)[0]), static_cast<float>((*xy)[1])};
  }
  // The pointer is copied into the painting, which outlives the JSON value it was read from.
  return [pointer](paint::Painter& painter, SceneFrame&) { paint_pieces(painter, pointer); };
}

const PartRegistration registration{{"panel_painters", 700, &read_panel_painters}};

}  // namespace
}  // namespace ovrid_gui::scene
