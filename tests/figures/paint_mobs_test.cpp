/*
 * Paints scenes into a recorder and checks the shapes that come out: who covers whom, which labels
 * show, and which colours and cells a figure is made of. The fixture holds the world state and
 * scene gathers it on every call, so a test can change a field, paint again and compare. The add
 * helpers give a figure both a snapshot entry and a motion, while own_point stands for the own
 * figure and the camera. Time stands still at now, so poses are aged by giving them an earlier
 * start. The last test calls item_label directly, without a scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "arts/look_queries.hpp"
#include "arts/entity_pictures.hpp"
#include "figures/item_label.hpp"
#include "figures/paint_mobs.hpp"
#include "paint/recording_painter.hpp"

namespace ovrid_gui::figures {

using arts::CLASS_PALETTES;
using arts::OUTLAW_PALETTES;
using arts::SOUL_PALETTE;

namespace {

using namespace std::chrono_literals;
using ovrid_client::world::GroundItem;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;
using paint::argb;

constexpr std::uint16_t SWORDSMAN_CLASS = 2;  // a built-in look that fights

class Figures : public ::testing::Test {
 protected:
  Figures() {
    ovrid_client::client::OwnCharacter own;
    own.id = 1;
    own.name = "Aria";
    own.x = 100;
    own.y = 100;
    snapshot.own_character = own;
  }
  MapScene scene() const {
    // The initialiser is positional, so its order has to follow the fields of MapScene.
    return {{0, 0, 800, 600}, snapshot, motions, own_point, {}, fades, blows, poses, casts, strikes, marks,
            std::nullopt,     names,    nullptr, pointer, now, 0.0f, &looks};
  }
  std::vector<paint::Recorded> paint() {
    paint::RecordingPainter painter;
    paint_mobs(painter, scene());
    return painter.recorded();
  }
  // The label texts painted (not their shadows), in order.
  std::vector<std::string> labels() {
    std::vector<std::string> found;
    for (const auto& recorded : paint()) {
      // Shadows have neither red nor green, which is how they are told from labels; a label in
      // pure blue or black would be left out too.
      if (const auto* text = std::get_if<paint::shape::Text>(&recorded.shape); text && text->colour.r + text->colour.g > 0) {
        found.push_back(text->text);
      }
    }
    return found;
  }
  // The reference points into the monster list and may dangle after the next add, so finish with
  // it before adding another.
  Monster& add_monster(ovrid_client::ObjectId id, std::string name, view::TilePoint at,
                       std::uint16_t monster_class = 999) {
    Monster monster;
    monster.id = id;
    monster.name = std::move(name);
    monster.monster_class = monster_class;
    motions[id] = {at, {}, 0, 0};
    return snapshot.monsters.emplace_back(monster);
  }
  Player& add_player(ovrid_client::ObjectId id, std::string name, view::TilePoint at) {
    Player player;
    player.id = id;
    player.name = std::move(name);
    motions[id] = {at, {}, 0, 0};
    return snapshot.players.emplace_back(player);
  }

  ovrid_client::client::ClientState snapshot;
  view::Motions motions;
  std::optional<view::TilePoint> own_point{{100, 100}};
  casts::Fades fades;
  casts::Blows blows;
  casts::AttackPoses poses;
  casts::Casts casts;
  casts::MerleStrikes strikes;
  casts::TileMarks marks;
  bool names = true;
  std::optional<paint::Point> pointer;
  vocab::Instant now{100s};
  arts::Looks looks;
};

TEST_F(Figures, LowerFiguresCoverHigherOnesAndTiesKeepPlayersMonstersOwn) {
  // The first coordinate runs down the screen and decides the order: 99, then the three at 100,
  // then 101. The second plays no part, since "lower" has the smallest one and is still painted
  // last, on top.
  add_player(20, "player", {100, 100});
  add_monster(30, "lower", {101, 99});
  add_monster(31, "monster", {100, 101});
  add_monster(32, "higher", {99, 100});
  EXPECT_EQ(labels(), (std::vector<std::string>{"higher", "player", "monster", "Aria", "lower"}));
  own_point.reset();
  EXPECT_TRUE(paint().empty()) << "no camera, nothing drawn";
}

TEST_F(Figures, LabelsByKindAndMonsterLabelsOnlyOnHoverWithNamesOff) {
  add_monster(30, "ignored", {100, 103}).is_npc = true;
  // Class 233 has a label of its own that replaces the name in the record, so "ignored" doesn't
  // show.
  snapshot.monsters.edit().back().monster_class = 233;
  Monster& summon = add_monster(31, "Wolf", {100, 104});
  summon.owner = "Bo";
  // The flag chooses between two labels for an owned monster: with it the owner and the monster's
  // name, without it the owner and a general word for a pet, so "Cat" doesn't appear.
  summon.from_summons = true;
  add_monster(32, "Cat", {100, 105}).owner = "Bo";
  EXPECT_EQ(labels(), (std::vector<std::string>{"大天使的使者", "Bo的Wolf", "Bo的宠物", "Aria"}));

  names = false;
  // 98.2 is lower on the screen than 98, so "front" covers "back" and alone gets the hover label.
  // That label comes before the NPC's because 98.2 is painted before 100.
  add_monster(40, "front", {98.2f, 100});
  add_monster(41, "back", {98, 100});
  EXPECT_EQ(labels(), (std::vector<std::string>{"大天使的使者"})) << "no pointer, no hover";
  pointer = paint::Point{400, 300 - 28};  // over both, above the own figure
  EXPECT_EQ(labels(), (std::vector<std::string>{"front", "大天使的使者"}));
}

TEST_F(Figures, OutlawsWearTheRedOutlineButTheOwnCharacterNever) {
  add_player(20, "Rogue", {100, 100}).state = 5;
  snapshot.own_character->x = 90;  // keep the own figure out of the way
  // The camera moves along with own_point. The player at (100, 100) is then ten tiles off both
  // ways and must still be in view for the counts below.
  own_point = view::TilePoint{90, 90};
  paint::RecordingPainter painter;
  paint_mobs(painter, scene());
  const paint::Colour outlaw_outline = CLASS_PALETTES[OUTLAW_PALETTES].colours[0];
  const paint::Colour plain_outline = CLASS_PALETTES[0].colours[0];
  // If both outlines had the same colour, counting them apart would show nothing.
  ASSERT_NE(outlaw_outline, plain_outline);
  int outlaw_cells = 0;
  int plain_cells = 0;
  bool red_label = false;
  for (const auto& recorded : painter.recorded()) {
    if (const auto* rect = std::get_if<paint::shape::FilledRect>(&recorded.shape)) {
      outlaw_cells += rect->colour == outlaw_outline;
      plain_cells += rect->colour == plain_outline;
    }
    if (const auto* text = std::get_if<paint::shape::Text>(&recorded.shape)) {
      red_label |= text->text == "Rogue" && text->colour == argb(0xFFF07060);
    }
  }
  EXPECT_GT(outlaw_cells, 0);
  EXPECT_GT(plain_cells, 0) << "the own figure";
  EXPECT_TRUE(red_label);
}

TEST_F(Figures, ADeadOwnCharacterIsASoulNamedOnlyWithNames) {
  snapshot.own_character->alive = 0;
  snapshot.own_character->class_byte = 0x80;
  ovrid_client::proto::msg::ItemRecord claw;
  claw.group = 13;
  claw.index = 5;
  // The claw is carried to show that a soul is painted without the merle: a cell outside the soul
  // palette fails the check below.
  snapshot.inventory[1] = claw;
  const auto cells = [&] {
    paint::RecordingPainter painter;
    paint_mobs(painter, scene());
    return painter.all<paint::shape::FilledRect>();
  };
  const auto soul = cells();
  // all_of is true for an empty range, so without at least one cell the next check would pass for
  // nothing.
  ASSERT_FALSE(soul.empty());
  EXPECT_TRUE(std::ranges::all_of(soul, [](const auto& rect) {
    return std::ranges::find(SOUL_PALETTE.colours, rect.colour) != SOUL_PALETTE.colours.end();
  })) << "no figure, no shadow, no merle";
  EXPECT_EQ(labels(), std::vector<std::string>{"Aria"});
  names = false;
  EXPECT_TRUE(labels().empty());
}

TEST_F(Figures, AMonsterAttackPoseAnimatesForItsTimeThenStandsStill) {
  // With the own character gone the monster is the only figure, while own_point still provides the
  // camera.
  snapshot.own_character.reset();
  add_monster(30, "Swordsman", {100, 100}, SWORDSMAN_CLASS);
  ASSERT_TRUE(arts::class_look(SWORDSMAN_CLASS, &looks));
  const auto squares = [&] {
    paint::RecordingPainter painter;
    paint_mobs(painter, scene());
    return painter.all<paint::shape::FilledRect>();
  };
  const auto still = squares();
  poses.record(30, now - 200ms, false);
  const auto swinging = squares();
  EXPECT_NE(swinging, still);
  // A new record for the same id takes the place of the old one. 430 ms is just past the 420 ms of
  // a plain pose and well inside the 600 ms of a skill pose, so the same age gives opposite
  // results.
  poses.record(30, now - 430ms, false);
  EXPECT_EQ(squares(), still) << "a plain pose lasts 0.42 s";
  poses.record(30, now - 430ms, true);
  EXPECT_NE(squares(), still) << "a skill pose lasts 0.6 s";
}

TEST_F(Figures, ARaisedStaffLeavesTheHandCellsOut) {
  ovrid_client::proto::msg::ItemRecord staff;
  staff.group = 5;
  staff.index = 0;
  snapshot.inventory[0] = staff;
  // The number of cells is compared and not their places, since leaving cells out changes the
  // count.
  const auto count = [&] {
    paint::RecordingPainter painter;
    paint_mobs(painter, scene());
    return painter.all<paint::shape::FilledRect>().size();
  };
  const std::size_t resting = count();
  // 1 is the id of the own character, which carries the staff in inventory slot 0.
  blows.start_pose(1, now - 200ms);
  const std::size_t raised = count();
  EXPECT_NE(raised, resting);
  blows.start_pose(1, now - 399ms);
  EXPECT_EQ(count(), resting) << "lowered again at the end of the pose";
}

TEST(ItemLabel, MoneyItemsAndTheirColours) {
  const auto item = [](std::uint8_t group, std::uint8_t index, std::uint8_t level, std::uint8_t excellent) {
    ovrid_client::proto::msg::ItemRecord record;
    record.group = group;
    record.index = index;
    record.level = level;
    // The options are the low six bits of this byte: 0x01 sets one, 0x3F all six, and 0x40 the bit
    // above them, which must not colour the label.
    record.raw[3] = excellent;
    GroundItem ground;
    ground.content = record;
    return ground;
  };
  GroundItem money;
  money.content = ovrid_client::proto::msg::Money{1234};
  EXPECT_EQ(item_label(money, nullptr), (ItemLabel{"1234 金币", argb(0xFFF0C830)}));
  const ItemLabel excellent = item_label(item(0, 3, 7, 0x01), nullptr);
  EXPECT_EQ(excellent.colour, argb(0xFF70FF80));
  EXPECT_TRUE(excellent.text.ends_with(" +7")) << excellent.text;
  EXPECT_FALSE(excellent.text.starts_with(" ")) << "an unknown item is named by its code";
  // Group 13, index 37 stays white with all six bits set, so the item itself can rule out the
  // excellent colour.
  EXPECT_EQ(item_label(item(13, 37, 0, 0x3F), nullptr).colour, argb(0xFFFFFFFF));
  EXPECT_EQ(item_label(item(0, 3, 0, 0x40), nullptr).colour, argb(0xFFFFFFFF)) << "only the six option bits";
}

}  // namespace
}  // namespace ovrid_gui::figures
