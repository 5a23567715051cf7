// Buffs, summons and merle orders: each checked, sent once, answered when written.

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "attack_requests.hpp"
#include "attack_session.hpp"
#include "manual_clock.hpp"
#include "reply_text.hpp"

namespace ovrid_client::test::attack {
namespace {

using namespace std::chrono_literals;
using client::AttackError;
using client::PetError;

// Our own id, the target of self buffs and summons.
constexpr ObjectId OWN = 0x1234;

// One command and the reply text it must get.
struct Command {
  std::string name;
  // Makes the call, waits for its result and gives it as text, so that commands with different
  // error types fit in one list.
  std::function<std::string(TestClient&)> run;
  std::string reply;
};

// The commands in order on one session; `requests` are all that they may send, in order. Nothing
// here waits for time, so the client's clock stands still: no login deadline runs out on a busy
// machine.
void run_commands(const Scene& scene, const std::vector<script::Request>& requests,
                  const std::vector<Command>& commands) {
  ScriptedServer server;
  auto steps = scene_steps(scene);
  // The expectations hold for the whole session and not for one command: a refused command adds
  // none, so a request it sent by mistake would meet the expectation of a later command.
  for (const auto& request : requests) steps.push_back(script::expect(request));
  steps.push_back(script::pause_until("answered"));
  steps.push_back(script::hold(20ms));
  server.script(steps);
  TestClient client{combat_config(server.port(), scene), combat_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_scene(client, scene));
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    // A wrong reply is reported without ending the loop, so the commands after it still run and
    // the script is still resumed.
    EXPECT_EQ(command.run(client), command.reply);
  }
  // The script waits at its pause until all the commands have replied, so finished() can hold only
  // after this.
  server.resume("answered");
  EXPECT_TRUE(server.finished());
}

// The lambda copies the skill and the target, because it runs in run_commands, long after these
// parameters are gone.
Command buff(std::string name, std::uint8_t skill, ObjectId target, std::string reply) {
  return {std::move(name), [=](TestClient& c) { return text(c.call(c->cast_buff(skill, target))); }, std::move(reply)};
}
Command summon(std::string name, std::uint8_t skill, std::string reply) {
  return {std::move(name), [=](TestClient& c) { return text(c.call(c->summon(skill))); }, std::move(reply)};
}
// An empty target means that the caller names none; what is then sent or refused depends on the
// order.
Command pet(std::string name, proto::msg::PetOrder order, std::optional<ObjectId> target, std::string reply) {
  return {std::move(name), [=](TestClient& c) { return text(c.call(c->pet_command(order, target))); },
          std::move(reply)};
}

// Built with refusal, in the form that text gives an error, so that a reply can be compared as a
// plain string.
const std::string NO_SUCH_SKILL = refusal<AttackError>(AttackError::NoSuchSkill);
const std::string NOT_ENOUGH_MP = refusal<AttackError>(AttackError::NotEnoughMp);
const std::string NOT_IN_VIEW = refusal<AttackError>(AttackError::TargetNotInView);
const std::string OUT_OF_REACH = refusal<AttackError>(AttackError::TargetOutOfReach);

// Sets only the class, the mana and the learned skills; a test adds the figures, gauges or items
// it needs.
Scene with(ClassByte class_byte, std::uint16_t mana, std::vector<std::uint8_t> skills) {
  Scene scene;
  scene.start.character.class_byte = class_byte;
  scene.start.figures.mp = mana;
  scene.skills = std::move(skills);
  return scene;
}

TEST(Buffs, ReachTwelveTilesByTheCircleAndOnlyPlayersAndSummons) {
  constexpr ObjectId TWELVE = 0x0301;          // (142, 130): 144
  constexpr ObjectId TWELVE_AND_ONE = 0x0302;  // (142, 131): 145
  constexpr ObjectId SUMMON = 0x0303;
  constexpr ObjectId MONSTER = 0x0304;
  // Skill 16 is learned here, so its refusal below comes from the class and not from a missing
  // skill.
  Scene scene = with(0x40, 500, {16, 26, 27, 28});
  scene.players = {{.id = TWELVE, .name = "Far", .x = 142, .y = 130},
                   {.id = TWELVE_AND_ONE, .name = "Farther", .x = 142, .y = 131}};
  scene.summons = {{.id = SUMMON, .x = 135, .y = 130, .owner = "Hero"}};
  scene.monsters = {{.id = MONSTER, .x = 131, .y = 130}};
  // Three requests for seven commands: the four refused ones send nothing. Twelve tiles in a line
  // give 12 * 12 = 144, which is within reach; one tile to the side makes it 145, which is not.
  // Our own id is in none of the scene's lists, yet the buff on it goes out.
  run_commands(scene,
               {skill_on_target(26, OWN), skill_on_target(27, TWELVE), skill_on_target(28, SUMMON)},
               {buff("our own id, with no target to look for", 26, OWN, OK),
                buff("a player 12 tiles away in a line", 27, TWELVE, OK),
                buff("a player at (12, 1)", 27, TWELVE_AND_ONE, OUT_OF_REACH),
                buff("a summon", 28, SUMMON, OK),
                buff("a monster that is no summon", 26, MONSTER, NOT_IN_VIEW),
                buff("an id not in view", 26, 0x0999, NOT_IN_VIEW),
                buff("a learned buff of another class", 16, OWN, NO_SUCH_SKILL)});
}

// Each session lacks just one thing: the first has the skill and the mana but the wrong class, the
// second the class and the mana but not the skill, the third is one mana short of 40.
TEST(Buffs, NeedTheirClassLearningAndMana) {
  run_commands(with(0x00, 500, {26}), {}, {buff("an Elf's buff by a wizard who learned it", 26, OWN, NO_SUCH_SKILL)});
  run_commands(with(0x40, 500, {27}), {}, {buff("a buff not learned", 26, OWN, NO_SUCH_SKILL)});
  run_commands(with(0x40, 39, {28}), {}, {buff("mana 39 for a buff of 40", 28, OWN, NOT_ENOUGH_MP)});
}

// Skill 30 calls class 26 for 40 mana, 31 class 32 for 70.
TEST(Summons, ASummonAlreadyOutNeedsNoMana) {
  // Mana 30 pays for neither skill, 40 or 70, so a summon that goes out here does so because one
  // is already out.
  Scene goblin_out = with(0x40, 30, {30, 31});
  // The gauge is for class 26, the one skill 30 calls. Skill 31 calls class 32, finds no gauge of
  // its own and must pay.
  goblin_out.summon_bars = {{26, 80}};
  run_commands(goblin_out, {skill_on_target(30, OWN)},
               {summon("the summon whose gauge is shown", 30, OK),
                summon("another summon, with a gauge shown for the first", 31, NOT_ENOUGH_MP),
                summon("a summon not learned", 32, NO_SUCH_SKILL)});

  // Without a gauge the percentage alone is enough: skill 31 goes out at mana 30 although it costs
  // 70.
  Scene percentage_only = with(0x40, 30, {31});
  percentage_only.percentage = 50;
  run_commands(percentage_only, {skill_on_target(31, OWN)}, {summon("no gauge but the percentage", 31, OK)});

  // The same class, mana and skill as above but without the percentage, so the cost counts again.
  run_commands(with(0x40, 30, {31}), {}, {summon("neither gauge nor percentage", 31, NOT_ENOUGH_MP)});
  // Learned and with mana to spare, so the class alone refuses it.
  run_commands(with(0x20, 500, {30}), {}, {summon("a knight has no summons", 30, NO_SUCH_SKILL)});
}

TEST(PetCommands, NeedTheMerleAndATargetForTheAttackOrder) {
  Scene merle = with(0x40, 500, {});
  merle.items = {{.slot = 1, .code = {13, 5}}};
  // The pet step asks about the merle as soon as it is worn.
  const script::Request pet_info = script::request("pet info request", proto::FrameKind::C1, 0xA9);
  // The pet info request comes first because wearing the merle causes it, not a command. The
  // attack order without a target sends nothing. The other order drops the id it was given and
  // writes ff ff, while the attack order, 03, ends in 01 01, the id 0x0101.
  run_commands(merle,
               {pet_info,
                script::exactly("pet order 1 with no target sent", proto::FrameKind::C1, from_hex("a7 00 01 ff ff")),
                script::exactly("pet attack order", proto::FrameKind::C1, from_hex("a7 00 03 01 01"))},
               {pet("the attack order without a target", proto::msg::PetOrder::AttackTarget, std::nullopt, refusal<PetError>(PetError::NoMerleTarget)),
                pet("another order sends no target", proto::msg::PetOrder::AttackAny, 0x0101, OK), pet("the attack order", proto::msg::PetOrder::AttackTarget, 0x0101, OK)});

  // The same item in slot 0 instead of 1: the pet info request still goes out, but orders are
  // refused, so the check looks at the slot as well as the item.
  Scene no_merle = with(0x40, 500, {});
  no_merle.items = {{.slot = 0, .code = {13, 5}}};
  run_commands(no_merle, {pet_info}, {pet("the merle in the right hand", proto::msg::PetOrder::AttackAny, std::nullopt, refusal<PetError>(PetError::NoMerle))});
}

}  // namespace
}  // namespace ovrid_client::test::attack
