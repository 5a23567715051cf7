// The checks after the tick: NPC windows and dialogs out of reach, the held item, and the room
// for the move list.

#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "guild/dialog.hpp"
#include "world/tick/checks.hpp"

namespace ovrid_gui::world {
namespace {

using ovrid_client::client::ClientState;
using ovrid_client::ObjectId;
using ovrid_client::client::OwnCharacter;

constexpr ObjectId NPC = 300;

// A template because the castle and square events are separate types that share these two fields.
// The NPC id is needed as well as the flag, since the range check measures to the NPC with that
// id.
template <class Event>
void open_entry(Event& event) {
  event.entry_open = true;
  event.npc = NPC;
}

// The own character stands on map 2 at tile 100, 100, so a case's distance is its NPC's offset
// from there. It is kept apart from the snapshot because check_npc_range takes both.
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
    // Replaces the whole list, so the NPC of an earlier case can't keep a window open.
    snapshot.monsters = {npc};
  }
  // Opens the inventory too, because the NPC window is closed when the inventory is not open.
  void open_warehouse() {
    gui.panels.inventory_open = true;
    gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Warehouse{}}, NPC};
  }

  ClientState snapshot;
  OwnCharacter own;
};

// A window stays when its NPC is listed, on the own map, less than six tiles away, and the
// inventory is open. Each failing case breaks one of these. The first case is offset by 5 and -3:
// its larger axis is 5 and its straight line about 5.83, so both measures keep it, while the sum
// of 8 would not.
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
    // A request left by an earlier closing case would make a later one pass without asking for its
    // own close.
    gui.requests.close_request.reset();
    npc_at(c.map, c.x, c.y);
    if (!c.listed) snapshot.monsters.clear();
    // Set after open_warehouse, which has just opened the inventory.
    gui.panels.inventory_open = c.inventory;
    check_npc_range(gui, snapshot, own);
    EXPECT_EQ(gui.npc_window.has_value(), c.stays) << c.name;
    EXPECT_EQ(gui.requests.close_request.has_value(), !c.stays) << c.name;  // its close goes to the server
  }
}

// Three dialogs that each remember their NPC follow the same reach: x 105 is five tiles off and
// stays, x 106 is six and closes. On map 4 the NPC has the same coordinates as the own character,
// yet the dialogs close.
TEST_F(Checks, EntryWindowsStayBelowSixTiles) {
  const struct {
    std::uint8_t map, x;
    bool stays;
  } cases[] = {{2, 105, true}, {2, 106, false}, {4, 100, false}};
  for (const auto& c : cases) {
    npc_at(c.map, c.x, 100);
    // Everything is opened again for each case, as the one before may have closed it.
    open_entry(gui.effects.events.castle_event);
    open_entry(gui.effects.events.square_event);
    guild::GuildCreateForm form;
    form.name = "龙盟";
    form.npc = NPC;
    gui.social.guild_form = form;
    check_npc_range(gui, snapshot, own);
    EXPECT_EQ(gui.effects.events.castle_event.entry_open, c.stays) << int(c.x);
    EXPECT_EQ(gui.effects.events.square_event.entry_open, c.stays) << int(c.x);
    EXPECT_EQ(gui.social.guild_form.has_value(), c.stays) << int(c.x);
  }
  snapshot.monsters.clear();  // an empty list closes everything
  open_entry(gui.effects.events.castle_event);
  open_entry(gui.effects.events.square_event);
  open_warehouse();
  check_npc_range(gui, snapshot, own);
  EXPECT_FALSE(gui.effects.events.castle_event.entry_open || gui.effects.events.square_event.entry_open ||
               gui.npc_window);
}

// The held item is compared with what its source holds now. A closed source puts it back, with a
// sound; an open source whose slot is empty or holds something else drops it in silence, as there
// is nothing left to put back.
TEST_F(Checks, HeldItemGoesBackWhenItsWindowClosesOrItsPlaceChanges) {
  using hand::ContainerKind;
  ovrid_client::proto::msg::ItemRecord sword;
  sword.slot = 14;
  sword.group = 0;
  sword.index = 3;
  ovrid_client::proto::msg::ItemRecord shield = sword;
  // The shield keeps the sword's slot 14 and index 3 and differs in group alone, so a comparison
  // of slot and index would take the two for the same item.
  shield.group = 6;
  // PutBack and Dropped both empty the hand; the sound is what tells them apart.
  enum class Outcome { Stays, PutBack, Dropped };
  const struct {
    const char* name;
    ContainerKind source;
    bool window_open;
    std::optional<ovrid_client::proto::msg::ItemRecord> there;
    Outcome outcome;
  } cases[] = {
      {"bag, inventory open", ContainerKind::Inventory, true, sword, Outcome::Stays},
      {"bag, inventory closed", ContainerKind::Inventory, false, sword, Outcome::PutBack},
      {"bag slot emptied", ContainerKind::Inventory, true, std::nullopt, Outcome::Dropped},
      {"another item in the slot", ContainerKind::Inventory, true, shield, Outcome::Dropped},
      {"warehouse open", ContainerKind::Warehouse, true, sword, Outcome::Stays},
      {"warehouse closed", ContainerKind::Warehouse, false, sword, Outcome::PutBack},
      {"warehouse slot emptied", ContainerKind::Warehouse, true, std::nullopt, Outcome::Dropped},
      {"mix box open", ContainerKind::MixBox, true, sword, Outcome::Stays},
      {"mix box without its list", ContainerKind::MixBox, true, std::nullopt, Outcome::Dropped},
      {"trainer box closed", ContainerKind::TrainerBox, false, sword, Outcome::PutBack},
      {"own trade offer", ContainerKind::OwnTrade, true, sword, Outcome::Stays},
      {"trade closed", ContainerKind::OwnTrade, false, sword, Outcome::PutBack},
      {"shop has no source", ContainerKind::Shop, true, sword, Outcome::PutBack},
  };
  for (const auto& c : cases) {
    // Snapshot and NPC window start empty for each case, so a list or window from the previous
    // source can't stand in for a missing one.
    snapshot = {};
    gui.npc_window.reset();
    gui.panels.inventory_open = c.window_open;
    // A trade counts as open by this flag, not by an NPC window.
    gui.trade.trade_started = c.window_open;
    switch (c.source) {
      case ContainerKind::Inventory:
        if (c.there) snapshot.inventory[14] = *c.there;
        break;
      case ContainerKind::Warehouse:
        if (c.window_open) gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Warehouse{}}, NPC};
        // The warehouse list exists even when it has no items, so the emptied case tests a missing
        // item rather than a missing list.
        snapshot.warehouse.emplace();
        if (c.there) snapshot.warehouse->items.push_back(*c.there);
        break;
      case ContainerKind::MixBox:
        if (c.window_open) gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::ChaosMachine{}}, NPC};
        // With nothing there the box has no list at all, and the held item is dropped just as for
        // an emptied slot.
        if (c.there) snapshot.chaos_box = ovrid_client::world::ItemList{*c.there};
        break;
      case ContainerKind::TrainerBox:
        if (c.window_open) gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Trainer{}}, NPC};
        if (c.there) snapshot.trainer_box = ovrid_client::world::ItemList{*c.there};
        break;
      case ContainerKind::OwnTrade:
        snapshot.trade.emplace("乙", 10);
        // An offer entry pairs the trade slot with the item; slot 14 matches the one the hand
        // remembers.
        if (c.there) snapshot.trade->our_offer.push_back({14, *c.there});
        break;
      default:
        break;
    }
    gui.hands.hand = hand::HeldItem{c.source, 14, sword, {1, 3}};
    check_held_item(gui, snapshot);
    EXPECT_EQ(gui.hands.hand.has_value(), c.outcome == Outcome::Stays) << c.name;
    // Silence is expected both when the item stays and when it is dropped, so the hand check above
    // is needed to separate them.
    EXPECT_EQ(take_effect(), c.outcome == Outcome::PutBack ? test::sounds({"pGetItem.wav"}) : test::nothing())
        << c.name;
  }
}

// At 800 by 600 the move list and the side panels don't fit together. Whichever was there first
// yields to a newly opened move list, unless a trade is running.
TEST_F(Checks, MoveListGivesWayWhenTheViewGetsTooNarrow) {
  constexpr paint::Rect SMALL{0, 0, 800, 600};
  constexpr paint::Rect WIDE{0, 0, 1920, 1080};
  const auto open_all = [this] {
    gui.world_view.move_list_open = true;
    gui.panels.character_open = true;
    gui.panels.inventory_open = true;
    gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Trainer{}}, NPC};
  };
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
  // Marks the move list as already laid out, which turns the choice round: the list closes and the
  // panels stay.
  gui.world_view.layout_move_list = true;
  check_move_list_room(gui, SMALL);
  EXPECT_FALSE(gui.world_view.move_list_open);
  EXPECT_TRUE(gui.npc_window && gui.panels.character_open);

  // a trade keeps its window
  open_all();
  // Back to a newly opened list, as in the first narrow check, so the running trade alone makes
  // the list close this time.
  gui.world_view.layout_move_list = false;
  gui.trade.trade_started = true;
  check_move_list_room(gui, SMALL);
  EXPECT_FALSE(gui.world_view.move_list_open);
}

// The kinds are written as plain numbers, so renumbering the window kinds fails here.
TEST_F(Checks, WindowFlagsCarryTheNpcWindowKind) {
  EXPECT_EQ(window_flags(gui).npc_kind, NO_NPC_WINDOW);
  gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Shop{}}, NPC};
  EXPECT_EQ(window_flags(gui).npc_kind, 4);
  gui.npc_window = npc::OpenNpcWindow{{vocab::NpcWindow::Harmony{{1, {}}}}, NPC};
  EXPECT_EQ(window_flags(gui).npc_kind, 1);
}

}  // namespace
}  // namespace ovrid_gui::world
