// Reply cases of the NPC talks, their windows, mixing and the shop.

#include "reply_table.hpp"

namespace ovrid_client::test::reply_table {
namespace {

using namespace script::reply;
using proto::FrameKind;

// Builds the reply cases for talking to an NPC and for working in the windows such a talk opens.
// The talks share one request through npc_talk and differ in the call and in how it reads the
// answer. Mixing, pet revival, buying and selling first replay an opening exchange, so their own
// request goes out with the right window open; repair needs none. npc_window_cases puts the talks
// first and the other cases after them.
const Item WARE{.slot = 5, .group = 14, .index = 3, .level = 0, .durability = 1};
const Item SWORD{.slot = 20, .group = 0, .index = 1, .level = 2, .durability = 30};
// Comes along with refusing result codes too, which shows that the code decides the outcome and
// not the presence of an item.
const Item MIXED{.slot = 0, .group = 12, .index = 15, .level = 0, .durability = 1};

// chaos_mix and revive_pet both send kind 1, so their requests are identical. Only the window
// opened beforehand tells the two apart.
Request mix_request(std::uint8_t kind) { return exact("mix", FrameKind::C1, {0x86, kind}); }

// Every NPC talk sends the same request; the answer decides which window it opens.
ReplyCase npc_talk(std::string command, Call call, std::vector<Answer> answers) {
  return {.command = std::move(command),
          .setup = {npc_nearby()},
          .call = std::move(call),
          .requests = {npc_talk_request()},
          .answers = std::move(answers),
          .silent = "error: no answer"};
}

// The same answer means different things to different calls. Window kind 3 is a plain result for
// TalkToNpc, success for OpenChaosMachine, and no answer at all for OpenTrainer, which waits for
// kind 7. A wrong window kind thus ends with the same text as silence.
std::vector<ReplyCase> npc_talks() {
  return {
      // A talk whose answer opens nothing on our side: any window kind, a talk text, the guild master.
      npc_talk("TalkToNpc", [](client::Client& c) { return outcome_of(c.talk_to_npc(NPC_ID)); },
               {{"WindowKind", {npc_answer(2)}, "ok: window kind 2"},
                {"ChaosKindWithNoMachineAsked", {npc_answer(3)}, "ok: window kind 3"},
                {"TalkText", {npc_talk_text(291)}, "ok: talk text 291"},
                {"GuildMasterQuestion", {guild_master_question()}, "ok: guild master question"}}),
      npc_talk("OpenShop", [](client::Client& c) { return outcome_of(c.open_shop(NPC_ID)); },
               {{"ItemList", {npc_item_list(0x00, {WARE})}, "ok: " + items_text({WARE})}}),
      npc_talk("OpenWarehouse", [](client::Client& c) { return outcome_of(c.open_warehouse(NPC_ID)); },
               {{"ItemList", {npc_item_list(0x02, {SWORD, WARE})}, "ok: " + items_text({SWORD, WARE})}}),
      npc_talk("OpenChaosMachine", [](client::Client& c) { return outcome_of(c.open_chaos_machine(NPC_ID)); },
               {{"WindowKind3", {npc_answer(3)}, "ok"}, {"OtherWindowKind", {npc_answer(2)}, "error: no answer"}}),
      npc_talk("OpenTrainer", [](client::Client& c) { return outcome_of(c.open_trainer(NPC_ID)); },
               {{"WindowKind7", {npc_answer(7)}, "ok"}, {"OtherWindowKind", {npc_answer(3)}, "error: no answer"}}),
      npc_talk("TalkToMixingNpc", [](client::Client& c) { return outcome_of(c.talk_to_mixing_npc(NPC_ID)); },
               {{"EventAnswer", {npc_event_answer(1, {1, 2, 3, 4, 5, 6})}, "ok: mixing kind 1: 01 02 03 04 05 06"}}),
  };
}

ReplyCase chaos_mix() {
  // Result code 1 is success here and 100 is refused, even though it brings an item; revive_pet
  // has it the other way round. A resent box list also completes the call, with the listed items
  // as its result.
  return {.command = "ChaosMix",
          .setup = {npc_nearby()},
          .before = {open_chaos_machine_first()},
          .call = [](client::Client& c) { return outcome_of(c.chaos_mix(1)); },
          .requests = {mix_request(1)},
          .answers = {{"BoxList", {mix_box_item_list({SWORD})}, "ok: box resent " + items_text({SWORD})},
                      {"Mixed", {mix_result(1, MIXED)}, "ok: made " + item_text(MIXED)},
                      {"Failed", {mix_result(0, std::nullopt)}, "error: refused"},
                      {"PetRevivalCode", {mix_result(100, MIXED)}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase revive_pet() {
  // Code 100 is the success code for this call, and 1, which chaos_mix takes as success, is
  // refused. The box list must be the trainer's own kind of list.
  return {.command = "RevivePet",
          .setup = {npc_nearby()},
          .before = {open_trainer_first()},
          .call = [](client::Client& c) { return outcome_of(c.revive_pet(1)); },
          .requests = {mix_request(1)},
          .answers = {{"BoxList", {trainer_box_item_list({SWORD})}, "ok: box resent " + items_text({SWORD})},
                      {"Revived", {mix_result(100, MIXED)}, "ok: made " + item_text(MIXED)},
                      {"Failed", {mix_result(1, MIXED)}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase buy() {
  // The bought item has the ware's group, index and durability but its own bag slot, 24. The
  // request names shop slot 5, while the expected text shows the item as the reply places it.
  const Item bought{.slot = 24, .group = WARE.group, .index = WARE.index, .durability = WARE.durability};
  return {.command = "Buy",
          .setup = {npc_nearby()},
          .before = {open_shop_first({WARE})},
          .call = [](client::Client& c) { return outcome_of(c.buy(WARE.slot)); },
          .requests = {exact("buy", FrameKind::C3, {0x00, 0x32, WARE.slot})},
          .answers = {{"Bought", {buy_result(bought)}, "ok: " + item_text(bought)},
                      {"Refused", {buy_result(std::nullopt)}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase sell() {
  // Needs both the sword in the inventory and an open shop. The number in the reply, 51000, is
  // passed on as the result; a reply without one means refusal.
  return {.command = "Sell",
          .setup = {npc_nearby(), inventory_list({SWORD})},
          .before = {open_shop_first({WARE})},
          .call = [](client::Client& c) { return outcome_of(c.sell(SWORD.slot)); },
          .requests = {exact("sell", FrameKind::C3, {0x00, 0x33, SWORD.slot})},
          .answers = {{"Sold", {sell_result(51'000)}, "ok: 51000"},
                      {"Refused", {sell_result(std::nullopt)}, "error: refused"}},
          .silent = "error: no answer"};
}

// Self-repair needs no shop; without a slot everything is repaired (slot FF).
ReplyCase repair() {
  // The final request byte, 01, comes from the true argument, which asks for self-repair. That is
  // why neither an NPC nor an opening exchange is set up.
  return {.command = "Repair",
          .call = [](client::Client& c) { return outcome_of(c.repair(std::nullopt, true)); },
          .requests = {exact("repair", FrameKind::C3, {0x00, 0x34, 0xFF, 0x01})},
          .answers = {{"Repaired", {repair_result(49'000)}, "ok: 49000"}},
          .silent = "error: no answer"};
}

}  // namespace

std::vector<ReplyCase> npc_window_cases() {
  std::vector<ReplyCase> cases = npc_talks();
  // The braces hold const elements, so push_back copies each case.
  for (auto&& one : {chaos_mix(), revive_pet(), buy(), sell(), repair()}) cases.push_back(one);
  return cases;
}

}  // namespace ovrid_client::test::reply_table
