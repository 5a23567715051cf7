// The side panels the game screen draws itself, side by side: the move list's window, the trade
// window's frame and buttons, the guild window's head in a guild and without one, and a shop.
//
//   "side_panels": {"pointer": [x, y], "level": n, "zen": n}

#include "../scene_file.hpp"
#include "world/buttons/move_list.hpp"
#include "world/buttons/move_window.hpp"
#include "world/side/side_panel_painters.hpp"
#include "world/side/side_panel_texts.hpp"

namespace ovrid_gui::scene {
namespace {

// What the painting needs from the JSON. The defaults match the fallbacks in read_side_panels,
// which overwrites level and zen in any case.
struct SidePanels {
  std::optional<paint::Point> pointer;
  std::uint16_t level = 1;
  std::uint32_t zen = 0;
};

// Paints five columns, each 240 wide and starting 280 after the last, from 0 up to 1120, so the
// shop ends at 1360. The contents are fixed; only the pointer, level and zen come from the scene.
void paint_pieces(paint::Painter& painter, const SidePanels& scene) {
  const world::buttons::MoveListLayout move = world::buttons::move_list_layout({0, 28, 240, 720});
  world::buttons::paint_move_window(painter, move, scene.level, scene.zen, scene.pointer);

  ovrid_client::world::Trade trade{"银狐", 57};
  trade.we_confirmed = true;
  world::side::paint_trade_frame(painter, {280, 28, 520, 628}, trade, true, scene.pointer);

  ovrid_client::client::ClientState in_guild;
  in_guild.guild_status = 1;
  // The 9 is also the key of the guild_info entry below, so the two have to change together.
  in_guild.guild_number = 9;
  in_guild.guild_info[9] = {"苍鹰", {}};
  in_guild.guild = ovrid_client::client::OwnGuild{1200, std::nullopt, {{"银狐", true}, {"Bo", false}, {"霜", true}}};
  world::side::paint_guild_head(painter, {560, 28, 800, 628}, in_guild, scene.pointer);

  // Left at its defaults to show the head without a guild.
  ovrid_client::client::ClientState no_guild;
  world::side::paint_guild_head(painter, {840, 28, 1080, 628}, no_guild, scene.pointer);

  ovrid_client::data::ItemAttrs names;
  names.by_code[{14, 3}] = {"大瓶治疗药水", {1, 1}};
  names.by_code[{0, 1}] = {"短剑", {1, 3}};
  // The rectangles are set by hand for cells of 28 points, from the corner at 1128, 66. The second
  // item covers one cell by three, 1156 to 1184 and 66 to 150, matching the {1, 3} in its names
  // entry.
  std::vector<hand::PlacedItem> goods(2);
  const float left = 1120 + 8;
  const float top = 28 + 38;
  goods[0].rect = {left, top, left + 28, top + 28};
  goods[0].item.group = 14;
  goods[0].item.index = 3;
  goods[1].rect = {left + 28, top, left + 56, top + 84};
  goods[1].item.group = 0;
  goods[1].item.index = 1;
  world::side::paint_shop_panel(painter, {1120, 28, 1360, 628},
                                world::side::shop_title({}, std::nullopt), goods, names, scene.pointer);
}

std::expected<Painting, SceneFault> read_side_panels(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"pointer", "level", "zen"}, where); !known) {
    return std::unexpected(known.error());
  }
  SidePanels scene;
  if (const json::Value* at = value.find("pointer")) {
    const auto xy = numbers_of(*at, 2, -1e6, 1e6, where + ".pointer");
    if (!xy) return std::unexpected(xy.error());
    scene.pointer = paint::Point{static_cast<float>((*xy)[0]), static_cast<float>((*xy)[1])};
  }
  // The upper bounds here and for zen are the largest values of uint16_t and uint32_t, so the
  // casts below cannot overflow.
  const auto level = number_or(value, "level", 1, 0, 65535, where);
  if (!level) return std::unexpected(level.error());
  const auto zen = number_or(value, "zen", 0, 0, 4294967295.0, where);
  if (!zen) return std::unexpected(zen.error());
  scene.level = static_cast<std::uint16_t>(*level);
  scene.zen = static_cast<std::uint32_t>(*zen);
  // The values are copied into the painting, so it does not depend on the local scene after the
  // return.
  return [scene](paint::Painter& painter, SceneFrame&) { paint_pieces(painter, scene); };
}

const PartRegistration registration{{"side_panels", 700, &read_side_panels}};

}  // namespace
}  // namespace ovrid_gui::scene
