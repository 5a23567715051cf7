// The checks after the tick: NPC windows and dialogs out of reach, the held item, and the room
// for the move list.

#include <gtest/gtest.h>

#include "gui_fixture.hpp"
#include "world/tick/checks.hpp"

namespace ovrid_gui::world {
namespace {

using ovrid_client::client::ClientState;
using ovrid_client::ObjectId;
using ovrid_client::client::OwnCharacter;

// The id shared by the listed NPC and the windows that belong to it; the range check joins them by
// it.
constexpr ObjectId NPC = 300;

// Cases are offsets from map 2, tile 100, 100, where the own character stands. The gui lasts
// through a whole test, so each step sets again what the previous check may have closed.
class Checks : public test::WithGui {
 protected:
  Checks() {
    own.map = 2;
    own.x = 100;
    own.y = 100;
  }
  void npc_at(std::uint8_t map, std::uint8_t x, std::uint8_t y) {
    ovrid_client::world::Monster npc;
    npc.id = NPC;
    npc.is_npc = true;
    npc.map = map;
    npc.x = x;
    npc.y = y;
    // Assigning the list leaves exactly one NPC in it, whatever the previous case put there.
    snapshot.monsters = {npc};
  }
  void open_warehouse() {
    gui.panels.inventory_open = true;
    gui.npc_window = app::OpenNpcWindow{{app::NpcWindow::Warehouse{}}, NPC};
  }

  ClientState snapshot;
  OwnCharacter own;
};

// The last four cases each break one condition for staying: distance, map, open inventory or
// presence in the list. In the first, offsets of 5 and -3 are still less than six tiles by the
// larger axis or the straight line.
TEST_F(Checks, NpcWindowStaysWithinFiveTilesWhileTheInventoryIsOpen) {
  const struct {
    const char* name;
    std::uint8_t map, x, y;
    bool inventory;
    bool listed;
    bool stays;
  } cases[] = {
      {"5 tiles", 2, 105, 97, true, true, true},
      {"6 tiles", 2, 100, 106, true, true, false},
      {"another map", 3, 100, 100, true, true, false},
      {"inventory closed", 2, 100, 100, false, true, false},
      {"not in the list", 2, 100, 100, true, false, false},
  };
  for (const auto& c : cases) {
    open_warehouse();
    gui.requests.close_request.reset();
    npc_at(c.map, c.x, c.y);
    if (!c.listed) snapshot.monsters.clear();
    // Comes after open_warehouse, which would otherwise leave the inventory open in the closed
    // case.
    gui.panels.inventory_open = c.inventory;
    check_npc_range(gui, snapshot, own);
    EXPECT_EQ(gui.npc_window.has_value(), c.stays) << c.name;
    EXPECT_EQ(gui.requests.close_request.has_value(), !c.stays) << c.name;  // its close goes to the server
  }
}

// These dialogs are open while they hold an NPC id, so closing one means emptying its optional.
// Five tiles away keeps the id, six clears it, and another map clears it even at the same
// coordinates.
TEST_F(Checks, EntryWindowsStayBelowSixTiles) {
  const struct {
    std::uint8_t map, x;
    bool stays;
  } cases[] = {{2, 105, true}, {2, 106, false}, {4, 100, false}};
  for (const auto& c : cases) {
    npc_at(c.map, c.x, 100);
    gui.dialogs.castle_npc = NPC;
    gui.dialogs.square_npc = NPC;
    check_npc_range(gui, snapshot, own);
    EXPECT_EQ(gui.dialogs.castle_npc.has_value(), c.stays) << int(c.x);
    EXPECT_EQ(gui.dialogs.square_npc.has_value(), c.stays) << int(c.x);
  }
  snapshot.monsters.clear();  // an empty list closes everything
  gui.dialogs.castle_npc = NPC;
  open_warehouse();
  check_npc_range(gui, snapshot, own);
  EXPECT_FALSE(gui.dialogs.castle_npc || gui.npc_window);
}

// The hand holds an inventory slot number, so what it carries is whatever that slot has now. A
// closed inventory returns the item with a sound; an empty slot just clears the hand.
TEST_F(Checks, HeldItemGoesBackWhenItsWindowClosesOrItsSlotEmpties) {
  // A default record is enough here: the slot counts as filled because it has an entry, whatever
  // the entry says.
  snapshot.inventory[14] = {};
  gui.panels.inventory_open = true;
  gui.hands.hand = 14;
  check_held_item(gui, snapshot);
  EXPECT_EQ(gui.hands.hand, 14);  // still there
  EXPECT_EQ(take_effect(), test::nothing());

  gui.panels.inventory_open = false;
  check_held_item(gui, snapshot);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(take_effect(), test::sounds({"pGetItem.wav"}));

  // Opened again so that the empty slot is the one reason left for the hand to be cleared.
  gui.panels.inventory_open = true;
  gui.hands.hand = 15;  // nothing in that slot any more
  check_held_item(gui, snapshot);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(take_effect(), test::nothing());
}

// The narrow view has no room for the move list beside the panels. layout_move_list decides who
// gives way: false closes the NPC window and character panel, true closes the list. The inventory
// stays open when the panels yield.
TEST_F(Checks, MoveListGivesWayWhenTheViewGetsTooNarrow) {
  constexpr paint::Rect SMALL{0, 0, 800, 600};
  constexpr paint::Rect WIDE{0, 0, 1920, 1080};
  const auto open_all = [this] {
    gui.world_view.move_list_open = true;
    gui.panels.character_open = true;
    gui.panels.inventory_open = true;
    gui.npc_window = app::OpenNpcWindow{{app::NpcWindow::Trainer{}}, NPC};
  };
  // Reopens all four before each new situation, since the check before it closed some of them.
  open_all();
  check_move_list_room(gui, WIDE);  // room enough
  EXPECT_TRUE(gui.world_view.move_list_open && gui.npc_window && gui.panels.character_open);

  // just opened: the panels give way
  check_move_list_room(gui, SMALL);
  EXPECT_TRUE(gui.world_view.move_list_open);
  EXPECT_FALSE(gui.npc_window || gui.panels.character_open);
  EXPECT_TRUE(gui.panels.inventory_open);

  // open before: the move list itself closes
  open_all();
  gui.world_view.layout_move_list = true;
  check_move_list_room(gui, SMALL);
  EXPECT_FALSE(gui.world_view.move_list_open);
  EXPECT_TRUE(gui.npc_window && gui.panels.character_open);

  // a trade keeps its window
  open_all();
  gui.world_view.layout_move_list = false;
  // With the list newly opened the panels would normally yield; a running trade makes the list
  // yield instead.
  gui.trade.trade_started = true;
  check_move_list_room(gui, SMALL);
  EXPECT_FALSE(gui.world_view.move_list_open);
}

// An empty window has its own marker value, and the numbers 4 and 1 are fixed here so that a
// change in the numbering shows.
TEST_F(Checks, WindowFlagsCarryTheNpcWindowKind) {
  EXPECT_EQ(window_flags(gui).npc_kind, NO_NPC_WINDOW);
  gui.npc_window = app::OpenNpcWindow{{app::NpcWindow::Shop{}}, NPC};
  EXPECT_EQ(window_flags(gui).npc_kind, 4);
  gui.npc_window = app::OpenNpcWindow{{app::NpcWindow::Harmony{{1, {}}}}, NPC};
  EXPECT_EQ(window_flags(gui).npc_kind, 1);
}

}  // namespace
}  // namespace ovrid_gui::world
