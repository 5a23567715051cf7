// Every way a hunt ends by itself, each with its reason byte and detail, played against the
// session side: the snapshot it starts from and the answers it gets.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hunt/hunt_rig.hpp"

namespace ovrid_gui::test {
namespace {

using client::AttackError;
using client::WalkError;
using ovrid_client::proto::msg::ItemRecord;

constexpr ObjectId SPIDER = 0x0101;

// A monster beside the knight at (130, 130): the hunt attacks at once.
ClientState spider_beside() {
  ClientState state = standing_at(130, 130);
  state.monsters.push_back(monster(SPIDER, 131, 130));
  return state;
}
// A monster five tiles off: the hunt walks first.
ClientState spider_far() {
  // Five tiles is beyond the knight's reach of 2, so a swing is not possible yet.
  ClientState state = standing_at(130, 130);
  state.monsters.push_back(monster(SPIDER, 135, 130));
  return state;
}

ItemRecord item(std::uint8_t slot, std::uint8_t group, std::uint8_t index) {
  ItemRecord record;
  record.slot = slot;
  record.group = group;
  record.index = index;
  return record;
}

using Play = std::function<void(HuntRig&)>;

// The closure keeps its own copy of the state and publishes a copy of that, so later changes to
// the caller's state do not reach it.
Play publishes(ClientState state) {
  return [state = std::move(state)](HuntRig& rig) { rig.publish(state); };
}

// One row of the table: before runs ahead of the hunt's start, after runs once it is started, and
// the rest is what the report must hold. An empty detail is not compared, and attack_name counts
// only for reason 7.
struct EndCase {
  std::string name;
  std::uint32_t mode;
  bool auto_hunt;
  Play before;  // what the hunt finds at its start
  Play after;   // what the session side does once it runs
  std::uint8_t reason;
  std::optional<std::uint8_t> detail{};
  std::string attack_name{};
};

std::vector<EndCase> cases() {
  const std::uint32_t resumed = hunt::RESUMED_HUNT.bits();
  // For hunts that end on what they find at the start, with no command to answer.
  const Play nothing = [](HuntRig&) {};
  ClientState dead = spider_beside();
  dead.own_character->alive = 0;
  ClientState elsewhere = spider_beside();
  // The rig lays terrain for map 0 only, so map 7 has no grid.
  elsewhere.own_character->map = 7;
  ClientState archer_skill = spider_beside();
  archer_skill.own_character->learned_skills = {24};
  archer_skill.own_character->mp = 100;
  ClientState bare_bow = spider_beside();
  bare_bow.inventory[1] = item(1, 4, 0);
  return {
      {"the seventh experience gain of an auto-hunt, in the middle of a fight", resumed, true,
       publishes(spider_beside()),
       [](HuntRig& rig) {
         // The swing is left unanswered while the seven gains go out, so they are already waiting
         // when the reply lets the hunt go on.
         auto attack = rig.expect<ClientCommand::Attack>();
         rig.exp_gained(7);
         attack->reply.send(12);
       },
       0},
      {"the chosen monster is not in view and the hunt may not choose", CHOSEN_MONSTER | SPIDER, false,
       publishes(standing_at(130, 130)), [](HuntRig& rig) { rig.answer_halt(); }, 1},
      {"the chosen monster stands in a safe zone", CHOSEN_MONSTER | SPIDER, false,
       [](HuntRig& rig) {
         // The spider stands one tile off, within reach, so it is the safe tile under it that
         // keeps the hunt from attacking.
         rig.safe_tiles({{131, 130}});
         rig.publish(spider_beside());
       },
       [](HuntRig& rig) { rig.answer_halt(); }, 1},
      {"no monster for the whole search time, with the kills so far", CHOSEN_MONSTER | SPIDER, true,
       publishes(standing_at(130, 130)),
       [](HuntRig& rig) {
         // Two gains are sent before the halt is acknowledged and still count, which makes the
         // report's detail 2. The search itself ends with the rig's give_up of 30 ms.
         auto halt = rig.expect<ClientCommand::Halt>();
         rig.exp_gained(2);
         halt->reply.send(client::HaltAcknowledged{});
       },
       2, 2},
      {"nothing to go on with, standing in a safe zone", resumed, true,
       [](HuntRig& rig) {
         // Here the safe tile is the knight's own, at (130, 130), not the spider's.
         rig.safe_tiles({{130, 130}});
         rig.publish(spider_beside());
       },
       nothing, 3},
      {"the own character is dead", resumed, true, publishes(dead), nothing, 4},
      {"an attack answered that the character is dead", resumed, true, publishes(spider_beside()),
       [](HuntRig& rig) { rig.answer_attack(std::unexpected(AttackError::Dead)); }, 4},
      {"a walk answered that the character is dead", resumed, true, publishes(spider_far()),
       [](HuntRig& rig) { rig.answer_walk(std::unexpected(WalkError::Dead)); }, 4},
      {"no own character", resumed, true, publishes(ClientState::with_status(client::ClientStatus::InWorld{})),
       nothing, 5},
      {"a map change during the hunt", resumed, true, publishes(spider_beside()),
       [](HuntRig& rig) {
         auto attack = rig.expect<ClientCommand::Attack>();
         ClientState moved = spider_beside();
         // The map number stays 0 and only the change counter differs, so the hunt has to notice
         // the counter. It is published before the swing is answered, so the new snapshot is there
         // when the hunt resumes.
         moved.own_character->map_changes = 1;
         rig.publish(moved);
         attack->reply.send(12);
       },
       5},
      {"no terrain for the own map", resumed, true, publishes(elsewhere), nothing, 5},
      {"an attack answered that the character is not in the world", resumed, true, publishes(spider_beside()),
       [](HuntRig& rig) { rig.answer_attack(std::unexpected(AttackError::NotInWorld)); }, 5},
      {"a walk answered as interrupted", resumed, true, publishes(spider_far()),
       [](HuntRig& rig) { rig.answer_walk(std::unexpected(WalkError::interrupted(WalkError::Interruption::Relocated))); },
       5},
      {"a walk superseded by a newer one", resumed, true, publishes(spider_far()),
       [](HuntRig& rig) { rig.answer_walk(std::unexpected(WalkError::Superseded)); }, 6},
      {"a walk refused while held in place", resumed, true, publishes(spider_far()),
       [](HuntRig& rig) { rig.answer_walk(std::unexpected(WalkError::HeldInPlace)); }, 6},
      {"an arrow skill without a bow", resumed, true,
       [archer_skill](HuntRig& rig) {
         // Skill 24 is both learned and selected, and no item is put in the inventory, so the
         // missing bow ends the hunt with detail 0; the next case has the bow but no arrows and
         // gives detail 1.
         rig.settings.first.publish(hunt::HuntSettings{true, 24});
         rig.publish(archer_skill);
       },
       nothing, 7, 0, "多重箭"},
      {"a bow without arrows", resumed, true, publishes(bare_bow), nothing, 7, 1, "射箭"},
      {"the halt cannot be queued", CHOSEN_MONSTER | SPIDER, false,
       [](HuntRig& rig) {
         rig.publish(spider_beside());
         // Closing the queue before the start makes the first command, the halt of a
         // chosen-monster hunt, fail to go in.
         rig.side.commands.close();
       },
       nothing, 8},
      {"an attack answered that the client stopped", resumed, true, publishes(spider_beside()),
       [](HuntRig& rig) { rig.answer_attack(std::unexpected(AttackError::ClientStopped)); }, 8},
      {"a walk answered that the client stopped", resumed, true, publishes(spider_far()),
       [](HuntRig& rig) { rig.answer_walk(std::unexpected(WalkError::ClientStopped)); }, 8},
  };
}

TEST(HuntEnds, EachWayOfEndingReportsItsReasonOnce) {
  for (const EndCase& c : cases()) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so no snapshot, closed queue or posted report carries over.
    HuntRig rig;
    c.before(rig);
    rig.start(c.mode, c.auto_hunt, 41);
    c.after(rig);
    const auto report = rig.ended();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->start_number, 41u);
    EXPECT_EQ(report->reason, c.reason);
    if (c.detail) {
      EXPECT_EQ(report->detail, *c.detail);
    }
    if (c.reason == 7) {
      EXPECT_EQ(report->attack_name, c.attack_name);
    }
    // Waiting for the task to finish comes first: after that the hunt can post nothing more, so an
    // empty queue proves there was one report.
    EXPECT_TRUE(rig.finished());
    EXPECT_FALSE(rig.queue.second.try_receive()) << "a second report";
  }
}

}  // namespace
}  // namespace ovrid_gui::test
