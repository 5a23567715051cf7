// The NPC window tasks: opening after the walk near the NPC, the item move pairs, and the close
// that empties a box into the bag first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/action/action_fixture.hpp"
#include "app/requests/npc_requests.hpp"
#include "ovrid_client/client/box_move.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using vocab::NpcKind;
using vocab::NpcOpenResult;
using vocab::HarmonyKind;
using namespace vocab;

namespace {

using test::ClientCommand;
using test::ClientState;
using test::next_command;
namespace client = ovrid_client::client;
using ovrid_client::proto::msg::ItemRecord;
using K = ContainerKind;

// Runs the NPC window tasks against a scripted client: a test starts an action, takes the command
// the task sends, answers it through the command's reply and then reads the outcome. The order
// matters, since the outcome comes only after the reply. The closing tests also play the session:
// they move items between box and bag in their own state and publish it before answering, because
// the task picks its next move from the published state. A final check that nothing more was sent
// catches extra commands.
constexpr ovrid_client::ObjectId NPC = 0x2041;

class NpcWindows : public test::ActionTasks {};

// The NPC is in view 20 tiles away, so the task walks first. Superseded means that the walk was
// replaced before its end, and the task must then give up instead of asking for a window from the
// wrong place.
TEST_F(NpcWindows, ASupersededWalkSendsNoOpenRequest) {
  open_ground(0);
  ClientState state = standing_at(0, 100, 100);
  state.monsters.push_back({.id = NPC, .is_npc = true, .map = 0, .x = 120, .y = 100});
  publish(state);
  const NpcKind kind{NpcKind::Shop{}};
  start_action(UserAction::OpenNpcWindow{NPC, kind});
  auto walk = expect_command<ClientCommand::Walk>();
  ASSERT_TRUE(walk);
  walk->reply.send(std::unexpected(client::WalkError{client::WalkError::Superseded}));
  const auto done = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(done);
  // The outcome still names the NPC and the kind, so whoever reads it can tell which opening
  // failed.
  EXPECT_EQ(done->result, NpcOpenResult{NpcOpenResult::NotReached{}});
  EXPECT_EQ(done->npc, NPC);
  EXPECT_EQ(done->kind, kind);
  EXPECT_TRUE(nothing_more_sent());
}

// The NPC is out of view here, so no walk goes first.
TEST_F(NpcWindows, EachKindIsOpenedByItsOwnRequest) {
  publish(standing_at(0, 100, 100));
  // The same list answers both the warehouse and the shop request. Only the shop's expected window
  // is built from it.
  const client::ItemList goods{{.slot = 0, .group = 14, .index = 1}, {.slot = 8, .group = 0, .index = 3}};
  const client::MixingNpcAnswer harmony{2, {1, 2, 3, 4, 5, 6}};

  start_action(UserAction::OpenNpcWindow{NPC, {NpcKind::Warehouse{}}});
  auto warehouse = expect_command<ClientCommand::OpenWarehouse>();
  ASSERT_TRUE(warehouse);
  EXPECT_EQ(warehouse->npc, NPC);
  warehouse->reply.send(goods);
  auto done = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(done);
  // The warehouse result holds its kind alone; the goods in the reply do not travel with the
  // outcome.
  EXPECT_EQ(done->result, (NpcOpenResult{NpcOpenResult::Opened{{vocab::NpcKind::Warehouse{}}}}));

  start_action(UserAction::OpenNpcWindow{NPC, {NpcKind::Shop{}}});
  auto shop = expect_command<ClientCommand::OpenShop>();
  ASSERT_TRUE(shop);
  shop->reply.send(goods);
  done = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (NpcOpenResult{NpcOpenResult::Opened{{vocab::shop_window(goods)}}}));

  // A harmony window opens by talking to the mixing NPC, and its content is built from the answer
  // to that talk.
  start_action(UserAction::OpenNpcWindow{NPC, {NpcKind::Harmony{HarmonyKind::Refinery}}});
  auto mixing = expect_command<ClientCommand::TalkToMixingNpc>();
  ASSERT_TRUE(mixing);
  EXPECT_EQ(mixing->npc, NPC);
  mixing->reply.send(harmony);
  done = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (NpcOpenResult{NpcOpenResult::Opened{{vocab::harmony_window(harmony)}}}));

  start_action(UserAction::OpenNpcWindow{NPC, {NpcKind::Trainer{}}});
  auto trainer = expect_command<ClientCommand::OpenTrainer>();
  ASSERT_TRUE(trainer);
  // An error in the reply comes out as Refused with the same error inside, unlike a failed walk,
  // which gives NotReached.
  trainer->reply.send(std::unexpected(client::NpcError{client::NpcError::NoSuchNpc}));
  done = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (NpcOpenResult{NpcOpenResult::Refused{client::NpcError::NoSuchNpc}}));
  EXPECT_TRUE(nothing_more_sent());
}

// A move command as "call from to third", answered with success; empty for anything else.
std::string take_move(ClientCommand& command) {
  // The third number is -1 for calls that have no such argument, so every expected string has the
  // same shape.
  const auto said = [](std::string_view call, int from, int to, int third) {
    return std::string{call} + " " + std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(third);
  };
  if (auto* c = command.get_if<ClientCommand::MoveInInventory>()) {
    c->reply.send({});
    return said("move_in_inventory", c->from, c->to, -1);
  }
  if (auto* c = command.get_if<ClientCommand::StoreInWarehouse>()) {
    c->reply.send({});
    return said("store_in_warehouse", c->inventory_slot, c->warehouse_slot, -1);
  }
  // One command serves both moves that start in the warehouse: to_inventory prints as 1 towards
  // the bag and 0 within the warehouse.
  if (auto* c = command.get_if<ClientCommand::MoveItem>()) {
    c->reply.send({});
    return said("move_item", c->warehouse_slot, c->to, c->to_inventory);
  }
  // The direction prints as its enum number; the expected rows below use 0 for into the box, 1 for
  // out of it and 2 for within it.
  if (auto* c = command.get_if<ClientCommand::PutInChaosMachine>()) {
    c->reply.send({});
    return said("put_in_chaos_machine", c->from, c->to, std::to_underlying(c->direction));
  }
  if (auto* c = command.get_if<ClientCommand::PutInTrainer>()) {
    c->reply.send({});
    return said("put_in_trainer", c->from, c->to, std::to_underlying(c->direction));
  }
  if (auto* c = command.get_if<ClientCommand::MoveTradeItem>()) {
    c->reply.send({});
    return said("move_trade_item", c->from, c->to, c->into_trade);
  }
  // Other commands get no answer. The bare name then fails the comparison and shows in the message
  // what was sent instead.
  return std::string{client::command_name(command)};
}

// Tries all 49 ordered pairs of the seven container kinds: 12 must send exactly one command and
// succeed, the other 37 must fail without sending anything.
TEST_F(NpcWindows, EachAllowedPairMakesItsOneCallAndEveryOtherIsRefusedUnsent) {
  struct Pair {
    K from;
    K to;
    std::string call;
  };
  // Source slot 20 and target slot 30 differ, so a call that swaps them does not match its row.
  const std::vector<Pair> allowed{
      {K::Inventory, K::Inventory, "move_in_inventory 20 30 -1"},
      {K::Inventory, K::Warehouse, "store_in_warehouse 20 30 -1"},
      {K::Warehouse, K::Inventory, "move_item 20 30 1"},
      {K::Warehouse, K::Warehouse, "move_item 20 30 0"},
      {K::Inventory, K::MixBox, "put_in_chaos_machine 20 30 0"},
      {K::MixBox, K::Inventory, "put_in_chaos_machine 20 30 1"},
      {K::MixBox, K::MixBox, "put_in_chaos_machine 20 30 2"},
      {K::Inventory, K::TrainerBox, "put_in_trainer 20 30 0"},
      {K::TrainerBox, K::Inventory, "put_in_trainer 20 30 1"},
      {K::TrainerBox, K::TrainerBox, "put_in_trainer 20 30 2"},
      {K::Inventory, K::OwnTrade, "move_trade_item 20 30 1"},
      {K::OwnTrade, K::Inventory, "move_trade_item 20 30 0"},
  };
  // The loops cast 0 to 6 to the enum. A new container kind is not tried until this number grows
  // with it.
  constexpr int kinds = 7;
  int refused = 0;
  for (int from = 0; from < kinds; ++from) {
    for (int to = 0; to < kinds; ++to) {
      const UserAction::MoveItem move{static_cast<K>(from), 20, static_cast<K>(to), 30};
      SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
      const auto row = std::ranges::find_if(allowed, [&](const Pair& p) { return p.from == move.from && p.to == move.to; });
      start_action(move);
      // Only an allowed pair has a command to take, and it must be answered here, before the
      // outcome is read. A refused pair goes straight to its outcome.
      if (row != allowed.end()) {
        auto command = next_command(side);
        ASSERT_TRUE(command);
        EXPECT_EQ(take_move(*command), row->call);
      }
      const auto done = outcome<ActionOutcome::MoveItem>();
      ASSERT_TRUE(done);
      if (row != allowed.end()) {
        EXPECT_TRUE(done->result);
      } else {
        ++refused;
        EXPECT_EQ(done->result, std::unexpected(client::MoveItemError{client::MoveItemError::Refused}));
      }
      EXPECT_TRUE(nothing_more_sent());
    }
  }
  // 49 - 12 = 37. The count also guards the table: a row listed twice would leave one more pair
  // refused, giving 38.
  EXPECT_EQ(refused, kinds * kinds - 12);
}

// Both directions share one command, and the flag and the amount must reach it unchanged.
TEST_F(NpcWindows, WarehouseMoneyGoesInOrOut) {
  for (const bool deposit : {true, false}) {
    start_action(UserAction::WarehouseZen{1'234, deposit});
    auto zen = expect_command<ClientCommand::WarehouseZen>();
    ASSERT_TRUE(zen);
    EXPECT_EQ(zen->deposit, deposit);
    EXPECT_EQ(zen->amount, 1'234u);
    zen->reply.send({});
    ASSERT_TRUE(outcome<ActionOutcome::WarehouseZen>());
  }
}

// Closing: item codes (0, 1) are 2 by 2, every other one cell.
class NpcClose : public test::ActionTasks {
 protected:
  // Only code (0, 1) has an entry. The small items used here have none, which also covers the case
  // of an item whose size is not in the table.
  std::shared_ptr<ovrid_client::data::ItemAttrs> attrs = [] {
    auto table = std::make_shared<ovrid_client::data::ItemAttrs>();
    table->by_code[{0, 1}] = {"大盾", {2, 2}};
    return table;
  }();

  static ItemRecord small(std::uint8_t slot) { return {.slot = slot, .group = 14, .index = 3}; }
  static ItemRecord large(std::uint8_t slot) { return {.slot = slot, .group = 0, .index = 1}; }

  // The state as the session keeps it: the box in `chaos_box` or `trainer_box`.
  ClientState state = standing_at(0, 100, 100);
  // Selects the box that box() returns and the commands the helpers expect, so set it before
  // calling them.
  bool trainer = false;

  // Creates the list on first use. Merely calling this turns an absent box into an empty one,
  // which the test of both cases relies on.
  std::vector<ItemRecord>& box() {
    auto& list = trainer ? state.trainer_box : state.chaos_box;
    if (!list) list.emplace();
    return *list;
  }

  // Starts the task directly, so that the test can hand it its own item sizes.
  void close(NpcKind kind) { start(action::close_npc_window(side.client, attrs, kind)); }

  // Answers one box move out of the box; `takes` moves the item into the bag first.
  void answer_box_move(bool takes, bool fails = false) {
    std::optional<ClientCommand> command = next_command(side);
    ASSERT_TRUE(command);
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    client::BoxMove direction{};
    const std::expected<void, client::MoveItemError> reply =
        fails ? std::expected<void, client::MoveItemError>{std::unexpect, client::MoveItemError::NoAnswer}
              : std::expected<void, client::MoveItemError>{};
    // Generic because the two box commands are different types with the same from, to, direction
    // and reply members.
    auto answer = [&](auto& c) {
      from = c.from;
      to = c.to;
      direction = c.direction;
      // The changed state must be published before the reply goes out: the task wakes on the reply
      // and would otherwise still see the item in the box.
      if (takes) {
        const auto moved = std::ranges::find(box(), from, &ItemRecord::slot);
        ASSERT_NE(moved, box().end());
        // Copied before the erase below, which invalidates the iterator.
        ItemRecord into_bag = *moved;
        into_bag.slot = to;
        state.inventory[to] = into_bag;
        box().erase(moved);
        publish(state);
      }
      c.reply.send(reply);
    };
    if (trainer) {
      auto* c = command->get_if<ClientCommand::PutInTrainer>();
      ASSERT_NE(c, nullptr) << client::command_name(*command);
      answer(*c);
    } else {
      auto* c = command->get_if<ClientCommand::PutInChaosMachine>();
      ASSERT_NE(c, nullptr) << client::command_name(*command);
      answer(*c);
    }
    EXPECT_EQ(direction, client::BoxMove::Out);
    // Kept in the order sent, so that tests can compare the whole sequence of slots.
    moves.emplace_back(from, to);
  }

  // The close call, then the count the outcome carries.
  std::optional<std::uint64_t> closed() {
    // Uses EXPECT and early returns because the ASSERT macros work only in functions that return
    // void.
    std::optional<ClientCommand> command = next_command(side);
    EXPECT_TRUE(command);
    if (!command) return std::nullopt;
    if (auto* c = command->get_if<ClientCommand::CloseChaosMachine>()) {
      EXPECT_FALSE(trainer);
      c->reply.send({});
    } else if (auto* c = command->get_if<ClientCommand::CloseTrainer>()) {
      EXPECT_TRUE(trainer);
      // The trainer's close is answered with an error on purpose: the outcome and its count must
      // come all the same.
      c->reply.send(std::unexpected(client::NpcError{client::NpcError::NoAnswer}));
    } else {
      ADD_FAILURE() << "not a box close: " << client::command_name(*command);
      return std::nullopt;
    }
    const auto done = outcome<ActionOutcome::CloseNpcWindow>();
    EXPECT_TRUE(nothing_more_sent());
    if (!done) return std::nullopt;
    return done->left_in_box;
  }

  std::vector<std::pair<std::uint8_t, std::uint8_t>> moves;
};

// The shop's close is answered with an error and the warehouse's with success; both give the same
// outcome with nothing left, as neither has a box to empty.
TEST_F(NpcClose, AShopOrTheWarehouseClosesWhateverTheReplyAndLeavesNothing) {
  close({NpcKind::Shop{}});
  auto shop = expect_command<ClientCommand::CloseNpc>();
  ASSERT_TRUE(shop);
  shop->reply.send(std::unexpected(client::NpcError{client::NpcError::NoShopOpen}));
  auto done = outcome<ActionOutcome::CloseNpcWindow>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->left_in_box, 0u);

  close({NpcKind::Warehouse{}});
  auto warehouse = expect_command<ClientCommand::CloseWarehouse>();
  ASSERT_TRUE(warehouse);
  warehouse->reply.send({});
  done = outcome<ActionOutcome::CloseNpcWindow>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->left_in_box, 0u);
  EXPECT_TRUE(nothing_more_sent());
}

// First the state has no box list at all, then an empty one. In both cases the first command must
// already be the close, as closed() fails on a box move.
TEST_F(NpcClose, AnAbsentOrEmptyBoxOnlyCloses) {
  publish(state);
  close({NpcKind::ChaosMachine{}});
  EXPECT_EQ(closed(), 0u);
  (void)box();
  publish(state);
  close({NpcKind::Harmony{HarmonyKind::Restore}});
  EXPECT_EQ(closed(), 0u);
}

// A bag full but for its last cell: the large first item has no place, the small second one goes
// there, and the large one stays and is counted.
TEST_F(NpcClose, AnItemThatDoesNotFitIsPassedOverForOneThatDoes) {
  for (const bool on_trainer : {false, true}) {
    SCOPED_TRACE(on_trainer ? "trainer" : "mix box");
    // Both rounds share one fixture object, so the state, the boxes and the recorded moves start
    // afresh here.
    state = standing_at(0, 100, 100);
    state.chaos_box.reset();
    state.trainer_box.reset();
    moves.clear();
    trainer = on_trainer;
    // Fills slots 12 to 74 and leaves 75, the last of the bag's 64 cells, free.
    for (std::uint8_t slot = 12; slot < 75; ++slot) state.inventory[slot] = small(slot);
    box() = {large(0), small(5)};
    publish(state);
    close(on_trainer ? NpcKind{NpcKind::Trainer{}} : NpcKind{NpcKind::Harmony{HarmonyKind::Refinery}});
    answer_box_move(true);
    EXPECT_EQ(closed(), 1u);
    EXPECT_EQ(moves, (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{5, 75}}));
  }
}

// Each move must see the bag as the previous one left it; places worked out once at the start
// would not do.
TEST_F(NpcClose, EachItemGoesToTheFirstPlaceTheBagHasAfterTheMoveBefore) {
  box() = {large(3), large(9), small(20)};
  publish(state);
  close({NpcKind::ChaosMachine{}});
  for (int i = 0; i < 3; ++i) answer_box_move(true);
  EXPECT_EQ(closed(), 0u);
  // The first 2 by 2 item takes 12 and 13 in the top row, the second 14 and 15, so the small one
  // gets 16.
  EXPECT_EQ(moves, (std::vector<std::pair<std::uint8_t, std::uint8_t>>{{3, 12}, {9, 14}, {20, 16}}));
}

// Of three items one moves and the second gets no answer, so 3 - 1 = 2 stay. The third is not
// tried, though the bag has room: the next command must be the close.
TEST_F(NpcClose, AFailedMoveEndsTheEmptyingAndTheRestIsCounted) {
  box() = {small(0), small(1), small(2)};
  publish(state);
  close({NpcKind::ChaosMachine{}});
  answer_box_move(true);
  answer_box_move(false, true);
  EXPECT_EQ(closed(), 2u);
}

// A move answered as done while the box stays as it was is not sent again.
TEST_F(NpcClose, AMoveThatLeavesTheBoxAsItWasIsNotRepeated) {
  box() = {small(0), small(1)};
  publish(state);
  close({NpcKind::ChaosMachine{}});
  // Answers with success but publishes no change. The task must notice that the item is still
  // there and close, or it would send the same move over and over.
  answer_box_move(false);
  EXPECT_EQ(closed(), 2u);
  EXPECT_EQ(moves.size(), 1u);
}

// More records than an 8 by 4 box holds: the emptying stops after 32 moves.
TEST_F(NpcClose, EmptyingStopsAfterThirtyTwoMoves) {
  // Set before box() is first called, since box() picks its list by this flag.
  trainer = true;
  // The empty bag has 64 cells for these 40 small items, so the limit on rounds ends the emptying,
  // not a lack of room: 40 - 32 = 8 are left.
  for (std::uint8_t slot = 0; slot < 40; ++slot) box().push_back(small(slot));
  publish(state);
  close({NpcKind::Trainer{}});
  for (int i = 0; i < requests::MAX_EMPTYING_ROUNDS; ++i) answer_box_move(true);
  EXPECT_EQ(closed(), 8u);
  EXPECT_EQ(moves.size(), 32u);
}

}  // namespace
}  // namespace ovrid_gui::app
