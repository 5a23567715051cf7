/*
 * Checks the player menu, the quick slots, casting from party and summon rows, and the tooltips,
 * first as plain rules and then through simulated clicks. The rules are called directly on the GUI
 * state: what the game should do comes back as an optional UserAction, while sounds and chat lines
 * are collected through take_effect() and compared whole. The later tests paint show_bars into an
 * 800 x 600 window and check that a click reaches the same rules. There the snapshot, the GUI
 * state and the summon lists are fixture members that a test fills in before it clicks.
 */
#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "kit/imgui_harness.hpp"
#include "items/item_maker.hpp"
#include "world/bars/show_bars.hpp"

namespace ovrid_gui::world::bars {


namespace {

using vocab::UserAction;
using test::Logged;

constexpr std::uint8_t KNIGHT = 0x20;  // casts 48 on itself
constexpr std::uint8_t ELF = 0x40;

// With its five default options the menu has six rows, the title being the first. The player's
// name is Bob and the id 77, and both turn up in the expected actions below.
world::PlayerMenu menu_at(float x, float y, std::vector<std::uint8_t> options = {TRADE, PARTY, WHISPER, FRIEND, GUILD}) {
  return {"Bob", std::move(options), {x, y}, 77};
}

TEST(PlayerMenuRects, StayInsideTheAreaAndTheTopLeftWinsWhenItCannot) {
  struct Case {
    const char* name;
    Rect area;
    Point anchor;
    Point expected;  // the title row's top-left
  };
  // The menu is 104 wide and 132 high and opens 8 points right of its anchor. It is pulled back to
  // the right and bottom edges first, then pushed to the left and top: 800 - 104 = 696 and 600 -
  // 132 = 468. In the last area 60 - 104 = -44 would lie outside on the left, so the later push to
  // 10 decides.
  const Case cases[] = {
      {"inside", {0, 0, 800, 600}, {100, 50}, {108, 50}},
      {"20 points from the right edge: pulled left", {0, 0, 800, 600}, {780, 50}, {696, 50}},
      {"near the bottom: pulled up to fit six rows", {0, 0, 800, 600}, {100, 590}, {108, 468}},
      {"above and left of the area", {50, 40, 800, 600}, {0, 0}, {50, 40}},
      {"area narrower and lower than the menu", {10, 20, 60, 60}, {200, 300}, {10, 20}},
  };
  for (const Case& c : cases) {
    const auto rows = player_menu_rects(c.area, menu_at(c.anchor.x, c.anchor.y));
    ASSERT_EQ(rows.size(), 6u) << c.name;
    EXPECT_EQ((Point{rows[0].left, rows[0].top}), c.expected) << c.name;
    EXPECT_EQ(rows[5].bottom - rows[0].top, 132) << c.name;
  }
}

TEST(PlayerMenuHit, OptionRowsWithEdgesAndNeverTheTitle) {
  // The title covers y 0 to 22, PARTY 22 to 44 and GUILD 44 to 66, with x from 8 to 112. The title
  // also touches y = 22 but is no option, so PARTY gets it. The right edge at 112 still hits, 113
  // does not.
  const auto menu = menu_at(0, 0, {PARTY, GUILD});
  const auto rows = player_menu_rects({0, 0, 800, 600}, menu);  // rows from (8, 0), 22 high
  EXPECT_EQ(player_menu_hit(menu, rows, {20, 10}), NO_OPTION);
  EXPECT_EQ(player_menu_hit(menu, rows, {20, 22}), PARTY) << "a shared edge goes to the first row that has it";
  EXPECT_EQ(player_menu_hit(menu, rows, {112, 50}), GUILD);
  EXPECT_EQ(player_menu_hit(menu, rows, {113, 50}), NO_OPTION);
  EXPECT_EQ(player_menu_hit(menu, rows, {20, 67}), NO_OPTION);
}

class BarRules : public test::WithGui {
 protected:
  // Replaces whatever the hand holds, so an item refused in one case does not reach the next.
  void hold(std::uint8_t group, std::uint8_t index, std::uint8_t level = 0) {
    gui.hands.hand = hand::HeldItem{hand::ContainerKind::Inventory, 20,
                                    items::test::make_item({.group = group, .index = index, .level = level}), {1, 1}};
  }
};

TEST_F(BarRules, OnlyPotionsAndApplesGoOnAQuickSlot) {
  struct Case {
    std::uint8_t index;
    bool taken;
  };
  // Within group 14, the indices on both sides of each limit: 6 is taken and 7 is not, 9 is taken
  // but its neighbours 8 and 10 are not.
  for (const Case c : {Case{0, true}, Case{6, true}, Case{9, true}, Case{7, false}, Case{8, false}, Case{10, false}}) {
    gui.hud.qwe_slots = {};
    hold(14, c.index, 2);
    quick_slot_primary(gui, 1);
    // Fetched once before the branches, as either outcome leaves an effect: a sound when the slot
    // takes the item, a red line when it refuses.
    const auto effect = take_effect();
    if (c.taken) {
      // The slot remembers group, index and level, and the hand is emptied. A refusal leaves both
      // the hand and the slot as they were.
      EXPECT_EQ(gui.hud.qwe_slots[1], (qwe::QweSlot{true, {14, c.index, 2}})) << int{c.index};
      EXPECT_FALSE(gui.hands.hand) << int{c.index};
      EXPECT_EQ(effect, test::sounds({"pGetItem.wav"})) << int{c.index};
    } else {
      EXPECT_FALSE(gui.hud.qwe_slots[1].assigned) << int{c.index};
      EXPECT_TRUE(gui.hands.hand) << int{c.index};
      EXPECT_EQ(effect, test::line(test::red("只有药水和苹果可以放进快捷栏"))) << int{c.index};
    }
  }
}

TEST_F(BarRules, ASecondaryClickPutsTheHeldItemDownBeforeItClearsTheSlot) {
  gui.hud.qwe_slots[0] = {true, {14, 3, 0}};
  // The held item is not a potion, which shows that the secondary click does not try to assign it:
  // the first click only empties the hand, and the second, with nothing held, clears the slot.
  hold(0, 1);
  quick_slot_secondary(gui, 0);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_TRUE(gui.hud.qwe_slots[0].assigned);
  quick_slot_secondary(gui, 0);
  EXPECT_FALSE(gui.hud.qwe_slots[0].assigned);
}

TEST_F(BarRules, PartyCastsTheBuffChoiceOrSaysWhyNot) {
  // Both rows carry a name, an id and whether the member is within reach. The 9 passed to
  // party_cast is the caster's own id.
  const BarPartyRow near{"Cid", 40, true};
  const BarPartyRow far{"Dee", 41, false};
  EXPECT_EQ(party_cast(gui, ELF, 9, near), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("请先在技能栏选择辅助技能")));
  gui.hud.skills.buff_choice = 27;
  EXPECT_EQ(party_cast(gui, ELF, 9, near), (UserAction{vocab::action::CastBuff{40, 27}}));
  EXPECT_EQ(party_cast(gui, ELF, 9, far), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("Dee 不在施法范围内")));
  EXPECT_FALSE(party_row_castable(gui, ELF, far));
  gui.hud.skills.buff_choice = 48;
  // A skill that the class casts on itself ignores the row: the target becomes the own id 9, so a
  // member out of reach does not matter.
  EXPECT_EQ(party_cast(gui, KNIGHT, 9, far), (UserAction{vocab::action::CastBuff{9, 48}})) << "cast on oneself";
  EXPECT_TRUE(party_row_castable(gui, KNIGHT, far));
  // The stored choice is checked against the class again on each cast, so 48, valid for the knight
  // just before, casts nothing for an elf.
  EXPECT_EQ(party_cast(gui, ELF, 9, near), std::nullopt) << "48 is no elf's assist";
}

TEST_F(BarRules, ASummonRowCastsOnTheSummonInViewOrSaysWhyNot) {
  ovrid_client::client::ClientState snapshot;
  snapshot.own_character.emplace();
  snapshot.own_character->id = 9;
  snapshot.own_character->class_byte = ELF;
  ovrid_client::world::Monster goblin;
  goblin.id = 40;
  // A summon counts as in view when its id is among the snapshot's monsters: 40 is, 41 is not.
  snapshot.monsters = {goblin};
  const SummonBarEntry in_view{.name = "小哥布林", .known = 1, .id = 40};
  const SummonBarEntry away{.name = "石巨人", .known = 1, .id = 41};
  EXPECT_EQ(summon_cast(gui, snapshot, in_view), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("请先在技能栏选择辅助技能")));
  gui.hud.skills.buff_choice = 30;  // a summon, not an assist skill: still nothing to cast
  EXPECT_FALSE(assist_chosen(gui, ELF));
  EXPECT_EQ(summon_cast(gui, snapshot, in_view), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("请先在技能栏选择辅助技能")));
  gui.hud.skills.buff_choice = 27;
  EXPECT_EQ(summon_cast(gui, snapshot, in_view), (UserAction{vocab::action::CastBuff{40, 27}}));
  EXPECT_EQ(summon_cast(gui, snapshot, away), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("召唤兽不在视野内")));
  snapshot.own_character->class_byte = KNIGHT;
  gui.hud.skills.buff_choice = 48;
  // As with the party, a self-cast needs no summon in view. The target id 9 comes from the
  // snapshot's own character.
  EXPECT_EQ(summon_cast(gui, snapshot, away), (UserAction{vocab::action::CastBuff{9, 48}})) << "cast on oneself";
}

TEST(BarTooltips, SummonLifeAndBuffTexts) {
  EXPECT_EQ(summon_life_tooltip({.life = 120, .max_life = 300}), "HP 120/300");
  EXPECT_EQ(summon_life_tooltip({.life = 120, .max_life = 0}), std::nullopt) << "life not known";
  // Two buffs, at indices 0 and 1; index 2 is past the end and gives no tooltip.
  const buffs::BuffList own{{buffs::kind_of_code(28), {}, {}}, {&buffs::POTION_KIND, {}, {}}};
  EXPECT_EQ(buff_tooltip(own, 0), "战神之力：攻击力提升");
  EXPECT_EQ(buff_tooltip(own, 1), "酒：攻击速度、魔法速度提升");
  EXPECT_EQ(buff_tooltip(own, 2), std::nullopt);
  // The lists are keyed by the summon's id, and an id without a list gives no tooltip, just like
  // an index past the end.
  const buffs::SummonBuffLists summons{{40, {{buffs::kind_of_code(27), {}, {}}}}};
  EXPECT_EQ(summon_buff_tooltip(summons, 40, 0), "守护之光：防御力提升");
  EXPECT_EQ(summon_buff_tooltip(summons, 40, 1), std::nullopt);
  EXPECT_EQ(summon_buff_tooltip(summons, 41, 0), std::nullopt) << "another summon";
}

TEST_F(BarRules, MenuOptionsActOnThePlayer) {
  const auto menu = menu_at(0, 0);
  // Trade and guild requests name the player by id, while party and friend requests use the name.
  EXPECT_EQ(act_on_option(gui, menu, TRADE), (UserAction{vocab::action::TradeRequest{77}}));
  EXPECT_EQ(take_effect(), test::line(test::gold("已向 Bob 发出交易请求")));
  EXPECT_EQ(act_on_option(gui, menu, PARTY), (UserAction{vocab::action::Say{"/party Bob"}}));
  // Whispering sends nothing yet: it sets the chat line's target and asks for the keyboard focus.
  EXPECT_EQ(act_on_option(gui, menu, WHISPER), std::nullopt);
  EXPECT_EQ(gui.hud.chat_line.whisper_target, "Bob");
  EXPECT_TRUE(gui.hud.chat_line.focus_requested);
  EXPECT_EQ(act_on_option(gui, menu, FRIEND), (UserAction{vocab::action::AddFriend{"Bob"}}));
  EXPECT_EQ(gui.social.pending_friend_add, "Bob");
  EXPECT_EQ(act_on_option(gui, menu, GUILD), (UserAction{vocab::action::GuildJoinRequest{77}}));
  EXPECT_EQ(take_effect(), test::line(test::gold("已向 Bob 发出入盟申请")));
  // While a window's closing is still under way a trade request is held back, and the player gets
  // a red line instead.
  gui.requests.close_in_flight = true;
  EXPECT_EQ(act_on_option(gui, menu, TRADE), std::nullopt);
  EXPECT_EQ(take_effect(), test::line(test::red("请先关闭商店、仓库或合成窗口")));
}

class ShowBars : public test::ImGuiHarness {
 protected:
  void SetUp() override {
    // The override hides the harness's own set-up, so it has to be called first.
    ImGuiHarness::SetUp();
    snapshot.own_character.emplace();
    snapshot.own_character->id = 9;
  }
  // Runs one frame and returns what show_bars asked for in it. The window has the same bounds as
  // the area handed to show_bars, so screen points and layout points agree.
  std::optional<UserAction> run(test::FrameEvents events) {
    std::optional<UserAction> action;
    frame(events, [&](input::FrameInput&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::Begin("world", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
      action = show_bars(snapshot, gui,
                         {.quick_slots = qwe::slot_rects({0, 0, 800, 600}), .summon_rows = summon_rows,
                          .summons = summons, .area = {0, 0, 800, 600}});
      ImGui::End();
    });
    return action;
  }
  // Moves the pointer to the spot with no button (-1), then presses there in a second frame. Only
  // the second frame's action is returned.
  std::optional<UserAction> click(ImVec2 at, int button = 0) {
    (void)run({{}, {}, at, -1});
    return run({{}, {}, at, button});
  }

  ovrid_client::client::ClientState snapshot;
  std::vector<Rect> summon_rows;
  std::vector<SummonBarEntry> summons;
  // Must stay above gui: members are initialised in the order of declaration, and gui is built
  // from *side.client.
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
};

TEST_F(ShowBars, AClickOnAMenuOptionActsAndClosesTheMenu) {
  gui.hud.player_menu = menu_at(100, 100);  // rows from (108, 100)
  // Skips the title and TRADE, 22 points each, and lands in the middle of PARTY's row, which runs
  // from 144 to 166.
  EXPECT_EQ(click({150, 100 + 22 * 2 + 11}), (UserAction{vocab::action::Say{"/party Bob"}}));
  EXPECT_FALSE(gui.hud.player_menu);
}

TEST_F(ShowBars, AGreyOptionOrAPressOutsideOnlyClosesTheMenu) {
  // A trade already open greys the trade option, the row from 122 to 144 that is clicked at 133.
  snapshot.trade.emplace("Bob", 10);
  gui.hud.player_menu = menu_at(100, 100);
  EXPECT_EQ(click({150, 100 + 22 + 11}), std::nullopt);
  EXPECT_FALSE(gui.hud.player_menu);
  // The first click closed the menu, so it is opened again for the press outside it, made with the
  // secondary button.
  gui.hud.player_menu = menu_at(100, 100);
  EXPECT_EQ(click({500, 400}, 1), std::nullopt);
  EXPECT_FALSE(gui.hud.player_menu);
}

TEST_F(ShowBars, ASecondaryClickOnASummonRowCastsOnIt) {
  snapshot.own_character->class_byte = ELF;
  ovrid_client::world::Monster goblin;
  goblin.id = 40;
  // The goblin has to be in the snapshot as well as in the bar's list, or the cast would be
  // refused as out of view.
  snapshot.monsters = {goblin};
  summon_rows = {{600, 500, 734, 516}};
  summons = {{.name = "小哥布林", .life = 50, .max_life = 90, .known = 1, .id = 40}};
  gui.hud.skills.buff_choice = 27;
  EXPECT_EQ(click({650, 508}, 0), std::nullopt) << "the primary button does nothing";
  EXPECT_EQ(click({650, 508}, 1), (UserAction{vocab::action::CastBuff{40, 27}}));
  EXPECT_EQ(click({650, 530}, 1), std::nullopt) << "beside the row";
}

TEST_F(ShowBars, AQuickSlotTakesTheHeldPotion) {
  gui.hands.hand = hand::HeldItem{hand::ContainerKind::Inventory, 20, items::test::make_item({.group = 14, .index = 9}), {1, 1}};
  // Taken from the same slot_rects call that run() uses, so the click follows the layout if that
  // changes.
  const auto w = qwe::slot_rects({0, 0, 800, 600})[1];
  (void)click({w.centre().x, w.centre().y});
  EXPECT_EQ(gui.hud.qwe_slots[1], (qwe::QweSlot{true, {14, 9, 0}}));
}

}  // namespace
}  // namespace ovrid_gui::world::bars
