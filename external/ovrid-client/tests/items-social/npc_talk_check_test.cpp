// The NPC talk check, driven on a session without a server: a refusal is answered at once; a
// talk that passes arms its slot and then meets the rig's unconnected socket.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "ovrid_client/client/session.hpp"
#include "session_rig.hpp"

namespace ovrid_client::test {
namespace {

using client::ClientCommand;
using client::NpcErrorKind;
using client::SessionState;

// The three ids are distinct, and a fourth, 0x0999, is never put into the world. That separates an
// id that belongs to something else, NotAnNpc, from one that belongs to nobody, NoSuchNpc.
constexpr ObjectId NPC = 0x0201;
constexpr ObjectId MONSTER = 0x0202;
constexpr ObjectId PLAYER = 0x0203;

// Writes over any entry with the same id. Class and name are the same for NPCs and monsters, so
// is_npc is the one field that tells them apart here.
void put_npc(world::World& world, ObjectId id, std::uint8_t map, std::uint8_t x, std::uint8_t y, bool is_npc = true) {
  world.monsters[id] = world::Monster{.name = "keeper", .id = id, .monster_class = 240, .is_npc = is_npc,
                                      .map = map, .x = x, .y = y};
}

// Marks a slot as waiting with an empty reply and default timings; the check asks only whether a
// request is on its way.
template <class Slot>
void arm(Slot& slot) {
  slot.arm({}, {}, client::Timings{});
}

// The setup changes a world in which we are alive at 130,130 on map 0, so a case states just what
// differs.
struct Case {
  std::string name;
  std::function<void(SessionState::InWorld&)> setup;
  ObjectId npc = NPC;
  std::optional<NpcErrorKind> refusal;  // none: the talk goes out
};

// The cases with several faults pin down the order: death comes before a pending request, and a
// pending request before distance. Moving a rule changes which error a caller sees.
TEST(NpcTalkCheck, RefusesByItsRulesInOrder) {
  using World = SessionState::InWorld;
  // Captures by value, because the returned function runs long after this call has ended.
  const auto at = [](std::uint8_t map, std::uint8_t x, std::uint8_t y) {
    return [=](World& w) { put_npc(*w.world, NPC, map, x, y); };
  };
  // Takes a pointer to the pending slot's member. The NPC is one tile away, so the armed slot is
  // the only possible ground for a refusal.
  const auto busy = [](auto slot) {
    return [=](World& w) {
      put_npc(*w.world, NPC, 0, 131, 131);
      arm(w.pending.*slot);
    };
  };
  using P = client::PendingReplies;
  // Distance is the larger of the two axis differences. From 130,130 the tile 133,127 is 3 and 3
  // away and passes, though a straight line would measure over 4; 126,134 is 4 and 4 away and
  // fails. Another map is too far even on the same tile.
  const Case cases[] = {
      {"three tiles diagonally", at(0, 133, 127), NPC, std::nullopt},
      {"three tiles along x", at(0, 127, 130), NPC, std::nullopt},
      {"four tiles along x", at(0, 134, 130), NPC, NpcErrorKind::TooFar},
      {"four tiles diagonally", at(0, 126, 134), NPC, NpcErrorKind::TooFar},
      {"our tile on another map", at(1, 130, 130), NPC, NpcErrorKind::TooFar},
      {"nobody with that id", at(0, 130, 131), 0x0999, NpcErrorKind::NoSuchNpc},
      {"a monster", [](World& w) { put_npc(*w.world, MONSTER, 0, 131, 130, false); }, MONSTER,
       NpcErrorKind::NotAnNpc},
      {"a player", [](World& w) { w.world->players[PLAYER] = world::Player{.name = "Other", .id = PLAYER, .x = 131,
                                                                          .y = 130}; },
       PLAYER, NpcErrorKind::NotAnNpc},
      {"dead, even with the NPC far and a request on its way",
       [](World& w) {
         // Breaks three rules at once: 70 tiles away on each axis, dead, and with a shop request
         // pending.
         put_npc(*w.world, NPC, 0, 200, 200);
         w.world->own.alive = false;
         arm(w.pending.pending_shop);
       },
       NPC, NpcErrorKind::Dead},
      {"shop opening", busy(&P::pending_shop), NPC, NpcErrorKind::RequestPending},
      {"plain talk", busy(&P::pending_npc_talk), NPC, NpcErrorKind::RequestPending},
      {"warehouse opening", busy(&P::pending_warehouse), NPC, NpcErrorKind::RequestPending},
      {"buying", busy(&P::pending_buy), NPC, NpcErrorKind::RequestPending},
      {"chaos machine opening", busy(&P::pending_chaos_machine), NPC, NpcErrorKind::RequestPending},
      {"trainer opening", busy(&P::pending_trainer), NPC, NpcErrorKind::RequestPending},
      {"mixing NPC talk", busy(&P::pending_mixing_npc), NPC, NpcErrorKind::RequestPending},
      {"a sale is no NPC window", busy(&P::pending_sell), NPC, std::nullopt},
      {"far and busy: busy first", [](World& w) {
         // The same distance as in the case above, but alive, so the pending purchase is what gets
         // named.
         put_npc(*w.world, NPC, 0, 200, 200);
         arm(w.pending.pending_buy);
       },
       NPC, NpcErrorKind::RequestPending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, since armed slots and a failed write must not carry over into the
    // next.
    SessionRig rig;
    rig.enter_state(7);
    // State 7 has to be the in-world state, or this dereferences null. The reference is used again
    // after the command, so it also relies on the session keeping this state object.
    auto& in_world = *rig.session().state().get_if<SessionState::InWorld>();
    in_world.world->own = world::OwnState{.alive = true, .map = 0, .x = 130, .y = 130};
    // Must follow the line that sets our own state, or the dead case would be brought back to
    // life.
    c.setup(in_world);

    auto [reply, answer] = sync::make_oneshot<client::ReplyTo<client::NpcTalkAnswer, client::NpcError>>();
    ClientCommand::TalkToNpc command;
    command.npc = c.npc;
    command.reply = std::move(reply);
    const auto step = rig.run(rig.session().handle_command(std::move(command)));
    // Does not wait: a refusal has to be there already when the command returns.
    const auto answered = answer.try_receive();
    if (c.refusal) {
      EXPECT_FALSE(step) << "nothing is written on a refusal";
      // Two layers: the outer value says that a reply arrived, the inner one whether that reply is
      // a success.
      ASSERT_TRUE(answered.has_value());
      ASSERT_FALSE(answered->has_value());
      EXPECT_EQ(answered->error(), *c.refusal) << answered->error().to_string();
    } else {
      EXPECT_TRUE(step) << "the talk request meets the unconnected socket";
      EXPECT_EQ(answered.error(), sync::TryReceiveError::Empty) << "the reply waits in its slot";
      // The slot is armed before the write and stays armed when the write fails.
      EXPECT_TRUE(in_world.pending.pending_npc_talk.armed());
    }
  }
}

}  // namespace
}  // namespace ovrid_client::test
