// Which requests a swing sends, by the kind of attack, the skill's area and the facing.

#include <gtest/gtest.h>

#include "attack_requests.hpp"
#include "attack_session.hpp"
#include "manual_clock.hpp"

namespace ovrid_client::test::attack {
namespace {

using client::AttackSpec;

// Around the Elf at (130, 130), facing north (direction 1).
constexpr ObjectId EAST = 0x0101;        // (131, 130), direction 3, heading 64
// Squared distance 4, farther than EAST at 1 and SOUTH_EAST at 2; the order of the extra targets
// in the cases below shows this.
constexpr ObjectId NORTH = 0x0102;       // (130, 128), straight ahead
constexpr ObjectId SOUTH_EAST = 0x0103;  // (131, 131), direction 4, beside the east
// The one player in the scene: a skill on it goes out as a skill request, where the same skill on
// a monster goes out as an area request.
constexpr ObjectId FRIEND = 0x0201;      // a player at (130, 132), direction 5
// Skill 40 and the 3A cast both name this id as their target, and the server's reports name it as
// the caster.
constexpr ObjectId OWN = 0x1234;

// One scene for all the cases, with a monster ahead, one to the side and one diagonally between,
// so that a wrong facing or area changes which ids are sent.
Scene crowd() {
  Scene scene;
  scene.skills = {1, 5, 8, 9, 10, 40, 55};
  scene.monsters = {{.id = EAST, .x = 131, .y = 130}, {.id = NORTH, .x = 130, .y = 128},
                    {.id = SOUTH_EAST, .x = 131, .y = 131}};
  scene.players = {{.id = FRIEND, .name = "Friend", .x = 130, .y = 132}};
  return scene;
}

// Each case lists its requests in the order they must arrive, then the server's answer, the damage
// of the reply and the final facing. The damage is 0 where the answer is a report of the skill
// itself. Headings follow the facing in steps of 32 from north: direction 1 gives 0, direction 3
// gives 64 and direction 7 gives 192.
std::vector<SwingCase> cases() {
  const Scene scene = crowd();
  // Skill 55 has already named EAST in its skill request, so its multi-hit leaves EAST out. NORTH
  // is missing because we have turned east by then.
  const std::vector<ObjectId> in_front_of_east{SOUTH_EAST};
  // Skill 8 names EAST in its area request too, but its multi-hit repeats it, ahead of the others.
  const std::vector<ObjectId> east_first{EAST, SOUTH_EAST};
  // Ordered by squared distance, 1, 2 and 4, and not by id, which would put NORTH before
  // SOUTH_EAST. FRIEND is as near as NORTH but is a player and is not named.
  const std::vector<ObjectId> around{EAST, SOUTH_EAST, NORTH};
  // Measured from the tile (133, 130), not from us: EAST is two tiles away, squared distance 4,
  // while SOUTH_EAST at (2, 1) gives 5 and is left out.
  const std::vector<ObjectId> at_east_tile{EAST};
  return {
      {"plain attack straight ahead: no face request", scene, AttackSpec::Plain{NORTH}, false,
       {attack(NORTH, 1)}, damage(NORTH, 35), 35, 1},
      {"plain attack to the side: the turn first", scene, AttackSpec::Plain{EAST}, false,
       {face(3), attack(EAST, 3)}, damage(EAST, 7), 7, 3},
      {"skill on a player: the skill request alone", scene, AttackSpec::OnTarget{FRIEND, 1}, false,
       {face(5), skill_on_target(1, FRIEND)}, damage(FRIEND, 12), 12, 5},
      {"skill hitting around its target: skill request, then the others in front", scene,
       AttackSpec::OnTarget{EAST, 55}, false,
       {face(3), skill_on_target(55, EAST), multi_hit(55, 130, 130, in_front_of_east)}, damage(EAST, 80), 80, 3},
      {"single-target skill on a monster: area request, no multi-hit", scene, AttackSpec::OnTarget{EAST, 1}, false,
       {face(3), area_skill(1, 130, 130, 64, EAST)}, damage(EAST, 9), 9, 3},
      {"aimed area skill: the target leads the extra targets", scene, AttackSpec::OnTarget{EAST, 8}, false,
       {face(3), area_skill(8, 130, 130, 64, EAST), multi_hit(8, 130, 130, east_first)}, damage(EAST, 20), 20, 3},
      {"caster-area skill not aimed: facing kept, heading of the facing", scene,
       AttackSpec::CasterArea{false, 0, 9}, false,
       {area_skill(9, 130, 130, 0, std::nullopt), multi_hit(9, 130, 130, around)},
       area_skill_used(9, OWN, 130, 130, 0), 0, 1},
      {"caster-area skill aimed at a monster", scene, AttackSpec::CasterArea{true, EAST, 10}, false,
       {face(3), area_skill(10, 130, 130, 64, EAST), multi_hit(10, 130, 130, around)}, damage(EAST, 120), 120, 3},
      {"tile skill: sent at the tile, hitting what stands near it", scene, AttackSpec::AtTile{5, 133, 130}, false,
       {face(3), area_skill(5, 133, 130, 64, std::nullopt), multi_hit(5, 133, 130, at_east_tile)},
       area_skill_used(5, OWN, 133, 130, 64), 0, 3},
      {"tile skill where nobody stands: no multi-hit", scene, AttackSpec::AtTile{5, 127, 130}, false,
       {face(7), area_skill(5, 127, 130, 192, std::nullopt)}, area_skill_used(5, OWN, 127, 130, 192), 0, 7},
      {"skill 40: the 3A cast on ourselves first", scene, AttackSpec::CasterArea{false, 0, 40}, false,
       {skill_on_target(0x3A, OWN), skill_on_target(40, OWN)}, skill_used(40, OWN, OWN), 0, 1},
      {"skill 40 at a tile: the same pair", scene, AttackSpec::AtTile{40, 130, 127}, false,
       {skill_on_target(0x3A, OWN), skill_on_target(40, OWN)}, skill_used(40, OWN, OWN), 0, 1},
      // The 3A request here is the self cast's; a second one would meet the skill-40 expectation.
      {"skill 40 after the self cast: only its own request", scene, AttackSpec::CasterArea{false, 0, 40}, true,
       {skill_on_target(0x3A, OWN), skill_on_target(40, OWN)}, skill_used(40, OWN, OWN), 0, 1},
  };
}

// The requests are matched in sequence, so a turn sent after its attack fails just as a missing
// one does.
TEST(AttackRequests, EachKindOfSwingSendsItsRequestsInOrder) {
  for (const SwingCase& swing : cases()) run_swing_case(swing);
}

TEST(AttackRequests, APlainAttackIsAnnouncedAsOurOwnAttack) {
  const Scene scene = crowd();
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(attack(NORTH, 1)));
  steps.push_back(script::send(damage(NORTH, 3)));
  server.script(steps);
  // The clock stands still, so the swing cannot run out of time while the server answers.
  TestClient client{combat_config(server.port(), scene), combat_timings(), std::make_shared<ManualClock>()};
  // The monster must be in view before the attack, or the command would be refused with
  // TargetNotInView.
  ASSERT_TRUE(wait_scene(client, scene));

  EXPECT_EQ(reply_text(client.call(client->attack_object(NORTH))), "ok 3");
  // Read after the call has returned, when the swing is over; exactly one event shows that the
  // swing was not announced twice.
  const auto attacks = client.events_of<client::ClientEvent::PlayerAttack>();
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].target, NORTH);
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test::attack
