// The world frame's side-panel steps: each open window painted by its own painter in its own
// place, the trade window's headers once, the guild mark in its box, the trade confirm's 3 s wait
// through the boxes' verdict, and what the panel buttons ask of the prompt windows, the friends
// panel, the party rows and the stat boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "world/gui_fixture.hpp"
#include "paint/recording_painter.hpp"
#include "world/buttons/scripted_clicks.hpp"
#include "character/character_panel.hpp"
#include "world/side/side_frame.hpp"

namespace ovrid_gui::world::side {
namespace {

using vocab::UserAction;
using ovrid_client::client::ClientState;
using ovrid_client::client::OwnCharacter;
using paint::shape::Text;
using test::ScriptedClicks;

// `World::layout` always uses this screen; only the chat strip test lays out other sizes.
constexpr paint::Rect SCREEN{0, 0, 1280, 720};

// All four edges count as inside, so a text placed exactly on a panel's border passes.
bool inside(const paint::Rect& r, paint::Point p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// A frame's state: the interface state over a client, the snapshot, the open windows' flags.
struct World {
  // The party and stat tests write and read through `own_character->`, so the snapshot must hold a
  // character from the start.
  World() {
    OwnCharacter own;
    own.name = "Aria";
    own.level = 50;
    own.zen = 10'000;
    own.free_points = 3;
    snapshot.own_character = own;
  }
  // The layout is worked out anew from `flags` on each call and does not look at `gui`. That is
  // why the tests set a panel's flag in both places, and why a rectangle taken before a flag
  // changes is out of date afterwards.
  [[nodiscard]] ScreenLayout layout() const { return panel_layout(flags.packed(), SCREEN); }
  // The window goes into the interface state and its kind into the layout flags. Nothing here ties
  // the two together, so a caller must pass a kind that fits the window. 300 is the NPC's id,
  // which the shop case gives to its monster.
  void open_npc(vocab::NpcWindow window, std::uint8_t kind) {
    gui.npc_window = npc::OpenNpcWindow{std::move(window), 300};
    flags.npc_kind = kind;
  }
  // An open trade lives in three places: the snapshot's `trade`, `trade_started` and the layout
  // flag. A test that ends the trade has to undo all three.
  void open_trade() {
    snapshot.trade.emplace("Bo", 57);
    gui.trade.trade_started = flags.trade = true;
  }
  void paint(paint::RecordingPainter& painter, world::Instant now = {}) {
    const ScreenLayout frame_layout = layout();
    (void)paint_side(painter, {frame_layout, snapshot, gui, slots, attrs, std::nullopt, now});
  }
  // Collects exact matches only and keeps duplicates, so a test can tell a text painted once from
  // one painted twice.
  [[nodiscard]] static std::vector<Text> texts(const paint::RecordingPainter& painter, std::string_view text) {
    std::vector<Text> found;
    for (const Text& t : painter.all<Text>()) {
      if (t.text == text) found.push_back(t);
    }
    return found;
  }
  // Runs one pass over the buttons in which the given ids count as clicked. The pass works on this
  // World's own `gui`, so what one press opens is still there for the next. `seen` receives a copy
  // made after the pass, with the rectangles the buttons were asked about.
  PanelClicks press(const std::set<std::string>& ids, ScriptedClicks* seen = nullptr) {
    ScriptedClicks clicks{ids};
    PanelClicks result = press_panel_buttons(clicks, layout(), snapshot, mix, gui);
    if (seen != nullptr) *seen = clicks;
    return result;
  }

  // Members are built in the order they are declared, and `gui` is made from `*side.client`, so
  // `side` must stay above it.
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
  ClientState snapshot;
  WindowFlags flags;
  world::item_windows::ItemWindowSlots slots;
  ovrid_client::data::ItemAttrs attrs;
  mix::MixState mix;
};

TEST(SideFrame, EachOpenWindowIsPaintedInItsOwnPlace) {
  struct Case {
    const char* name;
    std::function<void(World&)> open;
    // A pointer to a member and not a rectangle, because the place is known only after `open` has
    // set the flags.
    PanelRect ScreenLayout::*place;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases{
      {"inventory", [](World& f) { f.gui.panels.inventory_open = f.flags.inventory = true; },
       &ScreenLayout::inventory, {"装备"}},
      {"warehouse", [](World& f) { f.open_npc({vocab::NpcWindow::Warehouse{}}, 3); }, &ScreenLayout::npc_window,
       {"仓库"}},
      {"shop titled by its NPC",
       [](World& f) {
         ovrid_client::world::Monster npc;
         // The same id that `open_npc` stores, so that the title can find this NPC's name.
         npc.id = 300;
         npc.name = "药剂师";
         f.snapshot.monsters.push_back(npc);
         f.open_npc({vocab::NpcWindow::Shop{}}, 4);
       },
       &ScreenLayout::npc_window, {"药剂师"}},
      {"goblin's box", [](World& f) { f.open_npc({vocab::NpcWindow::ChaosMachine{}}, 5); },
       &ScreenLayout::npc_window, {"门票：同级的两件 + 赛伦之石"}},
      {"trainer", [](World& f) { f.open_npc({vocab::NpcWindow::Trainer{}}, 6); }, &ScreenLayout::npc_window,
       {"驯兽师"}},
      {"evolution house",
       [](World& f) { f.open_npc({vocab::NpcWindow::Harmony{{1, {40, 30}}}}, 1); }, &ScreenLayout::npc_window,
       {"进化所"}},
      {"trade with both headers", [](World& f) { f.open_trade(); }, &ScreenLayout::npc_window,
       {"交易", "Bo（57级）", "我方"}},
      {"character", [](World& f) { f.gui.panels.character_open = f.flags.character = true; },
       &ScreenLayout::character, {"Aria"}},
      {"party", [](World& f) { f.gui.panels.party_open = f.flags.party = true; }, &ScreenLayout::party,
       {"队伍"}},
      {"guild", [](World& f) { f.gui.panels.guild_open = f.flags.guild = true; }, &ScreenLayout::guild,
       {"战盟", "尚未加入战盟"}},
      {"friends", [](World& f) { f.gui.panels.friends_open = f.flags.friends = true; }, &ScreenLayout::friends,
       {"我的好友"}},
      {"move list", [](World& f) { f.gui.world_view.move_list_open = f.flags.move_list = true; },
       &ScreenLayout::move_list, {"移动命令窗口", "霜啸谷2"}},
  };
  for (const Case& c : cases) {
    // A new World per case keeps every other window closed, which the count of close boxes below
    // relies on.
    World frame;
    c.open(frame);
    paint::RecordingPainter painter;
    frame.paint(painter);
    const paint::Rect place = (frame.layout().*c.place).rect;
    for (const std::string& text : c.shown) {
      const std::vector<Text> found = frame.texts(painter, text);
      // Exactly one match is wanted, so a window painted twice fails too. The assert also guards
      // `front()` on the next line against an empty list.
      ASSERT_EQ(found.size(), 1u) << c.name << ": " << text;
      EXPECT_TRUE(inside(place, found.front().at)) << c.name << ": " << text;
    }
    // Nothing of the other windows: only the one opened paints its frame's close box.
    EXPECT_EQ(frame.texts(painter, "×").size(), c.place == &ScreenLayout::move_list ? 0u : 1u) << c.name;
  }
}

TEST(SideFrame, TheTradeConfirmWaitsThreeWholeSecondsAfterTheOffersChanged) {
  World w;
  w.open_trade();
  const world::Instant changed{std::chrono::seconds(100)};
  w.gui.trade.offer_changed_at = changed;
  // Repaints the whole frame at the given time and returns the label's colour, or CLEAR if the
  // label is absent. The exact colour checked below means that a missing label cannot pass as
  // enabled.
  const auto confirm_colour = [&](world::Instant now) {
    paint::RecordingPainter painter;
    w.paint(painter, now);
    const std::vector<Text> found = World::texts(painter, "确认");
    return found.empty() ? paint::CLEAR : found.front().colour;
  };
  // With the change at 100 s, the button is still grey at 102.999 s and enabled at 103.000 s, so
  // the limit itself already counts as waited.
  const paint::Colour greyed = confirm_colour(changed + std::chrono::milliseconds(2999));
  const paint::Colour enabled = confirm_colour(changed + std::chrono::seconds(3));
  EXPECT_NE(greyed, enabled);
  EXPECT_EQ(enabled, paint::argb(0xFFE6E6EC));
  // An item on the pointer greys it again.
  w.gui.hands.hand = test::held_from(hand::ContainerKind::Inventory, 12);
  // Ten seconds is well past the wait, so only the held item can be the reason for the grey.
  EXPECT_EQ(confirm_colour(changed + std::chrono::seconds(10)), greyed);
}

TEST(SideFrame, TheGuildMarkFillsItsBox) {
  World w;
  w.gui.panels.guild_open = w.flags.guild = true;
  w.snapshot.guild_status = 0;
  // The guild number is the key under which the record is looked up, so it must match the index of
  // `guild_info` below.
  w.snapshot.guild_number = 9;
  ovrid_client::data::GuildInfo info{"鹰", {}};
  info.mark[0] = 0x13;   // white, top-left
  info.mark[63] = 0x14;  // red, bottom-right
  w.snapshot.guild_info[9] = info;
  paint::RecordingPainter painter;
  w.paint(painter);
  const paint::Rect panel = w.layout().guild.rect;
  // The box is 64 by 64 pixels: 72 - 8 across and 102 - 38 down. With 64 marks in 8 rows of 8,
  // each cell is 8 by 8 pixels.
  const paint::Rect box{panel.left + 8, panel.top + 38, panel.left + 72, panel.top + 102};
  std::vector<paint::Rect> cells;
  // Only pure white and pure red fills are kept, which leaves out the panel's own background. The
  // checks below also expect the cells in painting order, the first mark before the last.
  for (const auto& fill : painter.all<paint::shape::FilledRect>()) {
    if (fill.colour == paint::argb(0xFFFFFFFF) || fill.colour == paint::argb(0xFFFF0000)) cells.push_back(fill.rect);
  }
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0], (paint::Rect{box.left, box.top, box.left + 8, box.top + 8}));
  EXPECT_EQ(cells[1], (paint::Rect{box.right - 8, box.bottom - 8, box.right, box.bottom}));
}

TEST(SideFrame, TheMoveListsCloseBarStaysAboveTheChatStrip) {
  World w;
  w.gui.world_view.move_list_open = w.flags.move_list = true;
  for (const paint::Rect screen : {paint::Rect{0, 0, 800, 600}, SCREEN, paint::Rect{0, 0, 1920, 1080}}) {
    // Calls `panel_layout` directly because `World::layout` knows only one screen size.
    const ScreenLayout at = panel_layout(w.flags.packed(), screen);
    const auto list = move_list_of(at);
    ASSERT_TRUE(list);
    // Touching the strip is allowed, overlapping it is not. A failure prints the screen's height.
    EXPECT_LE(list->close_bar.bottom, at.bottom_bar.top) << screen.bottom;
    EXPECT_EQ(list->panel.top, at.move_list.rect.top);
  }
  w.flags.move_list = false;
  EXPECT_FALSE(move_list_of(w.layout()));
}

TEST(SideFrame, ButtonsOpenThePromptWindowsTheyAskFor) {
  World w;
  w.open_trade();
  w.snapshot.trade->our_zen = 500;
  // The button returns no action, it only opens the prompt. The text starts from the 500 zen
  // already offered, while the warehouse prompt below starts empty.
  EXPECT_FALSE(w.press({"trade-zen"}).action);
  EXPECT_EQ(w.gui.prompts.trade_zen_text, (modals::AmountText{"500", true}));

  // The trade and the NPC windows share the `npc_window` place in the layout, so the trade is
  // ended completely before the warehouse opens.
  w.snapshot.trade.reset();
  w.gui.trade.trade_started = w.flags.trade = false;
  w.open_npc({vocab::NpcWindow::Warehouse{}}, 3);
  (void)w.press({"withdraw"});
  EXPECT_EQ(w.gui.prompts.warehouse_amount, (modals::WarehouseAmount{{"", true}, false}));
  (void)w.press({"deposit"});
  // The withdraw prompt is still open, and the second press turns it into a deposit prompt.
  EXPECT_TRUE(w.gui.prompts.warehouse_amount->deposit);
}

TEST(SideFrame, FriendsButtonsActOnlyOnWhatTheMessengerStillLists) {
  World w;
  w.gui.panels.friends_open = w.flags.friends = true;
  w.snapshot.friends = std::vector<ovrid_client::world::Friend>{{"Bo", true, 1}};
  w.snapshot.letters = std::vector<ovrid_client::world::Letter>{{"Bo", {}, "hi", 7, false}};

  // Friends tab: delete needs a marked friend who is still listed.
  EXPECT_FALSE(w.press({"friends-button/1"}).action);
  EXPECT_FALSE(w.gui.social.letter_view);
  w.gui.social.marked_friend = "Cy";
  (void)w.press({"friends-button/1"});
  EXPECT_FALSE(w.gui.social.letter_view);
  w.gui.social.marked_friend = "Bo";
  (void)w.press({"friends-button/1"});
  EXPECT_EQ(w.gui.social.letter_view, (friends::FriendsDialog{friends::DeleteFriend{"Bo"}}));

  // Mail tab: write has no recipient; read sends the request for the marked letter.
  w.gui.social.letter_view.reset();
  // The same button ids change meaning with the tab: "friends-button/1" deletes on the friends tab
  // and reads on this one. The dialog is cleared first, so the one found below must come from the
  // write button.
  w.gui.social.letters_tab = friends::MAIL_TAB;
  (void)w.press({"friends-button"});
  ASSERT_TRUE(w.gui.social.letter_view);
  EXPECT_EQ(std::get<friends::WriteLetter>(*w.gui.social.letter_view).recipient, "");
  // The inbox holds only letter 7, so a mark left on 8 must send nothing.
  w.gui.social.marked_letter = 8;  // gone from the inbox
  EXPECT_FALSE(w.press({"friends-button/1"}).action);
  w.gui.social.marked_letter = 7;
  EXPECT_EQ(w.press({"friends-button/1"}).action, (UserAction{vocab::action::ReadLetter{7}}));
}

TEST(SideFrame, PartyAndStatButtonsLieOnWhatTheirPanelsPaint) {
  World w;
  w.gui.panels.party_open = w.flags.party = true;
  w.snapshot.own_character->id = 1;
  w.snapshot.party = {{"Aria", 0, 130, 130, 100, 100, 10}, {"Bo", 0, 131, 130, 50, 100, 5}};
  ScriptedClicks party{{}};
  // The number in the id is the row in the party list, so "/1" is Bo and the action carries his
  // name.
  EXPECT_EQ(w.press({"party-leave/1"}, &party).action, (UserAction{vocab::action::KickPartyMember{"Bo"}}));
  paint::RecordingPainter painted;
  w.paint(painted);
  for (const char* id : {"party-leave", "party-leave/1"}) {
    // The rectangle of "party-leave" is recorded although only "party-leave/1" was clicked.
    // Checking for the id first makes a button that was never asked about fail by name.
    ASSERT_TRUE(party.rects.contains(id)) << id;
    const paint::Rect rect = party.rects[id];
    // The rectangles must be equal, not merely overlap, so moving the painted box without its
    // click area fails here.
    const bool framed = std::ranges::any_of(painted.all<paint::shape::FilledRect>(),
                                            [&](const auto& fill) { return fill.rect == rect; });
    EXPECT_TRUE(framed) << id << ": the click area lies on the painted ×";
  }

  w.gui.panels.party_open = w.flags.party = false;
  w.gui.panels.character_open = w.flags.character = true;
  ScriptedClicks stats{{}};
  EXPECT_EQ(w.press({"add-point/1"}, &stats).action, (UserAction{vocab::action::AddPoint{1}}));
  // The press also marks the request as on its way in the interface state.
  EXPECT_TRUE(w.gui.requests.add_point_in_flight);
  // The buttons' places depend on the class as well as on the panel, so the test asks for them
  // with the character's own class byte.
  const auto buttons = character::point_buttons(w.layout().character.rect, w.snapshot.own_character->class_byte);
  EXPECT_EQ(stats.rects["add-point/1"], buttons[1].rect);
}

}  // namespace
}  // namespace ovrid_gui::world::side
