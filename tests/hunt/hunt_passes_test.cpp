// What a hunt does pass by pass: whom it goes for, when it walks and when it swings, with which
// attack, when it drinks a potion, what it gives up on, and that a cancelled hunt says nothing.

#include <gtest/gtest.h>

#include "hunt/hunt_rig.hpp"

namespace ovrid_gui::test {
namespace {

using client::AttackError;
using client::AttackSpec;
using client::WalkError;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::region::Direction;

constexpr ObjectId SPIDER = 0x0101;
constexpr ObjectId WOLF = 0x0102;
constexpr Direction EAST = 3;
constexpr Direction WEST = 7;

ClientState with_monsters(std::vector<ovrid_client::world::Monster> monsters) {
  ClientState state = standing_at(130, 130);
  state.monsters = std::move(monsters);
  return state;
}

// The first command of a resumed auto-hunt on this snapshot.
std::string first_move(const ClientState& state) {
  HuntRig rig;
  rig.publish(state);
  rig.start(hunt::RESUMED_HUNT, true);
  std::optional<ClientCommand> command = next_command(rig.side);
  if (!command) return "nothing";
  if (auto* walk = command->get_if<ClientCommand::Walk>()) return "walk of " + std::to_string(walk->steps.size());
  if (auto* attack = command->get_if<ClientCommand::Attack>()) {
    // Only a plain attack is named with its target, in decimal: 0x0101 gives "attack 257". Other
    // attack forms fall through to the command's name.
    if (auto* plain = attack->spec.get_if<AttackSpec::Plain>()) return "attack " + std::to_string(plain->target);
  }
  return std::string{client::command_name(*command)};
}

TEST(HuntPasses, TheSearchRadiusIsTheTileDistanceAndTheReachIsACircle) {
  // (138, 138) is 8 tiles off on both axes and about 11.3 in a straight line, yet it is found, so
  // the search counts the larger axis. The walk of 4 cannot cover the whole way.
  EXPECT_EQ(first_move(with_monsters({monster(SPIDER, 138, 138)})), "walk of 4");
  EXPECT_EQ(first_move(with_monsters({monster(SPIDER, 132, 130)})), "attack 257");
  // The reach of 2 is measured straight: (2, 0) is within it, but (2, 1) is about 2.24 away and
  // (2, 2) about 2.83, so each needs a step first.
  EXPECT_EQ(first_move(with_monsters({monster(SPIDER, 132, 131)})), "walk of 1");
  EXPECT_EQ(first_move(with_monsters({monster(SPIDER, 128, 128)})), "walk of 1");

  // Nine tiles on one axis is one beyond the radius of 8, so the search finds nothing until
  // give_up runs out.
  HuntRig too_far;
  too_far.publish(with_monsters({monster(SPIDER, 139, 130)}));
  too_far.start(hunt::RESUMED_HUNT, true);
  const auto report = too_far.ended();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->reason, 2);
}

TEST(HuntPasses, NpcsSummonsAndMonstersInSafeZonesAreNeverChosen) {
  // All three candidates stand next to the knight, so distance cannot rule them out; reason 2
  // shows that none was taken as a target.
  auto npc = monster(SPIDER, 131, 130);
  npc.is_npc = true;
  auto summon = monster(WOLF, 130, 131);
  summon.owner = "Bors";
  HuntRig rig;
  rig.safe_tiles({{129, 130}});
  rig.publish(with_monsters({npc, summon, monster(0x0103, 129, 130)}));
  rig.start(hunt::RESUMED_HUNT, true);
  const auto report = rig.ended();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->reason, 2);
}

TEST(HuntPasses, ANearerMonsterDoesNotDrawTheHuntOffItsCurrentTarget) {
  HuntRig rig;
  // Longer than the rig's 30 ms, so the search limit cannot end the hunt between the two walks. It
  // has to be set before start, which passes the timings on.
  rig.timings.give_up = hang_limit;
  rig.publish(with_monsters({monster(SPIDER, 134, 130)}));
  rig.start(hunt::RESUMED_HUNT, true);
  auto first = rig.answer_walk();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->front(), EAST);
  // The snapshot leaves the knight at x 130, with the wolf 3 tiles west and the spider 4 east, so
  // the first step of the next walk tells which one the hunt follows.
  rig.publish(with_monsters({monster(WOLF, 127, 130), monster(SPIDER, 134, 130)}));
  // The wolf is nearer and within a swing, but the spider is still the target.
  auto second = rig.answer_walk();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->front(), EAST);
}

TEST(HuntPasses, AChosenTargetWithinReachIsWalkedToFromASafeZoneAndTheHaltIsGivenBack) {
  HuntRig rig;
  rig.safe_tiles({{130, 130}});
  rig.publish(with_monsters({monster(SPIDER, 131, 130)}));
  rig.start(CHOSEN_MONSTER | SPIDER, false);
  rig.answer_halt();
  auto walk = rig.expect<ClientCommand::Walk>();
  ASSERT_TRUE(walk);
  EXPECT_FALSE(walk->steps.empty());
  // The count is zero by the time the walk is queued, so the hold taken by the halt does not last
  // into the walk.
  EXPECT_EQ(rig.side.halt_count->load(), 0u);
}

struct FormCase {
  const char* name;
  std::uint32_t mode;
  std::optional<std::uint8_t> skill;
  AttackSpec spec;
};

TEST(HuntPasses, EachAttackIsSentInItsForm) {
  const std::vector<FormCase> cases{
      {"basic attack", hunt::RESUMED_HUNT.bits(), std::nullopt, AttackSpec::Plain{SPIDER}},
      {"single-target skill", hunt::RESUMED_HUNT.bits(), 4, AttackSpec::OnTarget{SPIDER, 4}},
      {"caster-area skill on the player's target", CHOSEN_MONSTER | SPIDER, 9, AttackSpec::CasterArea{true, SPIDER, 9}},
      {"caster-area skill on a target the hunt chose", hunt::RESUMED_HUNT.bits(), 9, AttackSpec::CasterArea{false, 0, 9}},
      {"a skill not learned: the basic attack", hunt::RESUMED_HUNT.bits(), 13, AttackSpec::Plain{SPIDER}},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuntRig rig;
    ClientState state = with_monsters({monster(SPIDER, 131, 130)});
    state.own_character->learned_skills = {4, 9};
    state.own_character->mp = 150;
    rig.publish(state);
    if (c.skill) rig.settings.first.publish(hunt::HuntSettings{true, *c.skill});
    rig.start(c.mode, true);
    // A chosen-monster hunt queues a halt first, and the attack comes only after it is answered.
    if (c.mode != hunt::RESUMED_HUNT.bits()) rig.answer_halt();
    EXPECT_EQ(rig.answer_attack(), c.spec);
  }
}

ItemRecord potion(std::uint8_t slot, std::uint8_t index) {
  ItemRecord record;
  record.slot = slot;
  record.group = 14;
  record.index = index;
  return record;
}

TEST(HuntPasses, APotionIsDrunkWhenTheSkillLacksManaThatTheCharacterCouldHold) {
  HuntRig rig;
  ClientState thirsty = with_monsters({monster(SPIDER, 133, 130)});
  thirsty.own_character->learned_skills = {1};  // 42 mana
  // The character has 10 of the 42 mana needed, while the maximum of 200 has room for it, so
  // drinking can help.
  thirsty.own_character->mp = 10;
  thirsty.inventory[20] = potion(20, 4);
  thirsty.inventory[30] = potion(30, 6);
  rig.publish(thirsty);
  rig.settings.first.publish(hunt::HuntSettings{true, 1});
  rig.start(hunt::RESUMED_HUNT, true);

  auto use = rig.expect<ClientCommand::UseItem>();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->slot, 30);  // the large potion first
  // The new snapshot goes out before the reply, so the hunt finds 60 mana, enough for the 42, when
  // the reply wakes it.
  ClientState refreshed = thirsty;
  refreshed.own_character->mp = 60;
  refreshed.inventory.erase(30);
  rig.publish(refreshed);
  use->reply.send(std::uint8_t{0});
  // Out of a basic swing's reach, within the skill's.
  EXPECT_EQ(rig.answer_attack(), (AttackSpec{AttackSpec::OnTarget{SPIDER, 1}}));
  const auto drunk = rig.potion_outcome();
  ASSERT_TRUE(drunk);
  EXPECT_EQ(drunk->result, std::uint8_t{0});
  EXPECT_EQ(drunk->item, potion(30, 6));
}

TEST(HuntPasses, NoPotionFeedsASkillDearerThanTheWholeMana) {
  HuntRig rig;
  ClientState state = with_monsters({monster(SPIDER, 131, 130)});
  state.own_character->learned_skills = {1};
  state.own_character->mp = 10;
  // One below the skill's 42, so even full mana could not pay for it.
  state.own_character->max_mp = 41;
  state.inventory[30] = potion(30, 6);
  rig.publish(state);
  rig.settings.first.publish(hunt::HuntSettings{true, 1});
  rig.start(hunt::RESUMED_HUNT, true);
  EXPECT_EQ(rig.answer_attack(), (AttackSpec{AttackSpec::Plain{SPIDER}}));
}

TEST(HuntPasses, ThreeUnansweredSwingsInARowSkipATarget) {
  HuntRig rig;
  rig.publish(with_monsters({monster(SPIDER, 131, 130), monster(WOLF, 129, 129)}));
  rig.start(hunt::RESUMED_HUNT, true);
  const std::expected<std::uint16_t, AttackError> no_reply = std::unexpected(AttackError::NoReplyToSwing);
  const AttackSpec at_spider{AttackSpec::Plain{SPIDER}};
  EXPECT_EQ(rig.answer_attack(no_reply), at_spider);
  EXPECT_EQ(rig.answer_attack(no_reply), at_spider);
  // The answer clears the two misses before it. If they were kept, the next miss would be the
  // third and the hunt would turn to the wolf two swings too early.
  EXPECT_EQ(rig.answer_attack(12), at_spider);  // an answer counts afresh
  EXPECT_EQ(rig.answer_attack(no_reply), at_spider);
  EXPECT_EQ(rig.answer_attack(no_reply), at_spider);
  EXPECT_EQ(rig.answer_attack(no_reply), at_spider);
  EXPECT_EQ(rig.answer_attack(), (AttackSpec{AttackSpec::Plain{WOLF}}));
}

TEST(HuntPasses, AnNpcAnswerSkipsTheTargetAndASkippedChosenTargetLetsTheHuntChoose) {
  HuntRig rig;
  rig.publish(with_monsters({monster(SPIDER, 131, 130), monster(WOLF, 129, 129)}));
  rig.start(CHOSEN_MONSTER | SPIDER, true);
  rig.answer_halt();
  // One such answer is enough, where missing replies need three in a row; with auto_hunt true the
  // hunt then picks the wolf.
  EXPECT_EQ(rig.answer_attack(std::unexpected(AttackError::TargetIsNpc)), (AttackSpec{AttackSpec::Plain{SPIDER}}));
  EXPECT_EQ(rig.answer_attack(), (AttackSpec{AttackSpec::Plain{WOLF}}));
}

TEST(HuntPasses, SkippedTargetsComeBackOnlyWithAnotherGrid) {
  HuntRig rig;
  // Both targets are skipped until the new grid is laid, and in that time a limit of 30 ms could
  // end the hunt as a failed search.
  rig.timings.give_up = hang_limit;
  rig.publish(with_monsters({monster(SPIDER, 135, 130), monster(WOLF, 125, 130)}));
  rig.start(hunt::RESUMED_HUNT, true);
  const std::expected<ovrid_client::region::TilePos, WalkError> blocked = std::unexpected(WalkError::blocked(1, 131, 130));
  // Equally far: the lower id first; once blocked, the same grid keeps it skipped.
  EXPECT_EQ(rig.answer_walk(blocked)->front(), EAST);
  EXPECT_EQ(rig.answer_walk(std::unexpected(WalkError::NoSteps))->front(), WEST);
  (void)rig.open_ground();
  // The new grid clears the skips, and the lower id wins the tie once more.
  EXPECT_EQ(rig.answer_walk()->front(), EAST);
}

TEST(HuntPasses, ACancelledHuntReportsNothing) {
  HuntRig rig;
  rig.publish(with_monsters({monster(SPIDER, 131, 130)}));
  rig.start(hunt::RESUMED_HUNT, true);
  auto attack = rig.expect<ClientCommand::Attack>();
  ASSERT_TRUE(attack);
  rig.task->abort();
  // A live hunt would end with reason 5 on this answer, so the empty queue shows that the abort
  // took effect.
  attack->reply.send(std::unexpected(AttackError::NotInWorld));
  ASSERT_TRUE(rig.finished());
  EXPECT_FALSE(rig.queue.second.try_receive());
}

}  // namespace
}  // namespace ovrid_gui::test
