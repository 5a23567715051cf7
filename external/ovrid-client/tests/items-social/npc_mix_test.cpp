// Mixing end to end: the chaos machine, the pet trainer and the harmony windows, what each box
// accepts, and how the server's mix results settle the replies and the boxes.

#include <gtest/gtest.h>

#include <string>

#include "items_world.hpp"
#include "ovrid_client/client/command.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using client::MoveItemError;
using client::NpcError;
using Made = client::MixAnswer::Made;
using BoxResent = client::MixAnswer::BoxResent;

constexpr ObjectId MIXER = 0x0301;
const ItemSpec JEWEL{.group = 14, .index = 13};
// Serves three purposes: an item the chaos machine takes, one the trainer refuses, and the result
// of the restoring mix.
const ItemSpec SWORD{.group = 0, .index = 5, .level = 7};
const ItemSpec WINGS{.group = 12, .index = 1};
const ItemSpec CREST{.group = 12, .index = 15};  // a trainer material
const ItemSpec PET{.group = 13, .index = 4};

// Puts one NPC within reach of a talk; the tests differ in what the character carries and in which
// window the scripted server answers with.
ItemsSetup mixer_setup(std::vector<SlotItem> inventory) {
  return {.monsters = {{MIXER, NPC_CLASS, 131, 129}}, .inventory = std::move(inventory)};
}

// Four mixes meet four different answers. Code 1 with an item is a made item, code 100 is a
// refusal here, code 1 without an item is a refusal too, and a resent list for box 3 is reported
// as the box itself.
TEST(ChaosMix, SettlesByResultCodeAndItem) {
  ItemsWorld world{mixer_setup({{20, SWORD}, {21, JEWEL}}),
                   {expect(npc_talk(MIXER)), send(npc_answer(3)),
                    expect(item_move(0, 20, SWORD.bytes(), 3, 0)), send(item_move_result(3, 0)),
                    expect(mix(1)), send(mix_result(1, WINGS)),
                    expect(mix(1)), send(mix_result(100, WINGS)),
                    expect(mix(1)), send(mix_result(1, std::nullopt)),
                    expect(mix(2)), send(npc_item_list(3, std::vector<SlotItem>{{1, JEWEL}})),
                    expect(close_chaos_machine())}};
  auto& client = world.client();
  // Answered by the client alone: the script's first step is the talk, so a mix request sent now
  // would break it.
  EXPECT_EQ(client.call(client->chaos_mix(1)), std::unexpected(NpcError{NpcError::NoShopOpen}));
  ASSERT_TRUE(client.call(client->open_chaos_machine(MIXER)).has_value());
  // An open, empty box is an empty list, while a closed one has no value, as checked after
  // closing. The two must stay distinct.
  EXPECT_EQ(client->build_snapshot()->chaos_box, client::ItemList{});

  ASSERT_TRUE(client.call(client->put_into_chaos_machine(20, 0)).has_value()) << "the chaos machine takes anything";
  EXPECT_EQ(client->build_snapshot()->chaos_box, (client::ItemList{SWORD.record(0)}));

  // The result replaces what was in the box: the sword in slot 0 is gone and the wings lie in slot
  // 0.
  EXPECT_EQ(client.call(client->chaos_mix(1)), client::MixAnswer{Made{WINGS.record(0)}});
  EXPECT_EQ(client->build_snapshot()->chaos_box, (client::ItemList{WINGS.record(0)}));
  EXPECT_EQ(client.call(client->chaos_mix(1)), std::unexpected(NpcError{NpcError::Refused}))
      << "100 answers the trainer only";
  EXPECT_EQ(client.call(client->chaos_mix(1)), std::unexpected(NpcError{NpcError::Refused})) << "no result item";
  // Neither failed mix empties the box; the wings of the first mix are still there.
  EXPECT_EQ(client->build_snapshot()->chaos_box, (client::ItemList{WINGS.record(0)}));

  // A box of one resent after a failure is no made item.
  EXPECT_EQ(client.call(client->chaos_mix(2)), client::MixAnswer{BoxResent{{JEWEL.record(1)}}});
  // The resent list is taken as the whole content, slots included: the wings leave slot 0 and the
  // jewel appears in slot 1.
  EXPECT_EQ(client->build_snapshot()->chaos_box, (client::ItemList{JEWEL.record(1)}));
  EXPECT_TRUE(client.call(client->close_chaos_machine()).has_value());
  EXPECT_FALSE(client->build_snapshot()->chaos_box.has_value());
  EXPECT_TRUE(world.finished());
}

// The trainer reads the result codes the other way round from the chaos machine: code 1 with an
// item is a refusal and code 100 is the revived pet. Its box is place 5 in the item moves, where
// the chaos machine's is place 3.
TEST(Trainer, TakesMaterialsOnlyAndRevivesWithCode100) {
  ItemsWorld world{mixer_setup({{20, SWORD}, {21, CREST}}),
                   {expect(npc_talk(MIXER)), send(npc_answer(7)),
                    expect(item_move(0, 21, CREST.bytes(), 5, 2)), send(item_move_result(5, 2)),
                    expect(mix(0)), send(mix_result(1, PET)),
                    expect(mix(0)), send(mix_result(100, PET)),
                    expect(close_npc())}};
  auto& client = world.client();
  ASSERT_TRUE(client.call(client->open_trainer(MIXER)).has_value());
  EXPECT_EQ(client->build_snapshot()->trainer_box, client::ItemList{});

  // Refused before anything is sent: the next step in the script is the move of the crest from
  // slot 21.
  EXPECT_EQ(client.call(client->put_into_trainer(20, 0)), std::unexpected(MoveItemError{MoveItemError::Refused}));
  ASSERT_TRUE(client.call(client->put_into_trainer(21, 2)).has_value());
  EXPECT_EQ(client->build_snapshot()->trainer_box, (client::ItemList{CREST.record(2)}));

  // The server does send an item with this answer, but the code decides, so the pet is not
  // reported as made.
  EXPECT_EQ(client.call(client->revive_pet(0)), std::unexpected(NpcError{NpcError::Refused}));
  EXPECT_EQ(client.call(client->revive_pet(0)), client::MixAnswer{Made{PET.record(0)}});
  // The crest lay in slot 2, but the pet is in slot 0: the trainer's result does not take over the
  // slot of the material.
  EXPECT_EQ(client->build_snapshot()->trainer_box, (client::ItemList{PET.record(0)}));
  // Closing the trainer sends the general NPC closing message, not the chaos machine's own.
  EXPECT_TRUE(client.call(client->close_trainer()).has_value());
  EXPECT_FALSE(client->build_snapshot()->trainer_box.has_value());
  EXPECT_TRUE(world.finished());
}

// One item offered to one window. The same table builds the server's script and drives the client,
// so both loops must walk it alike.
struct HarmonyCase {
  std::string name;
  // The number the server gives in its answer to the talk; it picks the acceptance rule and the
  // place named in the item move.
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;  // in the inventory
  ItemSpec item;
  // False means the client refuses by itself and no move reaches the server.
  bool accepted = false;
};

// One mixing NPC talked to once per window kind; items are offered in table order.
TEST(HarmonyWindows, AcceptByWindowKindAndGiveTheRestoredItemItsSlot) {
  // Rows of one kind must stay together, since a change of kind means a new talk. Neighbouring
  // rows mostly differ in one property: level 3 fails where level 4 passes, and level 4 fails
  // again once it has an option. A harmony byte of 0x05 counts as no option, 0x23 as one.
  const HarmonyCase cases[] = {
      {"refinery: the refining jewel", 0, 12, {.group = 14, .index = 41}, true},
      {"refinery: another jewel", 0, 13, {.group = 14, .index = 13}, false},
      {"strengthening: level 3", 1, 14, {.group = 0, .index = 2, .level = 3}, false},
      {"strengthening: level 4", 1, 15, {.group = 0, .index = 2, .level = 4}, true},
      {"strengthening: level 4 with an option", 1, 16, {.group = 0, .index = 2, .level = 4, .harmony = 0x23}, false},
      {"strengthening: wings", 1, 17, {.group = 12, .index = 1, .level = 9}, false},
      {"restoring: no option", 2, 18, {.group = 5, .index = 1, .harmony = 0x05}, false},
      {"restoring: wings with an option byte", 2, 19, {.group = 12, .index = 1, .harmony = 0x23}, false},
      {"restoring: an option", 2, 20, {.group = 5, .index = 1, .harmony = 0x23}, true},
  };
  // Not 0, so that a result put into the first slot by default would be noticed at the end.
  constexpr std::uint8_t BOX_SLOT = 7;
  std::vector<SlotItem> inventory;
  for (const HarmonyCase& c : cases) inventory.push_back({c.slot, c.item});

  std::vector<Step> steps;
  // Matches no row's kind, so the first row already opens a window.
  std::uint8_t kind = 0xFF;
  for (const HarmonyCase& c : cases) {
    if (c.kind != kind) {
      kind = c.kind;
      steps.push_back(expect(npc_talk(MIXER)));
      steps.push_back(send(npc_event_answer(kind)));
    }
    // A refused item gets no step; a move sent for it anyway would meet a step meant for something
    // else.
    if (!c.accepted) continue;
    // The place follows from the kind: 6 for the refinery, 7 for strengthening, 8 for restoring.
    const auto place = static_cast<std::uint8_t>(6 + c.kind);
    steps.push_back(expect(item_move(0, c.slot, c.item.bytes(), place, BOX_SLOT)));
    steps.push_back(send(item_move_result(place, BOX_SLOT)));
  }
  // The restoring window now holds one item: the result takes its slot.
  steps.push_back(expect(mix(2)));
  steps.push_back(send(mix_result(1, SWORD)));
  ItemsWorld world{mixer_setup(inventory), std::move(steps)};
  auto& client = world.client();

  // Starts over so that this loop talks to the NPC at the same rows as the loop that wrote the
  // script.
  kind = 0xFF;
  for (const HarmonyCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind != kind) {
      kind = c.kind;
      const auto answer = client.call(client->talk_to_mixing_npc(MIXER));
      // Must stop the test on failure, because the next lines read through the answer.
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(answer->kind, kind);
      EXPECT_EQ(answer->data, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    }
    const auto moved = client.call(client->put_in_chaos_machine(c.slot, BOX_SLOT, client::BoxMove::In));
    if (c.accepted) {
      // The streamed text is evaluated only when the check fails, so error() is not read on a
      // successful move.
      EXPECT_TRUE(moved.has_value()) << moved.error().to_string();
    } else {
      EXPECT_EQ(moved, std::unexpected(MoveItemError{MoveItemError::Refused}));
    }
  }
  // The sword comes back in slot 7, where the restored item lay. The chaos machine and trainer
  // tests above get their results in slot 0.
  EXPECT_EQ(client.call(client->chaos_mix(2)), client::MixAnswer{Made{SWORD.record(BOX_SLOT)}});
  EXPECT_TRUE(world.finished());
}

}  // namespace
}  // namespace ovrid_client::test
