// The town's modes: the bag, the move list and the minimap; walking and picking up; the shop's
// purchase and a move in the bag; the quick slot and the chat line; a fight; the side panels with
// the move list's warp; a trade asked on entry and the exit menu. And the steps every mode shares.

#include <X11/keysym.h>

#include <algorithm>

#include "modes.hpp"
#include "select/card_layout.hpp"

namespace world_probe {
namespace {

namespace select = ovrid_gui::select;
using ovrid_gui::world::ScreenLayout;

constexpr std::array<Rgb, 3> PLATE_BORDERS{{{128, 128, 136}, {208, 208, 216}, {240, 192, 64}}};
constexpr Rgb PLATE_INSIDE{10, 12, 22};
constexpr Rgb MOVE_CLOSE = rgb_of(0xFFA01010);
constexpr Rgb MOVE_CLOSE_LIT = rgb_of(0xFFC82020);
constexpr Rgb QUICK_SLOT_FILL{0x2c, 0x2a, 0x32};
constexpr Rgb MINIMAP_EDGE = rgb_of(0xFF5A526E);
constexpr Rgb MINIMAP_VIEW = rgb_of(0xFFE83030);
constexpr Rgb MINIMAP_OWN = rgb_of(0xFFFFFFFF);
constexpr int WALK_X = 130, WALK_Y = 126;
constexpr int POTION_X = 128, POTION_Y = 129;  // the small healing potion on the ground
constexpr int SPIDER_X = 133, SPIDER_Y = 130;
constexpr int SHOP_X = 126, SHOP_Y = 127;
// The line typed into the chat line; the script checks its GBK bytes.
constexpr const char* CHAT_TEXT = "hello 你好";
constexpr auto STILL_FOR = std::chrono::milliseconds(300);

std::size_t plates_shown(const Frame& frame) {
  std::size_t count = 0;
  const Rect a = frame.area();
  for (const select::CardPlace& place : select::card_rects({a.left, a.top, a.right, a.bottom})) {
    const float y = (place.plate.top + place.plate.bottom) / 2;
    const bool framed = std::ranges::find(PLATE_BORDERS, frame.at(place.plate.left + 1, y)) != PLATE_BORDERS.end();
    if (framed && frame.at(place.plate.left + 3, y) == PLATE_INSIDE) ++count;
  }
  return count;
}

// The minimap's square in the world view's top left corner (an open move list takes the screen's):
// its frame, and inside it the red frame of the view and the white mark of the character, which
// the ground has not.
bool minimap_shown(const Frame& frame, const Open& open) {
  const Rect view = layout(frame, open).view;
  const Rect square{view.left + 8, view.top + 8, view.left + 136, view.top + 136};
  const auto is = [](Rgb colour) { return [colour](Rgb c) { return c == colour; }; };
  const Rect top_edge{square.left + 20, square.top - 1, square.right - 20, square.top + 2};
  const Rect inside{square.left + 3, square.top + 3, square.right - 3, square.bottom - 3};
  std::size_t marks = 0;
  for (float y = inside.top; y < inside.bottom; ++y) {
    for (float x = inside.left; x < inside.right; ++x) {
      const Rgb c = frame.at(x, y);
      marks += c == MINIMAP_VIEW || c == MINIMAP_OWN ? 1 : 0;
    }
  }
  return share_of(frame, top_edge, is(MINIMAP_EDGE)) > 0.25 && marks >= 8;
}

Rect quick_slot(const Frame& frame) { return ovrid_gui::world::quick_slot_rects(layout(frame, {}).overlay)[0]; }

bool quick_slot_empty(const Frame& frame) {
  const Rect q = quick_slot(frame);
  return share_of(frame, {q.left + 4, q.top + 4, q.right - 4, q.bottom - 4}, [](Rgb c) { return c == QUICK_SLOT_FILL; }) > 0.9;
}

// The area round the character's head, where its speech shows.
Rect over_head(const Frame& frame) {
  const auto [cx, cy] = tile(frame, ENTRY_X, ENTRY_Y);
  return {cx - 80, cy - 80, cx + 80, cy - 24};
}

Rect bottom_strip(const Frame& frame) {
  const Rect a = frame.area();
  return {a.left, a.bottom - BOTTOM_BAR_HEIGHT, a.right, a.bottom};
}

// The trade window stands left of the bag.
bool trade_shown(const Frame& frame) { return panel_shown(frame, {.inventory = true, .trade = true}, &ScreenLayout::npc_window); }

}  // namespace

bool wait_until_still(Probe& probe, const char* what, std::optional<Rect> region) {
  const Rect a = probe.frame().area();
  const Rect corner = region.value_or(Rect{a.left + 250, TOP_BAR_HEIGHT + 4, a.left + 330, TOP_BAR_HEIGHT + 60});
  std::optional<Frame> before;
  auto since = Clock::now();
  return probe.wait_for(what, [&](const Frame& f) {
    if (!before || changed_share(*before, f, corner) > 0) {
      before = f;
      since = Clock::now();
      return false;
    }
    return Clock::now() - since >= STILL_FOR;
  });
}

bool panel_shown(const Frame& frame, const Open& open, ovrid_gui::world::PanelRect ScreenLayout::*window) {
  const ScreenLayout screen = layout(frame, open);
  return (screen.*window).open && panel_frame_at(frame, (screen.*window).rect);
}

bool inventory_shown(const Frame& frame) { return panel_shown(frame, {.inventory = true}, &ScreenLayout::inventory); }

std::optional<ovrid_gui::world::buttons::MoveListLayout> move_list_of(const Frame& frame, const Open& open) {
  const ScreenLayout screen = layout(frame, open);
  if (!screen.move_list.open) return std::nullopt;
  Rect area = screen.move_list.rect;
  area.bottom = std::min(area.bottom, screen.bottom_bar.top);
  return ovrid_gui::world::buttons::move_list_layout(area);
}

bool move_list_shown(const Frame& frame, const Open& open) {
  const auto list = move_list_of(frame, open);
  if (!list) return false;
  const Rect& bar = list->close_bar;
  return share_of(frame, {bar.left + 2, bar.top + 2, bar.right - 2, bar.bottom - 2},
                  [](Rgb c) { return c == MOVE_CLOSE || c == MOVE_CLOSE_LIT; }) > 0.7;
}

bool exit_menu_shown(const Frame& frame) {
  const Rect a = frame.area();
  return find_buttons(frame, {a.width() / 2 - 120, a.height() / 2 - 120, a.width() / 2 + 120, a.height() / 2 + 120}).size() >= 3;
}

Point cell(float left, float top, int column, int row) {
  return {left + 28.0f * static_cast<float>(column) + 14, top + 28.0f * static_cast<float>(row) + 14};
}

Point bag_cell(const Frame& frame, const Open& open, int slot) {
  const Rect bag = layout(frame, open).inventory.rect;
  return cell(bag.left + 8, bag.top + 242, (slot - 12) % 8, (slot - 12) / 8);
}

Point npc_figure(const Frame& frame, int x, int y) {
  Point at = tile(frame, x, y);
  at[1] -= TILE / 2;
  return at;
}

bool say(Probe& probe, const std::string& line) {
  const Frame closed = probe.frame();
  if (!probe.key_until("the chat line", XK_Return,
                       [&](const Frame& f) { return changed_share(closed, f, bottom_strip(f)) > 0.05; }) ||
      !probe.wait_field_focused("the chat line's caret", bottom_strip(probe.frame()))) {
    return false;
  }
  probe.type(line);
  // Sent, the line closes and the strip looks as before it opened.
  return probe.key_until("the chat line sent and closed", XK_Return,
                         [&](const Frame& f) { return changed_share(closed, f, bottom_strip(f)) < 0.01; });
}

bool enter(Probe& probe, const std::string& account, const std::string& password) {
  if (!probe.log_in(account, password)) return false;
  if (!probe.wait_for("the character list", [](const Frame& f) { return plates_shown(f) == 2; })) return false;
  probe.key(XK_Right);
  probe.key(XK_Return);
  if (!probe.wait_for("the world", world_shown)) return false;
  // The town stands once the entry's last frame came and the view has settled since.
  return probe.wait_for_log("the entry", {"enter world Hero", "sent ground items x1", "sent ground items x1"}) &&
         wait_until_still(probe, "the town drawn") && probe.save("world-before.png");
}

bool back_to_list(Probe& probe) {
  if (!probe.key_until("the exit menu", XK_Escape, exit_menu_shown)) return false;
  // The menu's third option goes back to the list.
  const Rect a = probe.frame().area();
  const auto options = find_buttons(probe.frame(), {a.width() / 2 - 120, a.height() / 2 - 120, a.width() / 2 + 120,
                                                    a.height() / 2 + 120});
  if (options.size() < 3) return false;
  probe.click(options[2]);
  return probe.wait_for("the character list again", [](const Frame& f) { return plates_shown(f) == 2; }) &&
         probe.save("select-after-world.png");
}

bool screen_mode(Probe& probe) {
  if (!probe.key_until("the inventory", XK_i, inventory_shown) || !probe.save("world-inventory.png")) return false;
  if (!probe.key_until("the inventory closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !inventory_shown(f); }) ||
      !probe.save("world-inventory-closed.png")) {
    return false;
  }
  if (!probe.key_until("the minimap", XK_n, [](const Frame& f) { return minimap_shown(f, {}); }) ||
      !probe.save("world-minimap.png")) {
    return false;
  }
  const Open with_list{.move_list = true};
  if (!probe.key_until("the move list", XK_m, [&](const Frame& f) { return move_list_shown(f, with_list); }) ||
      !probe.save("world-move-list-minimap.png")) {
    return false;
  }
  // Both open, the minimap still shows beside the list.
  if (!probe.wait_for("the minimap beside the move list", [&](const Frame& f) { return minimap_shown(f, with_list); })) {
    return false;
  }
  if (!probe.key_until("the move list closed", XK_m, [&](const Frame& f) { return !move_list_shown(f, with_list); })) {
    return false;
  }
  return probe.key_until("the minimap gone", XK_n, [](const Frame& f) { return !minimap_shown(f, {}); });
}

bool action_mode(Probe& probe) {
  const Frame before = probe.frame();
  probe.click(tile(before, WALK_X, WALK_Y));
  // The camera follows the figure: the ground and everything on it moves.
  if (!probe.wait_for("the walk to carry the character",
                      [&](const Frame& f) { return changed_share(before, f, layout(f, {}).view) > 0.05; }) ||
      !wait_until_still(probe, "the walk's end") || !probe.save("world-after-walk.png")) {
    return false;
  }
  // Back to the entry spot, then Space walks to the nearest item and picks it up.
  probe.click(tile(probe.frame(), ENTRY_X, ENTRY_Y, WALK_X, WALK_Y));
  if (!probe.wait_for_log("the walk back", {"got C1 d7", "got C1 d7"}) || !wait_until_still(probe, "the walk back's end")) {
    return false;
  }
  if (!probe.key_until("the pick-up", XK_space, [&](const Frame&) { return probe.log().has({"got C3 22"}); }) ||
      !probe.wait_for_log("the pick-up", {"sent picked up an item"}) || !wait_until_still(probe, "the pick-up's walk") ||
      !probe.save("world-after-pick-up.png")) {
    return false;
  }
  if (!probe.key_until("the bag", XK_i, inventory_shown) || !probe.save("world-bag-after-pick-up.png")) return false;
  return probe.key_until("the bag closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !inventory_shown(f); });
}

bool hud_mode(Probe& probe) {
  if (!quick_slot_empty(probe.frame())) {
    std::fprintf(stderr, "world_probe: the Q slot is not empty before the pick-up\n");
    return false;
  }
  // A click on the potion walks there and picks it up.
  probe.click(tile(probe.frame(), POTION_X, POTION_Y));
  if (!probe.wait_for("the potion in the Q slot", [](const Frame& f) { return !quick_slot_empty(f); }) ||
      !probe.save("hud-quick-bar.png")) {
    return false;
  }
  if (!probe.key_until("the potion used up", XK_q, quick_slot_empty) || !probe.save("hud-potion-used.png")) return false;

  const Frame closed = probe.frame();
  if (!probe.key_until("the chat line", XK_Return,
                       [&](const Frame& f) { return changed_share(closed, f, bottom_strip(f)) > 0.05; }) ||
      !probe.wait_field_focused("the chat line's caret", bottom_strip(probe.frame()))) {
    return false;
  }
  const Frame open = probe.frame();
  probe.type(CHAT_TEXT);
  // The line's start, where the text shows: over the whole strip its strokes are a small share.
  const auto line_start = [](const Frame& f) {
    const Rect strip = bottom_strip(f);
    return Rect{strip.left, strip.top, strip.left + 240, strip.bottom};
  };
  if (!probe.wait_for("the typed line", [&](const Frame& f) { return changed_share(open, f, line_start(f)) > 0.01; }) ||
      !probe.save("hud-chat-typed.png")) {
    return false;
  }
  const Frame typed = probe.frame();
  // The server says the line back: it shows over the speaker and in the log.
  if (!probe.key_until("the line sent", XK_Return, [&](const Frame&) { return probe.log().has({"sent chat line said back"}); }) ||
      !probe.wait_for("the line over the character",
                      [&](const Frame& f) { return changed_share(typed, f, over_head(f)) > 0.02; })) {
    return false;
  }
  return probe.save("hud-chat-said.png");
}

// The shop NPC stands at (126, 127): a click there walks up and opens its window beside the bag.
// Its first ware bought lands in the bag's first cell; a click picks it up, and a click on another
// cell asks the server to move it there.
bool item_mode(Probe& probe) {
  const Open shop{.inventory = true, .npc_kind = SHOP_WINDOW};
  probe.click(npc_figure(probe.frame(), SHOP_X, SHOP_Y));
  const auto shop_shown = [&](const Frame& f) { return inventory_shown(f) && panel_shown(f, shop, &ScreenLayout::npc_window); };
  if (!probe.wait_for("the shop", shop_shown) || !probe.save("world-shop.png")) return false;
  const Frame empty_bag = probe.frame();
  const Rect wares = layout(empty_bag, shop).npc_window.rect;
  const auto cell_changed = [&](const Frame& f, Point at) {
    return changed_share(empty_bag, f, {at[0] - 10, at[1] - 10, at[0] + 10, at[1] + 10}) > 0.2;
  };
  probe.click(cell(wares.left + 8, wares.top + 38, 0, 0));
  if (!probe.wait_for("the bought potion in the bag", [&](const Frame& f) { return cell_changed(f, bag_cell(f, shop, 12)); }) ||
      !probe.save("world-shop-bought.png")) {
    return false;
  }
  probe.click(bag_cell(probe.frame(), shop, 12));
  // Held over its target cell, the potion's landing cell is marked.
  const Frame lifted = probe.frame();
  probe.point(bag_cell(lifted, shop, 22));
  if (!probe.wait_for("the held potion over its cell",
                      [&](const Frame& f) { return cell_changed(f, bag_cell(f, shop, 22)); }) ||
      !probe.save("world-bag-held-item.png")) {
    return false;
  }
  probe.click(bag_cell(probe.frame(), shop, 22));
  probe.point({wares.right + 120, TOP_BAR_HEIGHT + 500});
  if (!probe.wait_for_log("the move", {"sent item moved from 0/12 to 0/22"}) ||
      !probe.wait_for("the potion in its new cell", [&](const Frame& f) {
        return cell_changed(f, bag_cell(f, shop, 22)) && !cell_changed(f, bag_cell(f, shop, 12));
      }) ||
      !probe.save("world-bag-after-move.png")) {
    return false;
  }
  // The potion dropped on the shop's window is sold, after the sale's question when one is asked.
  probe.click(bag_cell(probe.frame(), shop, 22));
  probe.click({(wares.left + wares.right) / 2, (wares.top + wares.bottom) / 2});
  const Rect a = probe.frame().area();
  const Rect middle{a.width() / 2 - 200, a.height() / 2 - 150, a.width() / 2 + 200, a.height() / 2 + 150};
  if (!probe.wait_for("the sale", [&](const Frame& f) { return probe.log().has({"got C3 33"}) || find_button(f, middle); })) {
    return false;
  }
  if (!probe.log().has({"got C3 33"})) {
    if (!probe.save("world-sell-prompt.png")) return false;
    probe.click(*find_button(probe.frame(), middle));
  }
  if (!probe.wait_for_log("the sale", {"got C3 33", "sent sold, zen"}) || !wait_until_still(probe, "the sale shown", wares) ||
      !probe.save("world-sold.png")) {
    return false;
  }
  return probe.key_until("the bag and the shop closed", XK_Escape,
                         [](const Frame& f) { return world_shown(f) && !inventory_shown(f); });
}

bool attack_mode(Probe& probe) {
  probe.click(npc_figure(probe.frame(), SPIDER_X, SPIDER_Y));
  return probe.wait_for_log("the spider's death and its drop", {"sent object died 256", "sent ground items x1"}) &&
         wait_until_still(probe, "the fight's end") && probe.save("attack-drop.png");
}

bool panel_mode(Probe& probe) {
  const Open character{.character = true, .move_list = true};
  if (!probe.key_until("the move list", XK_m, [&](const Frame& f) { return move_list_shown(f, character); }) ||
      !probe.key_until("the character panel", XK_c,
                       [&](const Frame& f) { return panel_shown(f, character, &ScreenLayout::character); }) ||
      !probe.save("panels-character-move-list.png")) {
    return false;
  }
  // The first of the stat buttons, strength's: the topmost red in the panel's right strip.
  const Rect stats = layout(probe.frame(), character).character.rect;
  std::optional<Point> plus;
  for (float y = stats.top + 40; y < stats.bottom && !plus; ++y) {
    for (float x = stats.right - 40; x < stats.right - 8 && !plus; ++x) {
      const Rgb c = probe.frame().at(x, y);
      if (c[0] > 150 && c[1] < 60 && c[2] < 60) plus = Point{x + 6, y + 6};
    }
  }
  if (!plus) {
    std::fprintf(stderr, "world_probe: no stat button on the character panel\n");
    return false;
  }
  probe.click(*plus);
  if (!probe.wait_for_log("the point", {"got C1 f3 06", "sent point added to stat 0"}) ||
      !wait_until_still(probe, "the new strength", stats) || !probe.save("panels-point-added.png")) {
    return false;
  }
  const Open guild{.guild = true, .move_list = true};
  if (!probe.key_until("the guild panel", XK_g, [&](const Frame& f) { return panel_shown(f, guild, &ScreenLayout::guild); }) ||
      !probe.save("panels-guild-move-list.png")) {
    return false;
  }
  const Open friends{.friends = true, .move_list = true};
  // The friend list comes from the server when the panel opens.
  if (!probe.key_until("the friends panel", XK_f, [&](const Frame& f) { return panel_shown(f, friends, &ScreenLayout::friends); }) ||
      !probe.wait_for_log("the friend list", {"got C1 c0", "sent friend list of"}) || !probe.save("panels-friends-move-list.png")) {
    return false;
  }
  const Open list_only{.move_list = true};
  if (!probe.key_until("the social column closed", XK_f,
                       [&](const Frame& f) { return move_list_shown(f, list_only) && !panel_shown(f, friends, &ScreenLayout::friends); })) {
    return false;
  }
  // The second row: 银穗平原.
  const Frame before = probe.frame();
  const auto list = move_list_of(before, list_only);
  const Rect row = list->row(1);
  probe.click({(row.left + row.right) / 2, (row.top + row.bottom) / 2});
  if (!probe.wait_for_log("the warp to the gate", {"sent respawned on map 0"}) ||
      !probe.wait_for("the view at the gate", [&](const Frame& f) {
        return !move_list_shown(f, list_only) && changed_share(before, f, layout(f, {}).view) > 0.05;
      }) ||
      !wait_until_still(probe, "the view at the gate")) {
    return false;
  }
  return probe.save("panels-after-gate.png");
}

bool prompt_mode(Probe& probe) {
  const Rect a = probe.frame().area();
  const Rect invitation{a.width() / 2 - 140, 48, a.width() / 2 + 140, 208};
  if (!probe.wait_for("the trade request", [&](const Frame& f) { return find_button(f, invitation).has_value(); }) ||
      !probe.save("world-trade-invitation.png")) {
    return false;
  }
  probe.click(*find_button(probe.frame(), invitation));
  if (!probe.wait_for("the trade", trade_shown) || !probe.save("world-trade-open.png")) return false;
  // Closing the panels cancels the trade; the server ends it.
  if (!probe.key_until("the trade's end", XK_Escape, [](const Frame& f) { return world_shown(f) && !trade_shown(f); }) ||
      !probe.key_until("the bag closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !inventory_shown(f); })) {
    return false;
  }
  if (!probe.key_until("the exit menu", XK_Escape, exit_menu_shown) || !probe.save("world-exit-menu.png")) return false;
  return probe.key_until("the exit menu closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !exit_menu_shown(f); });
}

}  // namespace world_probe
