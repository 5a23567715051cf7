// The world screen's keys over the interface state: the panel toggles and what a trade blocks,
// the social panels closing each other, the Escape chain over several frames, when keys rest,
// the slot and arrow fields, and the names and log-height keys.

#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "world/show/world_keys.hpp"

namespace ovrid_gui::world::show {
namespace {

using test::nothing;
using test::sounds;

// Builds one frame's input out of fresh presses. Tests that need a held key or a key repeat set
// the bits of `held` or `pressed_repeat` themselves.
WorldInput pressing(std::initializer_list<Key> keys) {
  WorldInput input;
  for (Key key : keys) input.press(key);
  return input;
}

class WorldKeysTest : public test::WithGui {};

// One key's case. `opens` is what the first press must leave in the flag that `is_open` reads; the
// second press must leave it false in every row. A blocked key therefore has `opens` false and
// reads false twice.
struct ToggleRow {
  const char* name;
  Key key;
  bool trading;
  bool (*is_open)(const world::GuiState&);
  bool opens;
};

// The seven flags are spread over three parts of the state (`panels`, `world_view` and `view`), so
// the table reaches them through plain functions that fit the `is_open` pointer.
bool inventory(const world::GuiState& g) { return g.panels.inventory_open; }
bool move_list(const world::GuiState& g) { return g.world_view.move_list_open; }
bool minimap(const world::GuiState& g) { return g.view.minimap_shown; }
bool character(const world::GuiState& g) { return g.panels.character_open; }
bool party(const world::GuiState& g) { return g.panels.party_open; }
bool guild(const world::GuiState& g) { return g.panels.guild_open; }
bool friends(const world::GuiState& g) { return g.panels.friends_open; }

TEST(WorldKeys, EachToggleFlipsItsPanelAndATradeBlocksOnlyTheSocialOnes) {
  const std::vector<ToggleRow> rows{
      {"I", Key::I, false, inventory, true},         {"V", Key::V, false, inventory, true},
      {"I in a trade", Key::I, true, inventory, true}, {"M", Key::M, false, move_list, true},
      {"N", Key::N, false, minimap, true},           {"C", Key::C, false, character, true},
      {"P", Key::P, false, party, true},             {"G", Key::G, false, guild, true},
      {"F", Key::F, false, friends, true},           {"C in a trade", Key::C, true, character, false},
      {"P in a trade", Key::P, true, party, false},  {"G in a trade", Key::G, true, guild, false},
      {"F in a trade", Key::F, true, friends, false},
  };
  for (const ToggleRow& row : rows) {
    // Each row gets a new client and state, so a panel opened by one row cannot close another or
    // stay open in the next. `side` is declared before `gui` because the state is built over its
    // client.
    auto side = ovrid_client::test::make_session_side();
    world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
    gui.trade.trade_started = row.trading;
    // A key repeat toggles too.
    WorldInput input;
    input.pressed_repeat.set(static_cast<std::size_t>(row.key));
    (void)handle_world_keys(gui, input);
    EXPECT_EQ(row.is_open(gui), row.opens) << row.name;
    (void)handle_world_keys(gui, input);
    // The same input goes in a second time, which closes what the first call opened. For a blocked
    // key it is a second refusal.
    EXPECT_FALSE(row.is_open(gui)) << row.name << " twice";
  }
}

TEST_F(WorldKeysTest, OpeningASocialPanelClosesTheOthersAndTheNpcWindowClosingOneClosesOnlyIt) {
  // The character panel and the NPC window are open to be closed by P. The inventory is open to
  // show that it is not one of the panels that exclude each other.
  gui.panels.character_open = true;
  gui.panels.inventory_open = true;
  gui.npc_window = npc::OpenNpcWindow{vocab::NpcWindow{vocab::NpcWindow::Warehouse{}}, 7};
  const WorldKeys keys = handle_world_keys(gui, pressing({Key::P}));
  EXPECT_TRUE(keys.party_opened);
  EXPECT_TRUE(gui.panels.party_open);
  EXPECT_FALSE(gui.panels.character_open);
  EXPECT_FALSE(gui.npc_window);
  // Clearing `npc_window` alone is not enough: the key must also leave a close request behind.
  EXPECT_TRUE(gui.requests.close_request);
  EXPECT_TRUE(gui.panels.inventory_open);

  // The flag is written directly, because pressing G would have closed the party panel. With both
  // open, P closes its own panel only, and `party_opened` stays false since it reports an opening
  // and not any toggle.
  gui.panels.guild_open = true;
  EXPECT_FALSE(handle_world_keys(gui, pressing({Key::P})).party_opened);
  EXPECT_FALSE(gui.panels.party_open);
  EXPECT_TRUE(gui.panels.guild_open);
}

TEST_F(WorldKeysTest, EscapeDropsTheHandThenClosesTheMenuThenThePanelsThenOpensAndClosesTheExitMenu) {
  // The hand, the menu and two panels are all set before the first press, so each Escape has
  // several things it could act on and must take just the next in order.
  gui.hands.hand = hand::HeldItem{.slot = 20, .item = {}, .size = {}};
  gui.hud.player_menu = world::PlayerMenu{.name = "Bors", .options = {}, .anchor = {}, .player = 0};
  gui.panels.inventory_open = true;
  gui.world_view.move_list_open = true;
  // The same input serves for every Escape below. Each call counts it as a new press, because the
  // press is part of the input.
  const WorldInput escape = pressing({Key::Escape});

  (void)handle_world_keys(gui, escape);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_TRUE(gui.hud.player_menu);
  // Each `take_effect` must return only what was added since the last one: the item sound here,
  // then nothing once the menu closes.
  EXPECT_EQ(take_effect(), sounds({"pGetItem.wav"}));

  (void)handle_world_keys(gui, escape);
  EXPECT_FALSE(gui.hud.player_menu);
  EXPECT_TRUE(gui.panels.inventory_open);
  EXPECT_EQ(take_effect(), nothing());

  (void)handle_world_keys(gui, escape);
  // One press closes the inventory and the move list together. The exit menu has to wait for a
  // press that finds nothing left to close.
  EXPECT_FALSE(gui.panels.inventory_open);
  EXPECT_FALSE(gui.world_view.move_list_open);
  EXPECT_FALSE(gui.prompts.exit_menu);

  (void)handle_world_keys(gui, escape);
  EXPECT_TRUE(gui.prompts.exit_menu);
  EXPECT_EQ(take_effect(), sounds({"iButtonClick.wav"}));

  // While the menu is open no other key counts.
  (void)handle_world_keys(gui, pressing({Key::I}));
  EXPECT_FALSE(gui.panels.inventory_open);
  (void)handle_world_keys(gui, escape);
  EXPECT_FALSE(gui.prompts.exit_menu);
  EXPECT_EQ(take_effect(), sounds({"iButtonClick.wav"}));
}

TEST_F(WorldKeysTest, NoExitMenuWhileAWindowCloseIsOnItsWay) {
  // Nothing is open here, so Escape would otherwise reach the end of its chain and open the exit
  // menu with a click, as in the test above. The flag must hold back both the menu and the sound.
  gui.requests.close_in_flight = true;
  (void)handle_world_keys(gui, pressing({Key::Escape}));
  EXPECT_FALSE(gui.prompts.exit_menu);
  EXPECT_EQ(take_effect(), nothing());
}

TEST_F(WorldKeysTest, KeysRestWhileADialogOrATextFieldHasThemAndAClaimedKeyboardKeepsOnlyEscape) {
  // A toggle, an action key and Escape are pressed together, so one call covers all three kinds.
  WorldInput input = pressing({Key::I, Key::Space, Key::Escape});
  input.widget_focused = true;
  EXPECT_EQ(handle_world_keys(gui, input), WorldKeys{});
  EXPECT_FALSE(gui.panels.inventory_open);

  input.widget_focused = false;
  // The two dialogs are set one at a time, and each is cleared before the next step, so each is
  // seen to block the keys alone.
  gui.social.guild_leave_asked = true;
  EXPECT_EQ(handle_world_keys(gui, input), WorldKeys{});
  gui.social.guild_leave_asked = false;
  gui.effects.events.castle_event.entry_open = true;
  EXPECT_EQ(handle_world_keys(gui, input), WorldKeys{});
  gui.effects.events.castle_event.entry_open = false;

  // Another part took the keyboard: the toggles still count, Escape does not.
  gui.panels.character_open = true;
  input.keyboard_claimed = true;
  EXPECT_TRUE(handle_world_keys(gui, input).pick_up);
  EXPECT_TRUE(gui.panels.inventory_open);
  EXPECT_TRUE(gui.panels.character_open);
  // The same claimed keyboard with the exit menu open: Escape does not close the menu, and Space,
  // which gave `pick_up` just before, now gives nothing.
  gui.prompts.exit_menu = true;
  EXPECT_EQ(handle_world_keys(gui, input), WorldKeys{});
  EXPECT_TRUE(gui.prompts.exit_menu);
}

TEST_F(WorldKeysTest, TheSlotsTheArrowsAndTheOtherKeysOfTheRecord) {
  // Two slot keys of each kind are down at once, and only one may come out: 1 for E with W, and 3
  // for 7 with 3, although 7 is listed first.
  WorldInput input = pressing({Key::E, Key::W, Key::Digit7, Key::Digit3, Key::Space, Key::X, Key::Down});
  input.held.set(static_cast<std::size_t>(Key::Left));
  const WorldKeys keys = handle_world_keys(gui, input);
  EXPECT_EQ(keys.quick_slot, 1);
  EXPECT_EQ(keys.skill_slot, 3);
  // Left held and Down pressed make one diagonal step, (1, -1). Left does not mean a negative
  // `walk_x`, so these are not plain screen directions.
  EXPECT_EQ(keys.walk_x, 1);
  EXPECT_EQ(keys.walk_y, -1);
  EXPECT_TRUE(keys.pick_up);
  EXPECT_TRUE(keys.auto_hunt);
  EXPECT_TRUE(keys.arrow_pressed);

  // Held arrows walk without a press; repeats of Q and Space are no presses.
  WorldInput held;
  held.held.set(static_cast<std::size_t>(Key::Up));
  held.held.set(static_cast<std::size_t>(Key::Down));
  held.held.set(static_cast<std::size_t>(Key::Right));
  // Unlike the panel toggles, which accept a repeat, these two keys need a fresh press.
  held.pressed_repeat.set(static_cast<std::size_t>(Key::Q));
  held.pressed_repeat.set(static_cast<std::size_t>(Key::Space));
  const WorldKeys walking = handle_world_keys(gui, held);
  EXPECT_EQ(walking.walk_x, 0);
  // Up and Down are held together and leave `walk_x` at 0, so the step is (0, 1).
  EXPECT_EQ(walking.walk_y, 1);
  EXPECT_FALSE(walking.arrow_pressed);
  EXPECT_FALSE(walking.quick_slot);
  EXPECT_FALSE(walking.pick_up);
}

TEST_F(WorldKeysTest, TheMinimapKeyWritesTheCharactersTable) {
  EXPECT_TRUE(handle_world_keys(gui, pressing({Key::N})).settings_changed);
  EXPECT_EQ(gui.character.table.minimap, true);
  EXPECT_FALSE(handle_world_keys(gui, pressing({Key::I})).settings_changed);
}

TEST_F(WorldKeysTest, AltFlipsTheNamesOncePerPressAndF4SwitchesTheLogHeight) {
  // The flips below are counted from here: shown, hidden after the first press, shown again after
  // the second. A different start would turn every later check round.
  ASSERT_TRUE(gui.view.names_shown);
  // `names_key` is given whether Alt is down in this frame. Three frames with true are one long
  // press, so only the first flips. It must also be called with false, since the release is what
  // lets the next press count.
  EXPECT_TRUE(names_key(gui, true));
  EXPECT_FALSE(names_key(gui, true));
  EXPECT_FALSE(names_key(gui, true));
  EXPECT_FALSE(gui.view.names_shown);
  EXPECT_EQ(gui.character.table.names, false);
  EXPECT_FALSE(names_key(gui, false));
  EXPECT_TRUE(names_key(gui, true));
  EXPECT_TRUE(gui.view.names_shown);

  log_height_key(gui, pressing({Key::F4}));
  EXPECT_EQ(gui.world_view.log_lines, world::LONG_LOG_ROWS);
  // The log is long at this point. A repeat must leave it long, and the fresh press after it
  // brings back the short one.
  WorldInput repeat;
  repeat.pressed_repeat.set(static_cast<std::size_t>(Key::F4));
  log_height_key(gui, repeat);
  EXPECT_EQ(gui.world_view.log_lines, world::LONG_LOG_ROWS);
  log_height_key(gui, pressing({Key::F4}));
  EXPECT_EQ(gui.world_view.log_lines, world::SHORT_LOG_ROWS);
}

}  // namespace
}  // namespace ovrid_gui::world::show
