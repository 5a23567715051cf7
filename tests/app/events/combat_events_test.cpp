// The fighting events: the hit and pain sound limits, the monster sound kept for its hit, monster
// skills and shots, the shots of players, and the effects, fades and poses of skill casts.

#include <gtest/gtest.h>

#include "app/events/event_fixture.hpp"

namespace ovrid_gui::app::testing {

using namespace vocab;

namespace {

using E = ClientEvent;
using casts::Place;

// Gives the queued sounds by name in queue order and leaves out the volumes, so a test that
// compares them checks which sounds play and in what sequence, not how loud they are.
std::vector<std::string> names(const EventWorld& world) {
  std::vector<std::string> out;
  for (const auto& queued : world.sounds) out.push_back(queued.name);
  return out;
}

// Hits of damage 0 and 5 land at the start, then two more of 5 at 249 ms and 250 ms. The zero
// leaves the limit unset, so the first real hit plays. The one at 249 ms is silent and the one at
// 250 ms plays, because the bound is inclusive. All four still leave a damage number, so the limit
// holds back only the sound.
TEST(HitSounds, OnePerQuarterSecondAndNoneForNoDamage) {
  EventWorld world;
  const Instant start = world.now;
  world.apply(E::ObjectDamaged{MONSTER, 0, 0, 0});
  EXPECT_FALSE(world.effects.combat_sounds.last_hit());
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  world.now = start + 249ms;
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  world.now = start + 250ms;
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  EXPECT_EQ(world.effects.overlays.damage_numbers.size(), 4u);
  EXPECT_EQ(world.sounds.size(), 2u);

  // A hit on an entity with no monster record plays nothing and keeps the limit where it was.
  world.now = start + 600ms;
  // By now 350 ms have passed since the last sound, so the limit alone would let this hit through.
  // The unchanged time shows that such a hit doesn't use up the interval.
  world.apply(E::ObjectDamaged{PLAYER, 5, 0, 0});
  EXPECT_EQ(world.effects.combat_sounds.last_hit(), start + 250ms);
}

TEST(HitSounds, CastleGateAndStatueHaveTheirOwn) {
  EventWorld world;
  world.snapshot.monsters[0].monster_class = 131;  // the gate
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  world.snapshot.monsters[0].monster_class = 133;  // a statue
  // Steps exactly one interval on. Without it the statue's hit would fall under the limit and
  // queue nothing.
  world.now += 250ms;
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  EXPECT_EQ(names(world), (std::vector<std::string>{"eHitGate.wav", "eHitCristal.wav"}));
}

// The cry and the hit keep separate clocks. Cries come at 0 and 500 ms with a hit at 300 ms
// between them; on a shared clock the second cry would be only 200 ms after the last sound and
// would be dropped. The four blows on the own character and the one on the monster leave five
// numbers, the zero damage included.
TEST(PainSounds, OnePerHalfSecondWhateverTheHitsDid) {
  EventWorld world;
  const Instant start = world.now;
  world.apply(E::SelfDamaged{false, 0, 4, 0, 0});
  world.now = start + 300ms;
  world.apply(E::ObjectDamaged{MONSTER, 5, 0, 0});
  world.now = start + 499ms;
  world.apply(E::SelfDamaged{false, 0, 4, 0, 0});
  world.apply(E::SelfDamaged{false, 0, 0, 0, 0});
  world.now = start + 500ms;
  world.apply(E::SelfDamaged{false, 0, 4, 0, 0});
  EXPECT_EQ(world.sounds.size(), 3u);  // two cries and the hit
  EXPECT_EQ(world.sounds[1].name, "blood_attack1.wav");
  EXPECT_EQ(world.effects.overlays.damage_numbers.size(), 5u);

  EventWorld riding;
  riding.snapshot.inventory[8] = item({13, 37}, 8);
  riding.random.next = {0};  // the rider's groan, one time in six
  riding.apply(E::SelfDamaged{false, 0, 4, 0, 0});
  EXPECT_EQ(names(riding), std::vector<std::string>{"pWpain2.wav"});
}

// The scripted 1 makes the attack silent and stores its sound under the attacker. Only a hit on
// the own character that names that same monster releases it, and anything else that comes first
// loses it or leaves it unplayed. The hits carry damage 0, so no pain cry mixes into the queue.
TEST(MonsterSounds, TailsKeepTheSoundForThatMonstersNextHit) {
  struct Case {
    const char* what;
    ClientEvent next;
    bool plays;
  };
  const Case cases[] = {
      {"its hit", E::SelfDamaged{true, MONSTER, 0, 0, 0}, true},
      {"another attacker", E::SelfDamaged{true, SUMMON, 0, 0, 0}, false},
      {"an unknown attacker", E::SelfDamaged{false, MONSTER, 0, 0, 0}, false},
      {"another attack", E::MonsterAttack{SUMMON, 26, 3, std::nullopt}, false},
  };
  for (const Case& c : cases) {
    EventWorld world;
    world.random.next = {1};  // tails
    world.apply(E::MonsterAttack{MONSTER, MONSTER_CLASS, 3, std::nullopt});
    EXPECT_TRUE(world.sounds.empty());
    world.apply(c.next);
    // Counts by name, not by queue length, since the second monster's attack may queue a sound of
    // its own.
    const bool played = std::ranges::count(names(world), "blood_attack1.wav") == 1;
    EXPECT_EQ(played, c.plays) << c.what;
    // In the first case the sound has already been released, so this repeated hit must find
    // nothing kept.
    world.apply(E::SelfDamaged{true, MONSTER, 0, 0, 0});  // never twice
    EXPECT_LE(std::ranges::count(names(world), "blood_attack1.wav"), 1) << c.what;
  }
}

// The monster at (13, 14) faces the own character at (10, 10): the offset (-3, -4) divided by its
// length 5 gives the direction (-0.6, -0.8). With no scripted random values the coin falls on
// heads, so the attack sound follows the skill's sound at once and isn't kept for the hit.
TEST(MonsterAttacks, SkillOnTheOwnCharacterTurnsAndCasts) {
  EventWorld world;
  world.monster_look = [](std::uint16_t) { return std::optional<bool>{false}; };
  world.apply(E::MonsterAttack{MONSTER, MONSTER_CLASS, 4, OWN});
  EXPECT_EQ(world.effects.attack_poses.poses().at(MONSTER).skill, 1);
  ASSERT_EQ(world.effects.casts.running().size(), 1u);
  const casts::Cast& cast = world.effects.casts.running()[0];
  // The place holds both the target's id and the tile where it is drawn, while the cast starts
  // from the monster's own tile.
  EXPECT_EQ(cast.target, Place::on_entity(OWN, {10, 10}));
  EXPECT_EQ(cast.cast_at, (TilePoint{13, 14}));
  EXPECT_EQ(world.effects.motions.at(MONSTER).direction, (TilePoint{-0.6f, -0.8f}));
  // Screen axes: x along tile y.
  EXPECT_FLOAT_EQ(cast.angle, std::atan2(-0.6f, -0.8f));
  EXPECT_EQ(names(world), (std::vector<std::string>{"eMeteorite.wav", "blood_attack1.wav"}));
}

TEST(MonsterAttacks, ShootersShootAlongTheirDirection) {
  EventWorld world;
  world.monster_look = [](std::uint16_t) { return std::optional<bool>{true}; };
  // Puts the monster in line with the own character, three tiles away along x, so that a shot in
  // direction 7 meets it. The record in the snapshot still says (13, 14); the shot goes by the
  // drawn place.
  world.draw(MONSTER, {13, 10});
  world.apply(E::MonsterAttack{MONSTER, MONSTER_CLASS, 7, std::nullopt});  // towards -x: the own character
  EXPECT_EQ(world.effects.motions.at(MONSTER).direction, (TilePoint{-1, 0}));
  ASSERT_EQ(world.effects.casts.running().size(), 1u);
  EXPECT_EQ(world.effects.casts.running()[0].kind, casts::SHOT_KIND);
  EXPECT_EQ(world.effects.casts.running()[0].target, Place::on_entity(OWN, {10, 10}));
  EXPECT_EQ(world.effects.attack_poses.poses().at(MONSTER).skill, 0);

  world.snapshot.own_character->alive = 0;  // the dead are not aimed at
  world.apply(E::MonsterAttack{MONSTER, MONSTER_CLASS, 7, std::nullopt});
  // With nobody to aim at, the shot flies nine tiles along the direction: from (13, 10) towards -x
  // that ends at (4, 10).
  EXPECT_EQ(world.effects.casts.running()[1].target, Place::point({4, 10}));
}

// The answer has three states: shoots, doesn't shoot, and no value for a class the table doesn't
// hold. Callers must keep the last apart from false.
TEST(MonsterAttacks, LooksComeFromTheClassTable) {
  EXPECT_EQ(monster_look_shoots(85), true);    // a Castle archer
  EXPECT_EQ(monster_look_shoots(84), false);   // a Castle warrior
  EXPECT_EQ(monster_look_shoots(60000), std::nullopt);
}

TEST(PlayerAttacks, BowsShootAndAim) {
  EventWorld world;
  world.snapshot.inventory[1] = item({4, 3}, 1);  // a bow in the left hand
  world.apply(E::PlayerAttack{MONSTER});
  ASSERT_EQ(world.effects.casts.running().size(), 1u);
  EXPECT_EQ(world.effects.casts.running()[0].target, Place::on_entity(MONSTER, {13, 14}));
  // The offset from (10, 10) to (13, 14) is (3, 4) in tiles, and the aim swaps the axes to (4, 3).
  // Unlike a direction, it isn't scaled to length one.
  EXPECT_EQ(world.effects.blows.find(OWN)->aim, (TilePoint{4, 3}));  // screen x is tile y
  EXPECT_EQ(names(world), std::vector<std::string>{"eBow.wav"});

  world.snapshot.players[0].weapons = {std::nullopt, ovrid_client::proto::msg::ItemCode{4, 3}};
  world.apply(E::DirectedAttack{PLAYER, 5});  // towards +y: nothing there
  // The player stands at (10, 18), so nine tiles towards +y end at (10, 27). The aim is that
  // offset (0, 9) with its axes swapped.
  EXPECT_EQ(world.effects.casts.running()[1].target, Place::point({10, 27}));
  EXPECT_EQ(world.effects.blows.find(PLAYER)->aim, (TilePoint{9, 0}));

  world.apply(E::DirectedAttack{99, 1});  // not in view
  EXPECT_EQ(world.effects.casts.running().size(), 2u);
}

// The false in the fade record means fading out, starting at the time of the cast. A tile target
// gives a plain point, with no entity attached to it.
TEST(SkillCasts, TeleportFadesTheCasterOut) {
  EventWorld world;
  world.apply(E::SkillCast{PLAYER, 6, E::TileTarget{20, 20, 0}});
  EXPECT_EQ(world.effects.fades.at(PLAYER), (casts::FadeRecord{false, world.now}));
  EXPECT_EQ(world.effects.casts.running().at(0).target, Place::point({20, 20}));
  EXPECT_EQ(names(world), std::vector<std::string>{"sMagic.wav"});
}

TEST(SkillCasts, BuffsOnOwnSummonsAndPartyOnly) {
  EventWorld world;
  ovrid_client::proto::msg::PartyMember member;
  // The name is the only field set on the member, and it equals the name of the fixture's player.
  // That match is what puts PLAYER in the party here.
  member.name = "路人";
  world.snapshot.party.push_back(member);
  world.apply(E::SkillCast{OWN, 28, ObjectId{SUMMON}});
  world.apply(E::SkillCast{OWN, 27, ObjectId{PLAYER}});
  world.apply(E::SkillCast{OWN, 28, ObjectId{MONSTER}});
  // Three casts leave two lists: the monster that is no summon gets none. Party members and
  // summons share this one map, keyed by id.
  ASSERT_EQ(world.effects.summon_buffs.size(), 2u);
  EXPECT_EQ(buffs::list_of(world.effects.summon_buffs, SUMMON)->at(0).kind->code, 28);
  EXPECT_EQ(buffs::list_of(world.effects.summon_buffs, PLAYER)->at(0).kind->code, 27);
}

TEST(SkillCasts, StaffHoldersPoseExceptForArrows) {
  EventWorld world;
  world.snapshot.players[0].weapons = {ovrid_client::proto::msg::ItemCode{5, 0}, std::nullopt};
  world.apply(E::SkillCast{PLAYER, 4, ObjectId{MONSTER}});
  EXPECT_TRUE(world.effects.blows.find(PLAYER)->pose);
  // Clears the pose of the first cast; otherwise the lookup after the arrow skill would still find
  // it.
  world.effects.blows = {};
  world.apply(E::SkillCast{PLAYER, 24, ObjectId{MONSTER}});
  EXPECT_FALSE(world.effects.blows.find(PLAYER));
  world.apply(E::SkillCast{99, 4, ObjectId{MONSTER}});  // unknown caster: no effect, no sound
  // Both casts of the known player run, with or without a pose, and the unknown caster adds no
  // third.
  EXPECT_EQ(world.effects.casts.running().size(), 2u);
}

TEST(SkillCasts, ArrowsTurnAnotherShooterButNotTheOwnCharacter) {
  EventWorld world;
  world.snapshot.players[0].weapons = {std::nullopt, ovrid_client::proto::msg::ItemCode{4, 3}};
  world.apply(E::SkillCast{PLAYER, 24, ObjectId{MONSTER}});
  // From (10, 18) to (13, 14) the offset is (3, -4), which at length 5 gives the direction (0.6,
  // -0.8). The aim keeps the full length and swaps the axes: (-4, 3).
  EXPECT_EQ(world.effects.motions.at(PLAYER).direction, (TilePoint{0.6f, -0.8f}));
  EXPECT_EQ(world.effects.blows.find(PLAYER)->aim, (TilePoint{-4, 3}));
  EXPECT_EQ(names(world), std::vector<std::string>{"eBow.wav"});

  world.snapshot.inventory[1] = item({4, 3}, 1);
  world.effects.own_heading = {0, 1};
  world.apply(E::SkillCast{OWN, 24, ObjectId{OWN}});  // on itself: no place, faces on
  EXPECT_EQ(world.effects.own_heading, (TilePoint{0, 1}));
  // A cast on itself has no offset to aim along, so the aim falls back to the heading (0, 1),
  // swapped to (1, 0).
  EXPECT_EQ(world.effects.blows.find(OWN)->aim, (TilePoint{1, 0}));
}

// Releasing the skill ends the charge: its level 5 becomes the variant of the cast. The loop is
// both named in the stops and taken out of the queue, since an entry left there could still start
// the sound after the stop.
TEST(SkillCasts, NovaStopsTheChargeLoop) {
  EventWorld world;
  world.sounds.push_back({"eHellFire2_1.wav", 1.0f});
  world.effects.casts.set_charge(OWN, 5, world.now);
  world.apply(E::SkillCast{OWN, 40, ObjectId{OWN}});
  EXPECT_EQ(world.stops, std::vector<std::string>{"eHellFire2_1.wav"});
  EXPECT_EQ(world.effects.casts.running().at(0).variant, 5);
  EXPECT_EQ(std::ranges::count(names(world), "eHellFire2_1.wav"), 0);
}

// The volume follows the owner at 8 tiles, not the struck monster at 5. An owner out of view makes
// no sound, yet its strike is still recorded.
TEST(PetAttacks, StrikeAndItsSoundAtTheOwner) {
  EventWorld world;
  world.apply(E::PetAttack{PLAYER, MONSTER, 0});
  world.apply(E::PetAttack{99, MONSTER, 1});
  EXPECT_EQ(world.sounds, (std::vector<sound::QueuedSound>{{"DSpirit_Rush.wav", PLAYER_VOLUME}}));
  EXPECT_TRUE(world.effects.merle_strikes.is_striking(99));
}

}  // namespace
}  // namespace ovrid_gui::app::testing
