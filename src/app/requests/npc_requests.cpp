/*
 * Opens the service NPC windows, moves items between containers and closes the windows again.
 * Opening walks near the NPC and then sends the request that fits its kind; closing a window with
 * a box first moves what it can into the bag. The mix box and the trainer's box share one emptying
 * loop and are told apart by Box. The contents live in the client, so each emptying round judges
 * the move before it by a new snapshot and not by the reply alone.
 */
#include "app/requests/npc_requests.hpp"

#include <optional>
#include <utility>

#include <spdlog/spdlog.h>

#include "app/requests/movement_requests.hpp"
#include "hand/occupancy.hpp"
#include "ovrid_client/client/box_move.hpp"

namespace ovrid_gui::app::requests {
namespace {

namespace client = ovrid_client::client;
using client::MoveItemError;
using client::NpcError;
using ovrid_client::ObjectId;
using MoveResult = std::expected<void, MoveItemError>;

// For replies whose value the window does not need: only success or the error is taken from the
// reply. Shop and Harmony put the value into their window and so build the result themselves.
template <class Window, class Reply>
vocab::NpcOpenResult opened_or_refused(Reply reply, Window window) {
  if (!reply) return {vocab::NpcOpenResult::Refused{reply.error()}};
  return {vocab::NpcOpenResult::Opened{{std::move(window)}}};
}

// Holds the client and the kind by reference across its waits, so open_npc_window must keep both
// in its own frame until this ends.
asio::awaitable<vocab::NpcOpenResult> open_request(client::Client& client, ObjectId npc, const vocab::NpcKind& kind) {
  if (std::holds_alternative<vocab::NpcKind::Warehouse>(kind.v)) {
    // The warehouse window shows the snapshot's warehouse, not this list.
    auto reply = co_await client.open_warehouse(npc);
    co_return opened_or_refused(std::move(reply), vocab::NpcWindow::Warehouse{});
  }
  if (std::holds_alternative<vocab::NpcKind::Shop>(kind.v)) {
    auto reply = co_await client.open_shop(npc);
    if (!reply) co_return vocab::NpcOpenResult{vocab::NpcOpenResult::Refused{reply.error()}};
    co_return vocab::NpcOpenResult{vocab::NpcOpenResult::Opened{{vocab::NpcWindow::Shop{std::move(*reply)}}}};
  }
  if (std::holds_alternative<vocab::NpcKind::ChaosMachine>(kind.v)) {
    auto reply = co_await client.open_chaos_machine(npc);
    co_return opened_or_refused(std::move(reply), vocab::NpcWindow::ChaosMachine{});
  }
  if (std::holds_alternative<vocab::NpcKind::Trainer>(kind.v)) {
    auto reply = co_await client.open_trainer(npc);
    co_return opened_or_refused(std::move(reply), vocab::NpcWindow::Trainer{});
  }
  // Every harmony NPC is asked by its id alone.
  auto reply = co_await client.talk_to_mixing_npc(npc);
  if (!reply) co_return vocab::NpcOpenResult{vocab::NpcOpenResult::Refused{reply.error()}};
  co_return vocab::NpcOpenResult{vocab::NpcOpenResult::Opened{{vocab::NpcWindow::Harmony{*reply}}}};
}

enum class Box : std::uint8_t { Mix, Trainer };

const std::optional<ovrid_client::world::ItemList>& box_in(const client::ClientState& state, Box box) {
  return box == Box::Mix ? state.chaos_box : state.trainer_box;
}

std::size_t box_count(const client::Client& client, Box box) {
  const auto& items = box_in(*client.build_snapshot(), box);
  return items ? items->size() : 0;
}

asio::awaitable<MoveResult> take_out_of(client::Client& client, Box box, std::uint8_t from, std::uint8_t to) {
  if (box == Box::Mix) co_return co_await client.put_in_chaos_machine(from, to, client::BoxMove::Out);
  co_return co_await client.put_in_trainer(from, to, client::BoxMove::Out);
}

// One item a round into the first bag place it fits, each against a fresh snapshot. Bounded, and
// ended by a round that did not shrink the box: a move the session answered without taking the
// item out of the box would otherwise be sent again for ever.
asio::awaitable<void> empty_box(client::Client& client, const ovrid_client::data::ItemAttrs& attrs, Box box) {
  std::optional<std::size_t> count_before;
  for (int round = 0; round < MAX_EMPTYING_ROUNDS; ++round) {
    // Kept in a local because items, and the loop over it, refer into this snapshot.
    const client::Snapshot snapshot = client.build_snapshot();
    const auto& items = box_in(*snapshot, box);
    if (!items || items->empty()) co_return;
    // A box of 3 is seen as 3, 2, 1 and then empty. If the second round still sees 3, the loop
    // ends here instead of repeating the move. The first round has no earlier count and skips this
    // test.
    if (count_before && items->size() >= *count_before) co_return;
    count_before = items->size();

    std::optional<std::pair<std::uint8_t, std::uint8_t>> move;
    // An item that fits nowhere in the bag is passed over and the next one tried, so a small item
    // can still leave when a large one cannot. If none fits, the emptying ends without a move.
    for (const auto& item : *items) {
      const auto size = attrs.size(item.code());
      if (const auto slot = hand::find_free_bag_slot(snapshot->inventory, size.width, size.height, attrs)) {
        move.emplace(item.slot, *slot);
        break;
      }
    }
    if (!move) co_return;
    auto moved = co_await take_out_of(client, box, move->first, move->second);
    if (!moved) co_return;
  }
}

void log_ignored(const std::expected<void, NpcError>& closed) {
  if (!closed) spdlog::debug("the NPC window's close was answered with: {}", closed.error().to_string());
}

// Emptying comes first, and the close is sent however it ended, so a full bag does not keep the
// window open.
asio::awaitable<std::uint64_t> close_box_window(client::Client& client, const ovrid_client::data::ItemAttrs& attrs,
                                                Box box) {
  co_await empty_box(client, attrs, box);
  const std::uint64_t left = box_count(client, box);
  if (box == Box::Mix) {
    log_ignored(co_await client.close_chaos_machine());
  } else {
    log_ignored(co_await client.close_trainer());
  }
  co_return left;
}

}  // namespace

asio::awaitable<vocab::NpcOpenResult> open_npc_window(ClientHandle client, ClockHandle clock, ObjectId npc,
                                                      vocab::NpcKind kind) {
  const bool gave_up = co_await walk_near(client, std::move(clock), npc);
  if (gave_up) co_return vocab::NpcOpenResult{vocab::NpcOpenResult::NotReached{}};
  co_return co_await open_request(*client, npc, kind);
}

asio::awaitable<MoveResult> move_item(ClientHandle client, vocab::action::MoveItem move) {
  using K = vocab::ContainerKind;
  const std::uint8_t a = move.from_slot;
  const std::uint8_t b = move.to_slot;
  // The pairs exclude each other, so the order of the tests does not matter. A move between two
  // different containers needs the inventory on one side: Warehouse to MixBox matches nothing and
  // ends as Refused, so it takes two requests by way of the inventory.
  const auto pair = [&](K from, K to) { return move.from == from && move.to == to; };
  client::Client& c = *client;
  if (pair(K::Inventory, K::Inventory)) co_return co_await c.move_in_inventory(a, b);
  if (pair(K::Inventory, K::Warehouse)) co_return co_await c.store_in_warehouse(a, b);
  // The flag tells where the item lands: true for the inventory, false for within the warehouse.
  if (pair(K::Warehouse, K::Inventory)) co_return co_await c.move_item(a, b, true);
  if (pair(K::Warehouse, K::Warehouse)) co_return co_await c.move_item(a, b, false);
  if (pair(K::Inventory, K::MixBox)) co_return co_await c.put_in_chaos_machine(a, b, client::BoxMove::In);
  if (pair(K::MixBox, K::Inventory)) co_return co_await c.put_in_chaos_machine(a, b, client::BoxMove::Out);
  if (pair(K::MixBox, K::MixBox)) co_return co_await c.put_in_chaos_machine(a, b, client::BoxMove::Within);
  if (pair(K::Inventory, K::TrainerBox)) co_return co_await c.put_in_trainer(a, b, client::BoxMove::In);
  if (pair(K::TrainerBox, K::Inventory)) co_return co_await c.put_in_trainer(a, b, client::BoxMove::Out);
  if (pair(K::TrainerBox, K::TrainerBox)) co_return co_await c.put_in_trainer(a, b, client::BoxMove::Within);
  // Here true means into the trade and false back out of it.
  if (pair(K::Inventory, K::OwnTrade)) co_return co_await c.move_trade_item(true, a, b);
  if (pair(K::OwnTrade, K::Inventory)) co_return co_await c.move_trade_item(false, a, b);
  co_return std::unexpected(MoveItemError{MoveItemError::Refused});
}

asio::awaitable<std::uint64_t> close_npc_window(ClientHandle client,
                                                std::shared_ptr<const ovrid_client::data::ItemAttrs> item_attrs,
                                                vocab::NpcKind kind) {
  if (std::holds_alternative<vocab::NpcKind::Shop>(kind.v)) {
    log_ignored(co_await client->close_npc());
    co_return 0;
  }
  if (std::holds_alternative<vocab::NpcKind::Warehouse>(kind.v)) {
    log_ignored(co_await client->close_warehouse());
    co_return 0;
  }
  // Shop and Warehouse have returned by now; every kind left except Trainer is treated as using
  // the mix box, Harmony included. item_attrs is read only on this path and must not be null here.
  const Box box = std::holds_alternative<vocab::NpcKind::Trainer>(kind.v) ? Box::Trainer : Box::Mix;
  co_return co_await close_box_window(*client, *item_attrs, box);
}

}  // namespace ovrid_gui::app::requests
