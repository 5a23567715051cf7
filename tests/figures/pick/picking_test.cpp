/*
 * Checks which figure, item or tile lies under the pointer, and which figures count for an attack,
 * a summon, a player or an NPC. A test fills the snapshot and matching motions, builds a PickView
 * and asks a pick function about a point. Figures are hit where their motion draws them, not on
 * their snapshot tile. The first coordinate runs down the screen and serves as depth: for attacks
 * the greater depth wins, and on a tie the later figure. One tile measures 16 points.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "figures/pick/world_picks.hpp"
#include "arts/builtin_looks.hpp"
#include "figures/pick/picking.hpp"

namespace ovrid_gui::figures::pick {


namespace {

using ovrid_client::world::Player;

constexpr std::uint16_t TALL_CLASS = 2;       // drawn 10 columns by 20 rows below
constexpr std::uint16_t NO_LOOK_CLASS = 999;  // the fallback figure, 8 by 8

// 10 columns by 20 rows, for a figure 20 by 40 points.
const std::array<std::string_view, 20> TALL_ROWS = [] {
  // The views don't own their text; they stay valid because a string literal lives as long as the
  // program.
  std::array<std::string_view, 20> rows;
  rows.fill("oooooooooo");
  return rows;
}();

// The members are public because the set-up lambdas reach them through a plain Picking reference,
// which a derived test class can't do with protected ones.
class Picking : public ::testing::Test {
 public:
  Picking() {
    const arts::Look tall{TALL_ROWS, {}};
    // The look is stored under the name in the class's row. That row is used without a check, so
    // TALL_CLASS must have one.
    looks.mobs[std::string(arts::mob_look_row(TALL_CLASS)->name)] = {tall, std::nullopt, tall};
    ovrid_client::client::OwnCharacter own;
    own.id = 1;
    snapshot.own_character = own;
  }
  // The camera tile (100, 100): its figures stand at the view's centre (400, 300).
  PickView view() const { return {{{400, 300}, {100.5f, 100.5f}}, snapshot, motions, fades, &looks}; }

  Monster& add_monster(ObjectId id, std::uint16_t monster_class, TilePoint at) {
    Monster monster;
    monster.id = id;
    monster.monster_class = monster_class;
    // The cast drops the fraction while the motion keeps it: at 100.3 the tile is 100 but the
    // figure is drawn, and hit, at 100.3.
    monster.x = static_cast<std::uint8_t>(at.x);
    monster.y = static_cast<std::uint8_t>(at.y);
    motions[id] = {at, {}, monster.x, monster.y};
    return snapshot.monsters.emplace_back(monster);
  }
  Player& add_player(ObjectId id, TilePoint at, std::uint8_t hero = 0) {
    Player player;
    player.id = id;
    player.state = hero;
    player.x = static_cast<std::uint8_t>(at.x);
    player.y = static_cast<std::uint8_t>(at.y);
    motions[id] = {at, {}, player.x, player.y};
    return snapshot.players.emplace_back(player);
  }

  arts::Looks looks;
  ovrid_client::client::ClientState snapshot;
  Motions motions;
  casts::Fades fades;
  ovrid_client::terrain::TerrainGrid terrain;
};

TEST_F(Picking, AFigureIsHitOnItsLookAroundItsFeetWithATwoPointMargin) {
  add_monster(10, TALL_CLASS, {100, 100});
  add_monster(11, NO_LOOK_CLASS, {100, 110});  // 160 points to the right
  // Taken once both are in: the second add may move the list.
  const Monster& tall = snapshot.monsters.get()[0];
  const Monster& small = snapshot.monsters.get()[1];
  struct Row {
    const Monster& monster;
    Point pointer;
    bool hit;
  };
  // Feet are 6.4 points below the middle of the tile. With the margin the tall figure, 20 by 40
  // points, reaches 12 to each side, 42 up and 2 down; the small one, 16 by 16, reaches 10 to each
  // side and 18 up.
  const float feet = 300 + 6.4f;
  const Row rows[] = {
      {tall, {400 - 12, feet + 2}, true},          {tall, {400 + 12, feet - 42}, true},
      {tall, {400 - 12.01f, feet}, false},         {tall, {400, feet - 42.01f}, false},
      {tall, {400, feet + 2.01f}, false},          {small, {560 + 10, feet - 18}, true},
      {small, {560 + 10.01f, feet}, false},        {small, {560, feet - 18.01f}, false},
  };
  for (const Row& row : rows) {
    const auto hit = hit_test_mob(view(), row.monster, row.pointer);
    EXPECT_EQ(hit.has_value(), row.hit) << row.monster.id << " at " << row.pointer.x << ", " << row.pointer.y;
    if (hit) {
      EXPECT_EQ(*hit, (FigureHit{100.0f, row.monster.id}));
    }
  }
  motions.erase(10);
  EXPECT_FALSE(hit_test_mob(view(), tall, {400, feet}).has_value()) << "no motion, no hit";
}

TEST_F(Picking, TheFigureInFrontIsAttackedAndPlayersOnlyWhenAllowed) {
  const Point pointer{400, 300};
  struct Row {
    const char* name;
    std::function<void(Picking&)> setup;
    bool pk;
    std::optional<TargetPick> expected;
  };
  const Row rows[] = {
      {"nothing there", [](Picking&) {}, false, {}},
      {"the lower of two",
       [](Picking& t) {
         // The first in the list wins here because 100.3 is deeper than 100: depth goes before
         // list order.
         t.add_monster(10, NO_LOOK_CLASS, {100.3f, 100});
         t.add_monster(11, NO_LOOK_CLASS, {100, 100});
       },
       false, TargetPick{10, TargetKind::Monster}},
      {"equal depth: the later",
       [](Picking& t) {
         t.add_monster(10, NO_LOOK_CLASS, {100, 100});
         t.add_monster(11, NO_LOOK_CLASS, {100, 100});
       },
       false, TargetPick{11, TargetKind::Monster}},
      {"a player beside a monster at equal depth",
       [](Picking& t) {
         // State 5 allows an attack without pk, while 4 in the next row does not. At equal depth a
         // player goes before a monster.
         t.add_monster(10, NO_LOOK_CLASS, {100, 100});
         t.add_player(20, {100, 100}, 5);
       },
       false, TargetPick{20, TargetKind::Player}},
      {"hero status 4 without pk",
       [](Picking& t) {
         t.add_monster(10, NO_LOOK_CLASS, {100, 100});
         t.add_player(20, {100, 100}, 4);
       },
       false, TargetPick{10, TargetKind::Monster}},
      {"any player with pk", [](Picking& t) { t.add_player(20, {100, 100}, 0); }, true,
       TargetPick{20, TargetKind::Player}},
      {"a player fading out",
       [](Picking& t) {
         // With pk allowed and state 5 the fade alone rules this player out. The next case shows
         // that a record marked true doesn't.
         t.add_player(20, {100, 100}, 5);
         t.fades[20] = {false, {}};
       },
       true, {}},
      {"a player fading in", [](Picking& t) {
         t.add_player(20, {100, 100}, 5);
         t.fades[20] = {true, {}};
       },
       true, TargetPick{20, TargetKind::Player}},
      {"NPCs, pets and summons", [](Picking& t) {
         t.add_monster(10, NO_LOOK_CLASS, {100, 100}).is_npc = true;
         t.add_monster(11, NO_LOOK_CLASS, {100, 100}).owner = "Aria";
       },
       false, {}},
      {"a monster in a safe zone", [](Picking& t) {
         t.add_monster(10, NO_LOOK_CLASS, {100, 100});
         t.terrain.cells[ovrid_client::region::cell_index(100, 100)] = 1;
       },
       false, {}},
  };
  for (const Row& row : rows) {
    // The fixture is built once for the test and not for each row, so what the last row left has
    // to be cleared by hand.
    snapshot.monsters.clear();
    snapshot.players.clear();
    motions.clear();
    fades.clear();
    terrain = {};
    row.setup(*this);
    EXPECT_EQ(pick_attack_target(view(), &terrain, row.pk, pointer), row.expected) << row.name;
  }
  EXPECT_EQ(pick_attack_target(view(), nullptr, true, pointer), std::nullopt) << "no terrain, no attack";
}

TEST_F(Picking, SummonsPlayersAndNpcsAreFoundByTheirOwnRules) {
  add_monster(10, NO_LOOK_CLASS, {100, 100}).owner = "Aria";  // a pet
  Monster& summon = add_monster(11, NO_LOOK_CLASS, {100, 100});
  summon.owner = "Bo";
  summon.from_summons = true;
  terrain.cells[ovrid_client::region::cell_index(100, 100)] = 1;
  // Both stand on one spot and only 11 has from_summons, so an owner alone doesn't make a summon.
  // The plain hit test doesn't ask for the kind, and the pet still answers to it.
  EXPECT_EQ(hit_summon(view(), {400, 300}), ObjectId{11}) << "in a safe zone too";
  EXPECT_EQ(hit_test_mob(view(), snapshot.monsters[0], {400, 300})->id, 10);

  add_player(20, {100, 100});
  add_player(21, {100, 100});
  fades[21] = {false, {}};
  // 21 is later in the list, but it is passed over and doesn't hide 20.
  EXPECT_EQ(hit_player(view(), {400, 300}), ObjectId{20}) << "a player fading out is not hit";

  add_monster(30, 233, {100, 100}).is_npc = true;
  add_monster(31, 240, {100, 100}).is_npc = true;
  add_monster(32, 241, {100, 100});  // not flagged as an NPC
  // 30 to 32 share one spot, so the class decides which lookup finds which. 32 is the last of them
  // and is still not returned, for want of the NPC flag.
  EXPECT_EQ(hit_dialog_npc(view(), {400, 300}), ObjectId{30});
  const auto service = figures::pick::hit_service_npc(view(), {400, 300});
  ASSERT_TRUE(service);
  EXPECT_EQ(service->npc, 31);
  EXPECT_EQ(service->kind, vocab::NpcKind{vocab::NpcKind::Warehouse{}});
  // 330 is well below the feet at 306.4 and their margin of 2.
  EXPECT_FALSE(figures::pick::hit_service_npc(view(), {400, 330}));
}

TEST_F(Picking, GroundItemsAndTilesUnderThePointer) {
  ovrid_client::world::GroundItem first;
  first.id = 1;
  first.x = 100;
  first.y = 101;  // its tile centre (416, 300)
  ovrid_client::world::GroundItem second = first;
  second.id = 2;
  snapshot.ground_items = {first, second};
  // An item is hit up to 8 points, half a tile, from its tile centre in either direction: 424 -
  // 416 = 8 still counts and 8.01 doesn't.
  EXPECT_EQ(ground_item_at(view(), {424, 300})->id, 2) << "the later of two on one tile";
  EXPECT_EQ(ground_item_at(view(), {416, 292})->id, 2);
  EXPECT_EQ(ground_item_at(view(), {424.01f, 300}), nullptr);

  EXPECT_EQ(tile_at(view().geometry, {400, 300}), (MapTile{100, 100}));
  // The middle of tile (100, 100) is held as 100.5. 7.9 / 16 to the right gives 100.99, still
  // column 100, while 8.1 / 16 up gives 99.99, which is row 99.
  EXPECT_EQ(tile_at(view().geometry, {407.9f, 291.9f}), (MapTile{99, 100}));
  // 101 tiles up gives 100.5 - 101 = -0.5, before row 0; 156 tiles to the right gives 256.5, past
  // column 255.
  EXPECT_EQ(tile_at(view().geometry, {400, 300 - 16 * 101}), std::nullopt) << "above the first row";
  EXPECT_EQ(tile_at(view().geometry, {400 + 16 * 156, 300}), std::nullopt) << "right of the last column";

  snapshot.ground_items[1].x = 103;
  snapshot.ground_items.push_back(first);
  // Item 3 is a copy of item 1, so both are one tile from (100, 100). Here the first wins, the
  // reverse of ground_item_at.
  snapshot.ground_items.edit().back().id = 3;
  EXPECT_EQ(nearest_ground_item(snapshot.ground_items, {102, 101})->id, 2);
  EXPECT_EQ(nearest_ground_item(snapshot.ground_items, {100, 100})->id, 1) << "the first of equally near";
  EXPECT_EQ(nearest_ground_item({}, {100, 100}), nullptr);
}

TEST_F(Picking, WeaponsOfTheOwnCharacterAndOfPlayersInView) {
  ovrid_client::proto::msg::ItemRecord sword;
  sword.group = 0;
  sword.index = 3;
  snapshot.inventory[0] = sword;
  // The item in slot 0 becomes the first of the pair, and left_hand below becomes the second. An
  // id that is nowhere in the snapshot gives no pair at all, not an empty one.
  EXPECT_EQ(weapons_of(1, snapshot), (items::WeaponPair{{{0, 3}}, std::nullopt}));
  Player& player = add_player(20, {100, 100});
  player.weapons.left_hand = {{4, 1}};
  EXPECT_EQ(weapons_of(20, snapshot), (items::WeaponPair{std::nullopt, {{4, 1}}}));
  EXPECT_EQ(weapons_of(21, snapshot), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::figures::pick
