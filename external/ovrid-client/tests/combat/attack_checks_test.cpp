// Whether a swing may go out: reach by class and by circle, what may not be attacked, and the
// skill's table, learning and mana.

#include <gtest/gtest.h>

#include "attack_requests.hpp"
#include "attack_session.hpp"

namespace ovrid_client::test::attack {
namespace {

using client::AttackError;
using client::AttackSpec;

// Around the Elf at (130, 130), facing north.
constexpr ObjectId NINE_NORTH = 0x0111;     // (130, 121): 81
// The number after each position is its squared distance from (130, 130), here 9 * 9 + 9 * 9 =
// 162; reach is judged by that circle and not by counting tiles along one axis.
constexpr ObjectId NINE_DIAGONAL = 0x0112;  // (139, 121): 162
constexpr ObjectId NPC = 0x0113;            // a guard NPC beside us
constexpr ObjectId SUMMON = 0x0114;         // someone's summon beside us
constexpr ObjectId TWO_NORTH = 0x0121;      // (130, 128): 4
constexpr ObjectId TWO_AND_ONE = 0x0122;    // (131, 128): 5
// Our own id, which the server's area skill reports name as the caster.
constexpr ObjectId OWN = 0x1234;

// The same neighbours for each case, so that a different outcome comes from the class, the mana or
// the attack itself. Class byte 0x40 is the Elf and 0x20 the knight.
Scene field(ClassByte class_byte = 0x40, std::uint16_t mana = 500) {
  Scene scene;
  scene.start.character.class_byte = class_byte;
  scene.start.figures.mp = mana;
  // Skill 3 is left out on purpose of the list: the case of a skill not learned asks for it.
  scene.skills = {1, 5, 9, 12};
  scene.monsters = {{.id = NINE_NORTH, .x = 130, .y = 121},       {.id = NINE_DIAGONAL, .x = 139, .y = 121},
                    {.id = NPC, .monster_class = 240, .x = 131, .y = 130}, {.id = TWO_NORTH, .x = 130, .y = 128},
                    {.id = TWO_AND_ONE, .x = 131, .y = 128}};
  scene.summons = {{.id = SUMMON, .x = 130, .y = 131, .owner = "Hero"}};
  return scene;
}

// A refusal expects no request, has no server answer to play and leaves the facing at 1, north,
// even when the target lies in another direction.
SwingCase refused(std::string name, const Scene& scene, AttackSpec spec, AttackError::Kind error) {
  return {std::move(name), scene, std::move(spec), false, {}, std::nullopt, std::unexpected(AttackError{error}), 1};
}

// Accepted and refused attacks stand in pairs around each limit. The Elf reaches 81 but not 162,
// the knight 4 but not 5. Skill 5 reaches the tile (130, 124), six tiles off, but not (130, 123),
// seven off. Skill 9 is given a tile 110 away and still goes out, because its requests carry our
// own position (130, 130) instead of that tile.
std::vector<SwingCase> cases() {
  const Scene elf = field();
  const Scene knight = field(0x20);
  // The extra targets of skill 9. NPC and SUMMON stand nearer than these two but are not named,
  // since they may not be attacked; NINE_NORTH is not named either.
  const std::vector<ObjectId> around_us{TWO_NORTH, TWO_AND_ONE};
  return {
      {"an Elf reaches 9 tiles straight", elf, AttackSpec::Plain{NINE_NORTH}, false, {attack(NINE_NORTH, 1)},
       damage(NINE_NORTH, 4), 4, 1},
      refused("an Elf does not reach 9 tiles diagonally", elf, AttackSpec::Plain{NINE_DIAGONAL},
              AttackError::TargetOutOfReach),
      {"a knight reaches two tiles straight", knight, AttackSpec::Plain{TWO_NORTH}, false, {attack(TWO_NORTH, 1)},
       damage(TWO_NORTH, 6), 6, 1},
      refused("a knight does not reach (1, 2)", knight, AttackSpec::Plain{TWO_AND_ONE}, AttackError::TargetOutOfReach),
      refused("an NPC is not attacked", elf, AttackSpec::Plain{NPC}, AttackError::TargetIsNpc),
      refused("a summon with its owner's name is not attacked", elf, AttackSpec::Plain{SUMMON},
              AttackError::TargetIsNpc),
      refused("an id not in view", elf, AttackSpec::Plain{0x0999}, AttackError::TargetNotInView),
      {"a tile skill of kind 4 at its range", elf, AttackSpec::AtTile{5, 130, 124}, false,
       {area_skill(5, 130, 124, 0, std::nullopt)}, area_skill_used(5, OWN, 130, 124, 0), 0, 1},
      refused("a tile skill of kind 4 beyond its range", elf, AttackSpec::AtTile{5, 130, 123},
              AttackError::TargetOutOfReach),
      {"a caster-area skill at a tile is never range-checked", elf, AttackSpec::AtTile{9, 130, 20}, false,
       {area_skill(9, 130, 130, 0, std::nullopt), multi_hit(9, 130, 130, around_us)},
       area_skill_used(9, OWN, 130, 130, 0), 0, 1},
      refused("a skill not learned", elf, AttackSpec::OnTarget{NINE_NORTH, 3}, AttackError::NoSuchSkill),
      refused("a learned skill that is no caster-area skill", elf, AttackSpec::CasterArea{false, 0, 5},
              AttackError::NoSuchSkill),
      refused("a single-target skill at a tile", elf, AttackSpec::AtTile{1, 130, 125}, AttackError::NoSuchSkill),
      refused("too little mana", field(0x40, 100), AttackSpec::OnTarget{TWO_NORTH, 12}, AttackError::NotEnoughMp),
  };
}

TEST(AttackChecks, EachSwingIsCheckedBeforeItGoesOut) {
  for (const SwingCase& swing : cases()) run_swing_case(swing);
}

}  // namespace
}  // namespace ovrid_client::test::attack
