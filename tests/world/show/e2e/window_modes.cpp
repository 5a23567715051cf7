// The NPC windows' modes: the warehouse with its zen and an item stored, the goblin's box with a
// made and a failed mix, the trainer and the three harmony houses with a refining.

#include <X11/keysym.h>

#include <cstdio>

#include "modes.hpp"

namespace world_probe {
namespace {

using ovrid_gui::world::ScreenLayout;

// Where the scripted world's NPCs stand.
constexpr std::array<int, 2> WAREHOUSE{126, 123}, GOBLIN{121, 126}, TRAINER{130, 121};
constexpr std::array<std::array<int, 2>, 3> HOUSES{{{136, 120}, {136, 124}, {133, 120}}};
// The kit's items in the bag: two +4 swords, two chaos jewels and a refining stone.
constexpr int SWORD = 44, SECOND_SWORD = 47, CHAOS = 48, SECOND_CHAOS = 49, STONE = 62;

std::array<int, 2> own_tile(const Probe& probe) {
  return last_walk_end(probe.log()).value_or(std::array<int, 2>{ENTRY_X, ENTRY_Y});
}

// A click on the NPC's figure walks up to it and opens its window beside the bag.
bool open_npc(Probe& probe, std::array<int, 2> npc, const Open& open, const std::string& shot) {
  const auto [x, y] = own_tile(probe);
  Point at = tile(probe.frame(), npc[0], npc[1], x, y);
  at[1] -= TILE / 2;
  probe.click(at);
  return probe.wait_for("the NPC's window", [&](const Frame& f) {
    return inventory_shown(f) && panel_shown(f, open, &ScreenLayout::npc_window);
  }) && wait_until_still(probe, "the walk to the NPC") && probe.save(shot);
}

bool close_windows(Probe& probe) {
  return probe.key_until("the windows closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !inventory_shown(f); });
}

// Picks the item in one cell up and puts it down with the pointer over another; the server's log
// shows the move.
bool carry(Probe& probe, Point from, Point to, std::string_view moved) {
  probe.click(from);
  probe.point(to);
  probe.click(to);
  const std::string line{moved};
  return probe.wait_for_log(line.c_str(), {line});
}

// The NPC window's box grid, 8 by 4 cells from (8, 38); an item of `height` cells lands with
// its top in `row` when the pointer is over the cell half its height lower.
Point box_cell(const Frame& frame, const Open& open, int column, int row, int height = 1) {
  const Rect box = layout(frame, open).npc_window.rect;
  Point at = cell(box.left + 8, box.top + 38, column, row);
  at[1] += 14.0f * static_cast<float>(height - 1);
  return at;
}

// The goblin's and the harmony houses' button under their box.
Point mix_button(const Frame& frame, const Open& open) {
  const Rect box = layout(frame, open).npc_window.rect;
  return {box.left + 8 + 112, box.top + 226 + 14};
}

// A sword and a chaos jewel into the goblin's box, and the button.
bool mix_once(Probe& probe, const Open& goblin, int sword, int chaos, std::string_view answer, const std::string& box_shot,
              const std::string& shot) {
  const Frame& f = probe.frame();
  const std::string into_box = "sent item moved from 0/" + std::to_string(sword) + " to 3/0";
  const std::string jewel_in = "sent item moved from 0/" + std::to_string(chaos) + " to 3/2";
  if (!carry(probe, bag_cell(f, goblin, sword), box_cell(f, goblin, 0, 0, 3), into_box) ||
      !carry(probe, bag_cell(probe.frame(), goblin, chaos), box_cell(probe.frame(), goblin, 2, 0), jewel_in)) {
    return false;
  }
  probe.point({probe.frame().area().width() / 2, TOP_BAR_HEIGHT + 100});
  if (!wait_until_still(probe, "the recipe shown", layout(probe.frame(), goblin).npc_window.rect) || !probe.save(box_shot)) {
    return false;
  }
  const Frame before = probe.frame();
  probe.click(mix_button(before, goblin));
  const std::string line{answer};
  return probe.wait_for_log(line.c_str(), {line}) &&
         probe.wait_for("the mix's outcome", [&](const Frame& now) {
           return changed_share(before, now, layout(now, goblin).npc_window.rect) > 0.01;
         }) &&
         probe.save(shot);
}

}  // namespace

bool warehouse_mode(Probe& probe) {
  const Open warehouse{.inventory = true, .npc_kind = WAREHOUSE_WINDOW};
  if (!open_npc(probe, WAREHOUSE, warehouse, "warehouse.png")) return false;
  // "存钱" on the panel's bottom row, from 40 points in.
  const Rect panel = layout(probe.frame(), warehouse).npc_window.rect;
  const float button_width = (panel.width() - 56) / 2;
  probe.click({panel.left + 40 + button_width / 2, panel.bottom - 20});
  const Rect a = probe.frame().area();
  const Rect middle{a.width() / 2 - 150, a.height() / 2 - 120, a.width() / 2 + 150, a.height() / 2 + 120};
  if (!probe.wait_for("the amount window", [&](const Frame& f) { return find_buttons(f, middle).size() >= 2; }) ||
      !probe.save("warehouse-deposit-amount.png")) {
    return false;
  }
  probe.type("1000");
  if (!probe.save("warehouse-deposit-typed.png")) return false;
  if (!probe.key_until("the amount sent", XK_Return, [&](const Frame&) { return probe.log().has({"got C1 81"}); }) ||
      !probe.wait_for_log("the deposit", {"got C1 81", "sent warehouse zen 201000"}) ||
      !probe.wait_for("the amount window closed", [&](const Frame& f) { return find_buttons(f, middle).empty(); }) ||
      !probe.save("warehouse-after-deposit.png")) {
    return false;
  }
  // The sword into the warehouse's free fourth column.
  const Point store = cell(panel.left + 8, panel.top + 38, 3, 1);
  if (!carry(probe, bag_cell(probe.frame(), warehouse, SWORD), store, "sent item moved from 0/44 to 2/3") ||
      !wait_until_still(probe, "the stored sword") || !probe.save("warehouse-stored.png")) {
    return false;
  }
  return close_windows(probe);
}

bool mix_mode(Probe& probe) {
  const Open goblin{.inventory = true, .npc_kind = GOBLIN_WINDOW};
  if (!open_npc(probe, GOBLIN, goblin, "mix-box.png") ||
      !mix_once(probe, goblin, SWORD, CHAOS, "sent mix result 1 with item", "mix-recipe.png", "mix-made.png")) {
    return false;
  }
  // Closing takes what the box holds back into the bag; the next mix of the character fails.
  if (!close_windows(probe) || !probe.wait_for_log("the box closed", {"got C1 87"})) return false;
  if (!open_npc(probe, GOBLIN, goblin, "mix-box-again.png") ||
      !mix_once(probe, goblin, SECOND_SWORD, SECOND_CHAOS, "sent npc item list 3 x1", "mix-recipe-again.png",
                "mix-failed.png")) {
    return false;
  }
  return close_windows(probe);
}

bool houses_mode(Probe& probe) {
  const Open trainer{.inventory = true, .npc_kind = TRAINER_WINDOW};
  if (!open_npc(probe, TRAINER, trainer, "trainer.png") || !close_windows(probe)) return false;
  const Open refinery{.inventory = true, .npc_kind = 0};
  if (!open_npc(probe, HOUSES[0], refinery, "refinery.png") ||
      !carry(probe, bag_cell(probe.frame(), refinery, STONE), box_cell(probe.frame(), refinery, 0, 0),
             "sent item moved from 0/62 to 6/0") ||
      !wait_until_still(probe, "the stone in the box") || !probe.save("refinery-stone.png")) {
    return false;
  }
  const Frame before = probe.frame();
  probe.click(mix_button(before, refinery));
  if (!probe.wait_for_log("the refining", {"got C1 86 21", "sent mix result 1 with item"}) ||
      !probe.wait_for("the refining's outcome",
                      [&](const Frame& f) { return changed_share(before, f, layout(f, refinery).npc_window.rect) > 0.01; }) ||
      !probe.save("refinery-made.png") || !close_windows(probe)) {
    return false;
  }
  const Open strengthening{.inventory = true, .npc_kind = 1};
  const Open restoring{.inventory = true, .npc_kind = 2};
  return open_npc(probe, HOUSES[1], strengthening, "strengthening.png") && close_windows(probe) &&
         open_npc(probe, HOUSES[2], restoring, "restoring.png") && close_windows(probe);
}

}  // namespace world_probe
