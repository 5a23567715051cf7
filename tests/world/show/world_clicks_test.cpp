// Walking with the arrows, the nova charge and the clicks on the world over the interface state
// and a snapshot: each row gives what lies under the pointer and the state around it, and checks
// the action, the log lines and the sounds.

#include <gtest/gtest.h>

#include <memory>

#include "world/gui_fixture.hpp"
#include "hunt/settings.hpp"
#include "ovrid_client/data/skills.hpp"
#include "world/show/world_clicks.hpp"

namespace ovrid_gui::world::show {
namespace {

namespace action = vocab::action;
namespace client = ovrid_client::client;
using ovrid_client::proto::msg::ItemRecord;
using test::gold;
using test::line;
using test::nothing;
using test::red;
using test::sounds;

constexpr std::uint8_t MAP = 0;
constexpr std::uint8_t OWN_X = 100, OWN_Y = 50;
constexpr ObjectId OWN_ID = 0x1234;
constexpr ObjectId SPIDER = 0x0100, BORS = 0x0200, ITEM = 0x0300, SUMMON = 0x0400;
constexpr std::uint8_t ELF = 0x40, WIZARD = 0x00, KNIGHT = 0x20;

// A grid as constructed blocks no step, so a test marks just the cells it needs.
std::shared_ptr<TerrainGrid> open_grid() { return std::make_shared<TerrainGrid>(); }

// The own character stands at (100, 50) with Bors 2 tiles away and some zen 4 tiles away, which is
// far enough that picking it up needs a walk.
ClientState world_with(std::uint8_t class_byte = ELF) {
  ClientState snapshot = ClientState::with_status(client::ClientStatus::InWorld{});
  client::OwnCharacter own;
  own.name = "Aria";
  own.id = OWN_ID;
  own.map = MAP;
  own.x = OWN_X;
  own.y = OWN_Y;
  own.class_byte = class_byte;
  snapshot.own_character = own;
  snapshot.players.push_back({.name = "Bors", .id = BORS, .map = MAP, .x = OWN_X, .y = OWN_Y + 2});
  snapshot.ground_items.push_back(
      {.content = ovrid_client::proto::msg::Money{10}, .id = ITEM, .map = MAP, .x = OWN_X + 4, .y = OWN_Y});
  return snapshot;
}

WorldInput primary() {
  WorldInput input;
  input.hovered = true;
  input.primary_clicked = true;
  input.pointer = paint::Point{300, 200};
  return input;
}

// Pressed and clicked are separate flags: this is the frame in which the button both went down and
// counts as a click. The release stays unset, which matters to the nova.
WorldInput secondary() {
  WorldInput input = primary();
  input.primary_clicked = false;
  input.secondary_clicked = true;
  input.secondary_pressed = true;
  return input;
}

template <class T>
std::optional<vocab::UserAction> act(T chosen) {
  return vocab::UserAction{std::move(chosen)};
}

// The plain pick: a tile and nothing standing on it. Tests add figures or items on top, so the
// tile stays there as what the click would fall back to.
PointerPicks ground(std::uint8_t x = 90, std::uint8_t y = 60) {
  PointerPicks picks;
  picks.tile = world::KeyWalkTarget{x, y};
  return picks;
}

// The parameter is a plain function pointer, so the lambdas handed in cannot capture anything and
// have to build their values themselves.
PointerPicks with(PointerPicks picks, void (*add)(PointerPicks&)) {
  add(picks);
  return picks;
}

class WorldClicks : public test::WithGui {
 protected:
  // `ready` is what nova_ready would say for the frame; when true the world click leaves the
  // secondary button to nova_click.
  ClickResult click(const WorldInput& input, const PointerPicks& picks, hunt::HuntSettings hunt = {},
                    bool ready = false) {
    // Built anew for each click, so whatever a test changed in the snapshot, the grid or the time
    // just before is what the click sees.
    const ClickWorld world{snapshot, *snapshot.own_character, grid.get(), hunt, now};
    return on_world_click(gui, world, input, picks, ready);
  }
  void trading() { snapshot.trade.emplace("Bors", 20); }
  // One item is enough to block moving. The box stays full until the test resets it.
  void box_holds_items() { snapshot.chaos_box = ovrid_client::world::ItemList{ItemRecord{.group = 14, .index = 13}}; }

  ClientState snapshot = world_with();
  std::shared_ptr<TerrainGrid> grid = open_grid();
  world::Instant now = world::Instant{} + std::chrono::hours(1);
};

// --- arrows

class ArrowWalk : public WorldClicks {
 protected:
  // The down arrow changes the tile's x and the right arrow its y. `pressed` is true just in the
  // frame a key goes down; a held arrow comes with the same direction and false.
  std::optional<vocab::UserAction> arrows(std::int8_t down, std::int8_t right, bool pressed) {
    const ClickWorld world{snapshot, *snapshot.own_character, grid.get(), {}, now};
    WorldKeys keys;
    keys.walk_x = down;
    keys.walk_y = right;
    keys.arrow_pressed = pressed;
    return arrow_walk(gui, world, keys);
  }
  // Sets the attribute of the cell at an offset from the own character. The default of 4 stops a
  // step, as the corner cases rely on.
  void block(int dx, int dy, std::uint8_t attribute = 4) {
    grid->cells[ovrid_client::region::cell_index(static_cast<std::uint8_t>(OWN_X + dx),
                                                 static_cast<std::uint8_t>(OWN_Y + dy))] = attribute;
  }
};

// The diagonal from (100, 50) to (101, 51) needs that cell and both cells beside it free. With one
// side blocked the step goes along the other; with only the diagonal blocked the step along x to
// (101, 50) is tried first.
TEST_F(ArrowWalk, ADiagonalStepNeverCutsACorner) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, int>> blocked;
    std::optional<vocab::UserAction> expected;
  };
  const std::vector<Row> rows{
      {"all free", {}, action::MoveGate{OWN_X + 1, OWN_Y + 1}},
      {"the right blocked", {{0, 1}}, action::MoveGate{OWN_X + 1, OWN_Y}},
      {"below blocked", {{1, 0}}, action::MoveGate{OWN_X, OWN_Y + 1}},
      {"the diagonal blocked", {{1, 1}}, action::MoveGate{OWN_X + 1, OWN_Y}},
      {"everything blocked", {{1, 1}, {1, 0}, {0, 1}}, std::nullopt},
  };
  for (const Row& row : rows) {
    grid = open_grid();
    // An arrow step remembers its target and is not repeated while held, so the target of the row
    // before has to go or it could hold back this row's step.
    gui.screen.key_walk_target.reset();
    for (const auto& [dx, dy] : row.blocked) block(dx, dy);
    EXPECT_EQ(arrows(1, 1, true), row.expected) << row.name;
  }
}

TEST_F(ArrowWalk, AHeldArrowWalksOnceUntilAllArrowsAreReleased) {
  // A marker from an earlier click, to show that a step by key removes it.
  gui.view.walk_marker = {true, 1, 2};
  EXPECT_EQ(arrows(-1, 0, true), act(action::MoveGate{OWN_X - 1, OWN_Y}));
  EXPECT_FALSE(gui.view.walk_marker.shown);
  EXPECT_EQ(arrows(-1, 0, false), std::nullopt);
  EXPECT_EQ(arrows(-1, 0, false), std::nullopt);
  // The frame without any arrow ends the hold. Without it the next press would have the same
  // target as the step already made, since the snapshot's position has not changed.
  EXPECT_EQ(arrows(0, 0, false), std::nullopt);
  EXPECT_EQ(arrows(-1, 0, true), act(action::MoveGate{OWN_X - 1, OWN_Y}));
}

// A held arrow asks again in each frame, so logging without the press would fill the log with the
// same line.
TEST_F(ArrowWalk, ARefusalIsLoggedOnlyInTheFrameTheArrowWasPressed) {
  box_holds_items();
  EXPECT_EQ(arrows(0, 1, true), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("框里有物品，不能走动：请先取出物品")));
  EXPECT_EQ(arrows(0, 1, false), std::nullopt);
  EXPECT_EQ(take_effect(), nothing());
  // The full box goes before the trade comes, so the second line can come from the trade alone.
  snapshot.chaos_box.reset();
  trading();
  EXPECT_EQ(arrows(0, 1, true), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
}

TEST_F(ArrowWalk, NoStepWhenDeadWithoutAGridOrOffTheMap) {
  snapshot.own_character->alive = 0;
  EXPECT_EQ(arrows(1, 0, true), std::nullopt);
  snapshot.own_character->alive = 1;
  // With the grid gone the world carries a null pointer, and a step is not taken on terrain that
  // is not known.
  grid.reset();
  EXPECT_EQ(arrows(1, 0, true), std::nullopt);
  grid = open_grid();
  // At x = 0 a step up would leave the map. The diagonal loses just that half and goes along y to
  // (0, 51).
  snapshot.own_character->x = 0;
  EXPECT_EQ(arrows(-1, 0, true), std::nullopt);
  EXPECT_EQ(arrows(-1, 1, true), act(action::MoveGate{0, OWN_Y + 1}));
}

// --- primary clicks

TEST_F(WorldClicks, PrimaryClicksTakeTheFirstThingThatMatches) {
  // The rows run through the order of the checks: where two things lie under the pointer, the
  // expected action belongs to the one that goes first.
  struct Row {
    const char* name;
    PointerPicks picks;
    std::optional<vocab::UserAction> expected;
  };
  const vocab::NpcKind shop{vocab::NpcKind::Shop{}};
  const std::vector<Row> rows{
      {"ground", ground(), action::MoveGate{90, 60}},
      {"a service NPC", with(ground(), +[](PointerPicks& p) {
         // Made here again because the lambda cannot capture `shop`. The monster under the same
         // pointer must lose to the NPC.
         p.service_npc = ServiceNpcPick{9, vocab::NpcKind{vocab::NpcKind::Shop{}}};
         p.attack_target = TargetPick{SPIDER, TargetKind::Monster};
       }),
       action::OpenNpcWindow{9, shop}},
      {"a talking NPC", with(ground(), +[](PointerPicks& p) { p.dialog_npc = 11; }), action::TalkToNpc{11}},
      {"a monster over a player", with(ground(), +[](PointerPicks& p) {
         // The player under the same pointer would open a menu; the attack target goes first.
         p.attack_target = TargetPick{SPIDER, TargetKind::Monster};
         p.player = BORS;
       }),
       action::StartHunt{chosen_target_mode({SPIDER, TargetKind::Monster}, false)}},
      {"a ground item", with(ground(), +[](PointerPicks& p) { p.ground_item = ITEM; }), action::PickUp{ITEM}},
      {"off the map", PointerPicks{}, std::nullopt},
  };
  for (const Row& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    // A new interface state for each row, since a walk marker, an open menu or a talk still
    // waiting from one row would change what the next click does.
    world::GuiState fresh = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
    const ClickWorld world{snapshot, *snapshot.own_character, grid.get(), {}, now};
    EXPECT_EQ(on_world_click(fresh, world, primary(), row.picks, false).action, row.expected) << row.name;
  }
}

TEST_F(WorldClicks, AWalkClickSetsTheMarkerAndIsRefusedWhileMovingIsBlocked) {
  EXPECT_EQ(click(primary(), ground()).action, act(action::MoveGate{90, 60}));
  EXPECT_EQ(gui.view.walk_marker, (view::WalkMarker{true, 90, 60}));
  trading();
  EXPECT_EQ(click(primary(), ground(91, 61)).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
  // The refused click aimed at (91, 61), so the marker still shows the walk that was really sent.
  EXPECT_EQ(gui.view.walk_marker, (view::WalkMarker{true, 90, 60}));
}

// The click is used up by the item in the hand: the hand is emptied with its sound, and the ground
// under the pointer gets no walk.
TEST_F(WorldClicks, AHeldItemIsDroppedFirst) {
  gui.hands.hand = hand::HeldItem{.slot = 12, .item = {}, .size = {}};
  EXPECT_EQ(click(primary(), ground()).action, std::nullopt);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(take_effect(), sounds({"pGetItem.wav"}));
}

TEST_F(WorldClicks, NpcClicksInATradeWhileAWindowIsOpenAndWhileATalkWaits) {
  const PointerPicks shop = with(ground(), +[](PointerPicks& p) {
    p.service_npc = ServiceNpcPick{9, vocab::NpcKind{vocab::NpcKind::Shop{}}};
  });
  const PointerPicks talker = with(ground(), +[](PointerPicks& p) { p.dialog_npc = 11; });

  // The interface's own trade flag blocks just as the snapshot's trade does in the other tests,
  // with the same line.
  gui.trade.trade_started = true;
  EXPECT_EQ(click(primary(), talker).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
  gui.trade.trade_started = false;

  // A shop click is ignored while an NPC window is open, and also while the request to close one
  // is still unanswered; either alone is enough.
  gui.npc_window = npc::OpenNpcWindow{vocab::NpcWindow{vocab::NpcWindow::Shop{}}, 9};
  EXPECT_EQ(click(primary(), shop).action, std::nullopt);
  gui.npc_window.reset();
  gui.requests.close_in_flight = true;
  EXPECT_EQ(click(primary(), shop).action, std::nullopt);
  gui.requests.close_in_flight = false;

  gui.view.walk_marker = {true, 1, 1};
  EXPECT_EQ(click(primary(), talker).action, act(action::TalkToNpc{11}));
  // The talk is noted as under way together with the NPC's id. While that flag stands, the second
  // click sends nothing.
  EXPECT_TRUE(gui.requests.talk_in_flight);
  EXPECT_EQ(gui.dialogs.npc_talk, 11);
  EXPECT_FALSE(gui.view.walk_marker.shown);
  EXPECT_EQ(click(primary(), talker).action, std::nullopt);
  // Nothing was taken since the trade's line, so this also shows that the ignored shop clicks stay
  // silent.
  EXPECT_EQ(take_effect(), nothing());
}

TEST_F(WorldClicks, TheGuildEnvoysTalkIsRemembered) {
  // NPCs stand in the monster list, marked by is_npc. The id under the pointer leads to this
  // entry, whose class makes the talk one with the guild envoy.
  snapshot.monsters.push_back({.name = "战盟使者", .id = 11, .monster_class = GUILD_ENVOY_CLASS, .is_npc = true});
  (void)click(primary(), with(ground(), +[](PointerPicks& p) { p.dialog_npc = 11; }));
  EXPECT_EQ(gui.screen.guild_envoy_talk, 11);
}

TEST_F(WorldClicks, APlayerClickOpensItsMenuWithTheOptionsThatApply) {
  struct Row {
    const char* name;
    bool friends;
    bool own_guild;
    std::uint8_t their_status;
    std::vector<world::PlayerMenuOption> options;
  };
  using O = world::PlayerMenuOption;
  // AddFriend goes once the player is in our friend list. InviteToGuild needs a guild master on
  // their side and no guild on ours, so the last row, a friend while we have a guild, loses both.
  const std::vector<Row> rows{
      {"a stranger", false, false, ovrid_client::world::NO_GUILD, {O::Trade, O::Party, O::Whisper, O::AddFriend}},
      {"a friend", true, false, ovrid_client::world::NO_GUILD, {O::Trade, O::Party, O::Whisper}},
      {"a guild master, we have none", false, false, 0x81,
       {O::Trade, O::Party, O::Whisper, O::AddFriend, O::InviteToGuild}},
      {"a guild master, we have one", true, true, 0x81, {O::Trade, O::Party, O::Whisper}},
  };
  for (const Row& row : rows) {
    // The snapshot starts over so that friends and guilds do not carry on into the next row. The
    // interface state is kept, so each click also has to replace the menu of the row before.
    snapshot = world_with();
    if (row.friends) snapshot.friends = std::vector<ovrid_client::world::Friend>{{.name = "Bors"}};
    if (row.own_guild) snapshot.guild_status = 0;
    snapshot.players[0].guild_status = row.their_status;
    (void)click(primary(), with(ground(), +[](PointerPicks& p) { p.player = BORS; }));
    ASSERT_TRUE(gui.hud.player_menu) << row.name;
    // The menu stores its options as bytes, so the expected ones are converted in the same order;
    // the order is part of the check.
    std::vector<std::uint8_t> codes;
    for (const O option : row.options) codes.push_back(static_cast<std::uint8_t>(option));
    EXPECT_EQ(gui.hud.player_menu->options, codes) << row.name;
    EXPECT_EQ(gui.hud.player_menu->name, "Bors");
    EXPECT_EQ(gui.hud.player_menu->player, BORS);
    // The menu opens at the pointer, which primary() puts at x = 300.
    EXPECT_EQ(gui.hud.player_menu->anchor.x, 300);
  }
}

TEST_F(WorldClicks, AFarGroundItemNeedsAWalkANearOneIsPickedUpInATrade) {
  trading();
  const PointerPicks item = with(ground(), +[](PointerPicks& p) { p.ground_item = ITEM; });
  // The item is 4 tiles away, so taking it means walking, and the trade forbids that.
  EXPECT_EQ(click(primary(), item).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
  // One tile away no walk is needed, so the same click goes through with the trade still open.
  snapshot.ground_items[0].x = OWN_X + 1;
  EXPECT_EQ(click(primary(), item).action, act(action::PickUp{ITEM}));
}

// --- secondary clicks

TEST_F(WorldClicks, SecondaryClicksWithAnAssistSkill) {
  struct Row {
    const char* name;
    std::uint8_t class_byte;
    std::uint8_t skill;
    PointerPicks picks;
    std::optional<vocab::UserAction> expected;
  };
  const auto on_spider = +[](PointerPicks& p) { p.attack_target = TargetPick{SPIDER, TargetKind::Monster}; };
  const auto on_bors = +[](PointerPicks& p) { p.player = BORS; };
  const auto on_summon = +[](PointerPicks& p) { p.summon = SUMMON; };
  // A monster under the pointer goes before the assist skill. Otherwise the skill picks the action
  // and the pointer its target: a heal goes to a player or a summon under it and falls back to
  // oneself on bare ground.
  const std::vector<Row> rows{
      {"teleport to the ground", WIZARD, TELEPORT_SKILL, ground(), action::Teleport{90, 60}},
      {"teleport on a monster attacks it", WIZARD, TELEPORT_SKILL, with(ground(), on_spider),
       action::StartHunt{chosen_target_mode({SPIDER, TargetKind::Monster}, true)}},
      {"a summon", ELF, 30, ground(), action::Summon{30}},
      {"heal on the ground heals oneself", ELF, 26, ground(), action::CastBuff{OWN_ID, 26}},
      {"heal on a player", ELF, 26, with(ground(), on_bors), action::CastBuff{BORS, 26}},
      {"heal on a summon", ELF, 26, with(ground(), on_summon), action::CastBuff{SUMMON, 26}},
      {"skill 48 of a knight is always on oneself", KNIGHT, SELF_ONLY_ASSIST, with(ground(), on_bors),
       action::CastBuff{OWN_ID, SELF_ONLY_ASSIST}},
  };
  for (const Row& row : rows) {
    auto side = ovrid_client::test::make_session_side();
    world::GuiState fresh = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
    fresh.screen.assist_skill = row.skill;
    // The snapshot gets the row's class before ClickWorld takes the character from it.
    snapshot = world_with(row.class_byte);
    const ClickWorld world{snapshot, *snapshot.own_character, grid.get(), {}, now};
    EXPECT_EQ(on_world_click(fresh, world, secondary(), row.picks, false).action, row.expected) << row.name;
  }
}

TEST_F(WorldClicks, ATeleportWaitsForItsReplyAndIsRefusedWithItsOwnWords) {
  gui.screen.assist_skill = TELEPORT_SKILL;
  EXPECT_EQ(click(secondary(), ground()).action, act(action::Teleport{90, 60}));
  // The flag set with the teleport also marks it as unanswered: the next click sends nothing until
  // the flag is cleared, which the test does by hand below.
  EXPECT_TRUE(gui.stay.skip_welcome);
  EXPECT_EQ(click(secondary(), ground()).action, std::nullopt);
  gui.stay.skip_welcome = false;
  box_holds_items();
  EXPECT_EQ(click(secondary(), ground()).action, std::nullopt);
  // The words say that one cannot teleport, where a refused walk with the same full box says that
  // one cannot walk.
  EXPECT_EQ(take_effect(), line(red("框里有物品，不能传送：请先取出物品")));
  snapshot.chaos_box.reset();
  // The attribute is set on the tile the character stands on, not on the target. This refusal is
  // silent, unlike the one for the box.
  grid->cells[ovrid_client::region::cell_index(OWN_X, OWN_Y)] = 1;
  EXPECT_EQ(click(secondary(), ground()).action, std::nullopt);
  EXPECT_EQ(take_effect(), nothing());
}

TEST_F(WorldClicks, ASecondaryClickOnTheGroundCastsTheHuntsAreaSkill) {
  // 41 is the twister, an area around the caster; 24 the triple shot, an arrow skill.
  snapshot.own_character->learned_skills = {41, 24};
  // The attack carries the skill and the tile under the pointer. The three checks after it each
  // take away one condition: the skill learned, a tile, and the hunt's skill switched on.
  EXPECT_EQ(click(secondary(), ground(), {true, 41}).action, act(action::Attack{41, 90, 60}));
  EXPECT_EQ(click(secondary(), ground(), {true, 9}).action, std::nullopt) << "not learned";
  EXPECT_EQ(click(secondary(), PointerPicks{}, {true, 41}).action, std::nullopt) << "no tile";
  EXPECT_EQ(click(secondary(), ground(), {false, 41}).action, std::nullopt) << "no hunt skill";

  // The name comes from the skill table, so the expected line follows the table's wording.
  const auto* triple = ovrid_client::data::SkillInfo::area(24);
  ASSERT_NE(triple, nullptr);
  // The skill is learned and switched on, so what refuses it is the character having no bow or
  // crossbow equipped.
  EXPECT_EQ(click(secondary(), ground(), {true, 24}).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(red("无法" + std::string{triple->name} + "：没有装备弓或弩")));
}

TEST_F(WorldClicks, ASecondaryClickOnAMonsterOrAnAttackablePlayerAttacksIt) {
  // Bors is both an attack target and a player here, and the attack goes first.
  const PointerPicks bors = with(ground(), +[](PointerPicks& p) {
    p.attack_target = TargetPick{BORS, TargetKind::Player};
    p.player = BORS;
  });
  EXPECT_EQ(click(secondary(), bors).action,
            act(action::StartHunt{chosen_target_mode({BORS, TargetKind::Player}, true)}));
  // An attack may have to walk up to its target, so the trade refuses it with the line for
  // walking.
  trading();
  EXPECT_EQ(click(secondary(), bors).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
}

TEST(TargetMode, PacksTheTargetItsKindAndTheButton) {
  // The id fills the low 16 bits. The upper half is 0x0100 for a monster with the primary button
  // and 0x0103 for a player with the secondary one, so kind and button change its lowest two bits.
  EXPECT_EQ(chosen_target_mode({0x0102, TargetKind::Monster}, false).bits(), 0x0100'0102u);
  EXPECT_EQ(chosen_target_mode({0x0102, TargetKind::Player}, true).bits(), 0x0103'0102u);
}

TEST(RangedRefusal, NamesTheSkillAndTheReason) {
  EXPECT_EQ(ranged_refusal_text(0, "多重箭"), "无法多重箭：没有装备弓或弩");
  EXPECT_EQ(ranged_refusal_text(1, "多重箭"), "无法多重箭：右手没有装备弓箭");
  EXPECT_EQ(ranged_refusal_text(2, "多重箭"), "无法多重箭：左手没有装备弩箭");
  // Code 3 has no reason to name and gives an empty text instead of half a sentence.
  EXPECT_EQ(ranged_refusal_text(3, "多重箭"), "");
}

// --- the merle and the nova

TEST_F(WorldClicks, TheMerleModeTakesAMonsterOrEndsWithAGoldLine) {
  gui.hud.pet_targeting = true;
  // The monster is set as an attack target too, so the check shows that the pet's command replaces
  // the hunt an ordinary click would start.
  const PointerPicks spider = with(ground(), +[](PointerPicks& p) {
    p.monster_target = SPIDER;
    p.attack_target = TargetPick{SPIDER, TargetKind::Monster};
  });
  const ClickResult chosen = click(primary(), spider);
  // The crosshair is still given in the frame whose click ends the mode.
  EXPECT_EQ(chosen.cursor, Cursor::Crosshair);
  EXPECT_EQ(chosen.action, act(action::PetCommand{SPIDER, MERLE_ATTACK_MODE}));
  EXPECT_FALSE(gui.hud.pet_targeting);

  gui.hud.pet_targeting = true;
  // A click on anything but a monster ends the mode and is used up by that, so the player's menu
  // stays closed.
  EXPECT_EQ(click(primary(), with(ground(), +[](PointerPicks& p) { p.player = BORS; })).action, std::nullopt);
  EXPECT_FALSE(gui.hud.pet_targeting);
  EXPECT_FALSE(gui.hud.player_menu);
  EXPECT_EQ(take_effect(), line(gold("已取消伯劳的目标攻击")));

  gui.hud.pet_targeting = true;
  // The secondary button cancels even with a monster under the pointer, and does not attack it.
  EXPECT_EQ(click(secondary(), spider).action, std::nullopt);
  EXPECT_EQ(take_effect(), line(gold("已取消伯劳的目标攻击")));
}

// No button is pressed in these checks, so the result carries just the cursor.
TEST_F(WorldClicks, TheHandShowsOverWhatAClickWouldUse) {
  WorldInput hover;
  hover.hovered = true;
  hover.pointer = paint::Point{1, 1};
  EXPECT_EQ(click(hover, ground()).cursor, Cursor::Arrow);
  EXPECT_EQ(click(hover, with(ground(), +[](PointerPicks& p) { p.ground_item = ITEM; })).cursor, Cursor::Hand);
  EXPECT_EQ(click(hover, with(ground(), +[](PointerPicks& p) { p.summon = SUMMON; })).cursor, Cursor::Arrow);
  // A summon is of use only to an assist skill that can be cast on it, so choosing the heal turns
  // the arrow into a hand.
  gui.screen.assist_skill = 26;  // the Elf's heal
  EXPECT_EQ(click(hover, with(ground(), +[](PointerPicks& p) { p.summon = SUMMON; })).cursor, Cursor::Hand);
  // With an item in the hand a click would drop that item, so what lies under the pointer no
  // longer counts.
  gui.hands.hand = hand::HeldItem{.slot = 3, .item = {}, .size = {}};
  EXPECT_EQ(click(hover, with(ground(), +[](PointerPicks& p) { p.ground_item = ITEM; })).cursor, Cursor::Arrow);
}

class Nova : public WorldClicks {
 protected:
  // The nova has to be learned as well as chosen for the hunt before it can be ready.
  void SetUp() override { snapshot.own_character->learned_skills = {NOVA_SKILL}; }
  // Made anew at each call, so a change to `hunt` or the snapshot within a test takes effect at
  // the next check.
  [[nodiscard]] ClickWorld world() const { return {snapshot, *snapshot.own_character, grid.get(), hunt, now}; }
  hunt::HuntSettings hunt{true, NOVA_SKILL};
};

// Each condition is broken alone and restored before the next, so every false has a single cause:
// another hunt skill, a chosen assist skill, the pet's targeting, or the nova not learned.
TEST_F(Nova, ReadyOnlyWithTheHuntsNovaAndNothingElseInHand) {
  EXPECT_TRUE(nova_ready(gui, world()));
  hunt.skill = 41;
  EXPECT_FALSE(nova_ready(gui, world()));
  hunt.skill = NOVA_SKILL;
  gui.screen.assist_skill = 26;
  EXPECT_FALSE(nova_ready(gui, world()));
  gui.screen.assist_skill.reset();
  gui.hud.pet_targeting = true;
  EXPECT_FALSE(nova_ready(gui, world()));
  gui.hud.pet_targeting = false;
  snapshot.own_character->learned_skills.clear();
  EXPECT_FALSE(nova_ready(gui, world()));
}

TEST_F(Nova, TheSecondaryButtonChargesAndItsReleaseLetsGo) {
  gui.view.walk_marker = {true, 1, 1};
  EXPECT_EQ(nova_click(gui, world(), secondary(), true), act(action::CastSelfSkill{}));
  EXPECT_TRUE(gui.screen.nova_charging);
  EXPECT_FALSE(gui.view.walk_marker.shown);
  // The charge is the nova's: the world click leaves the secondary button alone.
  EXPECT_EQ(click(secondary(), ground(), hunt, true).action, std::nullopt);

  // Queues the charge's sound, so the release has something to clear: it must take the entry out
  // of the queue and also ask for the sound to be stopped.
  gui.audio.footsteps.push_back({std::string{CHARGE_SOUND}, 1.0f});
  WorldInput released;
  released.secondary_released = true;
  EXPECT_EQ(nova_click(gui, world(), released, true), act(action::AttackTarget{}));
  EXPECT_FALSE(gui.screen.nova_charging);
  EXPECT_TRUE(gui.audio.footsteps.empty());
  EXPECT_EQ(gui.audio.stops, std::vector<std::string>{std::string{CHARGE_SOUND}});
  // The charge is over, so another release has nothing to let go and sends nothing.
  EXPECT_EQ(nova_click(gui, world(), released, true), std::nullopt);
}

TEST_F(Nova, PressAndReleaseInOneFrameLetGoAtOnceAndBlockedMovesRefuse) {
  WorldInput both = secondary();
  both.secondary_released = true;
  // One call returns one action, so the release wins and the start of the charge is not sent. The
  // flag must not stay set, as the release that would clear it is already past.
  EXPECT_EQ(nova_click(gui, world(), both, true), act(action::AttackTarget{}));
  EXPECT_FALSE(gui.screen.nova_charging);

  trading();
  EXPECT_EQ(nova_click(gui, world(), secondary(), true), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
  // The refused press must not start a charge, or its later release would still send the attack.
  EXPECT_FALSE(gui.screen.nova_charging);
}

}  // namespace
}  // namespace ovrid_gui::world::show
