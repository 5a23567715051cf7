// Reply cases of the item moves, pick-up, item use and stat points.

#include "reply_table.hpp"

namespace ovrid_client::test::reply_table {
namespace {

using namespace script::reply;
using proto::FrameKind;

// Builds the reply cases in which one item call sends one request and scripted server frames
// decide the text the call must return. A case names its set-up frames, earlier exchanges, the
// call, the expected request, the possible answers and the text for a silent server. The moves
// share move_request and item_move, while the other cases are written out, and item_cases joins
// them all. The items below feed set-up, request and expected text alike, so changing one shifts
// all three together, except where a row spells out a number.
const Item SWORD{.slot = 20, .group = 0, .index = 1, .level = 2, .durability = 30};
const Item JEWEL{.slot = 21, .group = 14, .index = 13, .level = 0, .durability = 1};  // a pet trainer's material
// Durability 3 leaves room for the DurabilityDropped answer of use_item, which reports 2.
const Item POTION{.slot = 22, .group = 14, .index = 3, .level = 0, .durability = 3};
// Lies in the warehouse, so slot 4 counts there. It is handed to open_warehouse_first and not to
// inventory_list.
const Item STORED{.slot = 4, .group = 5, .index = 2, .level = 1, .durability = 40};

// The move request: source place and slot, the item's wire bytes, target place and slot.
Request move_request(std::uint8_t from_kind, const Item& item, std::uint8_t to_kind, std::uint8_t to_slot) {
  // Places as the rows below use them: 0 inventory, 1 trade, 2 warehouse, 3 chaos machine, 5
  // trainer. Storing SWORD in warehouse slot 3 gives 00 24 00 14, the item's bytes, then 02 03.
  Bytes body{0x00, 0x24, from_kind, item.slot};
  const Bytes wire = item_bytes(item);
  body.insert(body.end(), wire.begin(), wire.end());
  body.push_back(to_kind);
  body.push_back(to_slot);
  return exact("item move", FrameKind::C3, std::move(body));
}

// A move that the server confirms for its target, and refuses by naming another place.
ReplyCase item_move(std::string command, std::vector<ServerFrame> setup, std::vector<Exchange> before, Call call,
                    Request request, std::uint8_t to_kind, std::uint8_t to_slot) {
  // OtherPlace keeps the target kind and names the next slot, so a move to slot 30 answered with
  // 31 must count as refused. The sum is an int and the cast brings it back to a byte; 255 would
  // wrap to 0, but the highest target used here is 30.
  return {.command = std::move(command),
          .setup = std::move(setup),
          .before = std::move(before),
          .call = std::move(call),
          .requests = {std::move(request)},
          .answers = {{"Confirmed", {item_move_result(to_kind, to_slot)}, "ok"},
                      {"OtherPlace", {item_move_result(to_kind, static_cast<std::uint8_t>(to_slot + 1))}, "error: refused"}},
          .silent = "error: no answer"};
}

// Each row states its target three times: in the call, in move_request and in the last two
// arguments. They must agree, or the request or the Confirmed answer no longer fits the call.
// Window moves need the NPC in view and an opening exchange first; the trade is opened by a set-up
// frame instead.
std::vector<ReplyCase> item_moves() {
  return {
      item_move("MoveInInventory", {inventory_list({SWORD})}, {},
                [](client::Client& c) { return outcome_of(c.move_in_inventory(SWORD.slot, 30)); },
                move_request(0, SWORD, 0, 30), 0, 30),
      item_move("StoreInWarehouse", {npc_nearby(), inventory_list({SWORD})}, {open_warehouse_first({})},
                [](client::Client& c) { return outcome_of(c.store_in_warehouse(SWORD.slot, 3)); },
                move_request(0, SWORD, 2, 3), 2, 3),
      item_move("MoveItem", {npc_nearby()}, {open_warehouse_first({STORED})},
                [](client::Client& c) { return outcome_of(c.move_item_to_inventory(STORED.slot, 25)); },
                move_request(2, STORED, 0, 25), 0, 25),
      item_move("PutInChaosMachine", {npc_nearby(), inventory_list({SWORD})}, {open_chaos_machine_first()},
                [](client::Client& c) { return outcome_of(c.put_into_chaos_machine(SWORD.slot, 0)); },
                move_request(0, SWORD, 3, 0), 3, 0),
      item_move("PutInTrainer", {npc_nearby(), inventory_list({JEWEL})}, {open_trainer_first()},
                [](client::Client& c) { return outcome_of(c.put_into_trainer(JEWEL.slot, 0)); },
                move_request(0, JEWEL, 5, 0), 5, 0),
      item_move("MoveTradeItem", {inventory_list({SWORD}), trade_opened("Partner", 40)}, {},
                [](client::Client& c) { return outcome_of(c.move_into_trade(SWORD.slot, 0)); },
                move_request(0, SWORD, 1, 0), 1, 0),
  };
}

ReplyCase pick_up() {
  // The item as it arrives in the bag: same group and index as the JEWEL on the ground, but in
  // slot 23, which the reply names. The expected text is therefore built from this item and not
  // from JEWEL.
  const Item picked{.slot = 23, .group = JEWEL.group, .index = JEWEL.index, .durability = 1};
  // The request spells the ground id out as 03 00, so a new GROUND_ID needs new bytes here.
  return {.command = "PickUp",
          .setup = {ground_items_in_view({{GROUND_ID, HOME_X, HOME_Y + 1, JEWEL}})},
          .call = [](client::Client& c) { return outcome_of(c.pick_up(GROUND_ID)); },
          .requests = {exact("pick up", FrameKind::C3, {0x00, 0x22, 0x03, 0x00})},
          .answers = {{"Item", {picked_item(picked)}, "ok: " + item_text(picked)},
                      {"Money", {picked_money(51'234)}, "ok: money 51234"},
                      {"Nothing", {picked_nothing()}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase use_item() {
  // The last request byte is the target slot, 0 when the item is used on nothing. The result is
  // the durability left: 0 once the item is removed, 2 after the drop. A removal that names slot
  // FF means refusal.
  return {.command = "UseItem",
          .setup = {inventory_list({POTION})},
          .call = [](client::Client& c) { return outcome_of(c.use_item(POTION.slot)); },
          .requests = {exact("use item", FrameKind::C3, {0x00, 0x26, POTION.slot, 0x00})},
          .answers = {{"UsedUp", {item_removed(POTION.slot)}, "ok: 0"},
                      {"DurabilityDropped", {durability_changed(POTION.slot, 2)}, "ok: 2"},
                      {"Refused", {item_removed(0xFF)}, "error: refused"}},
          .silent = "error: no answer"};
}

// The jewel goes onto the sword.
ReplyCase use_item_on() {
  return {.command = "UseItemOn",
          .setup = {inventory_list({SWORD, JEWEL})},
          .call = [](client::Client& c) { return outcome_of(c.use_item_on(JEWEL.slot, SWORD.slot)); },
          .requests = {exact("use item on", FrameKind::C3, {0x00, 0x26, JEWEL.slot, SWORD.slot})},
          .answers = {{"Used", {item_removed(JEWEL.slot)}, "ok: " + item_text(SWORD)},
                      {"TargetGoneFirst", {item_removed(SWORD.slot), item_removed(JEWEL.slot)}, "error: nothing in that slot"},
                      {"Refused", {item_removed(0xFF)}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase add_point() {
  // Agility travels as 01, and the answer has to name the same stat. A reply for stat 2 ends with
  // the same error as silence, whatever value it carries.
  return {.command = "AddPoint",
          .call = [](client::Client& c) { return outcome_of(c.add_point(proto::msg::Stat::Agility)); },
          .requests = {exact("add point", FrameKind::C1, {0xF3, 0x06, 0x01})},
          .answers = {{"Confirmed", {point_added(1, 61)}, "ok: 61"},
                      {"OtherStat", {point_added(2, 300)}, "error: the server did not confirm the point"}},
          .silent = "error: the server did not confirm the point"};
}

}  // namespace

std::vector<ReplyCase> item_cases() {
  std::vector<ReplyCase> cases = item_moves();
  // Elements of an initializer list are const, so each case is copied into the vector and cannot
  // be moved.
  for (auto&& one : {pick_up(), use_item(), use_item_on(), add_point()}) cases.push_back(one);
  return cases;
}

}  // namespace ovrid_client::test::reply_table
