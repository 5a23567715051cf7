/*
 * Moves the character, or makes it stand, before an action that depends on its place. A walk reads
 * a snapshot, searches a path from the tile the clock puts the character on, and waits for the
 * client's answer. Gate moves and pick-ups build on that plain walk, while nearing an NPC searches
 * a path of its own that may end short of the target. Nothing is kept between steps: after a wait,
 * a decision rests on the walk's result or on a new snapshot.
 */
#include "app/requests/movement_requests.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "ovrid_client/region/path_search.hpp"

namespace ovrid_gui::app::requests {
namespace {

namespace client = ovrid_client::client;
namespace region = ovrid_client::region;
using client::WalkError;

// An NPC stands close enough for its window within this many tiles.
constexpr std::uint8_t NPC_REACH = 3;

// The snapshot's own coordinates, without the clock; this can differ from tile_now while a walk is
// under way.
region::TilePos standing_tile(const client::OwnCharacter& own) { return {own.map, own.x, own.y}; }

region::TilePos tile_now(const client::OwnCharacter& own, const client::ClientClock& clock) {
  return client::object_tile_at(own, clock.now());
}

bool superseded(const std::expected<region::TilePos, WalkError>& walked) {
  return !walked && walked.error() == WalkError::Superseded;
}

}  // namespace

// Takes a plain reference, so the caller's handle must keep the client alive until this is done.
asio::awaitable<bool> halt(client::Client& client) {
  auto halted = co_await client.halt();
  co_return halted.has_value();
}

asio::awaitable<vocab::WalkToResult> walk_to(ClientHandle client, ClockHandle clock, std::uint8_t x, std::uint8_t y) {
  const client::Snapshot snapshot = client->build_snapshot();
  if (!snapshot->own_character) co_return vocab::WalkToResult{vocab::WalkToResult::Failed{WalkError::NotInWorld}};
  const client::OwnCharacter& own = *snapshot->own_character;
  const auto grid = client->terrain(own.map);
  if (!grid) co_return vocab::WalkToResult{vocab::WalkToResult::Failed{WalkError::no_terrain(own.map)}};

  std::vector<region::Tile> occupied;
  occupied.reserve(snapshot->players.size());
  for (const auto& player : snapshot->players) occupied.push_back({player.x, player.y});
  // The search and the walk call below must share this tile, or the steps would be sent with a
  // start they do not lead from.
  const region::TilePos start = tile_now(own, *clock);
  auto path = region::path_to_gate(*grid, own.map, start.tile(), {x, y}, occupied);
  if (!path) co_return vocab::WalkToResult{vocab::WalkToResult::NoPath{}};
  // Standing with no steps to take, so nothing is sent. During a walk the empty path still goes
  // out: it replaces that walk, which would otherwise carry the character on past this tile.
  if (path->empty() && !own.walking) co_return vocab::WalkToResult{vocab::WalkToResult::Arrived{standing_tile(own)}};

  auto walked = co_await client->walk_to(std::move(*path), start.x(), start.y());
  if (!walked) co_return vocab::WalkToResult{vocab::WalkToResult::Failed{walked.error()}};
  co_return vocab::WalkToResult{vocab::WalkToResult::Arrived{*walked}};
}

asio::awaitable<bool> walk_near(ClientHandle client, ClockHandle clock, ObjectId npc) {
  const client::Snapshot snapshot = client->build_snapshot();
  if (!snapshot->own_character) co_return false;
  const client::OwnCharacter& own = *snapshot->own_character;
  const auto& monsters = snapshot->monsters;
  const auto found = std::ranges::find(monsters, npc, &ovrid_client::world::Monster::id);
  if (found == monsters.end()) co_return false;

  const region::TilePos own_tile = tile_now(own, *clock);
  const region::TilePos npc_tile{found->map, found->x, found->y};
  std::vector<region::Direction> path;
  // A distance of 3 is near enough, 4 is not; a distance without a value goes on to the search as
  // well.
  if (const auto distance = region::tile_distance(own_tile, npc_tile); distance && *distance <= NPC_REACH) {
    // Close enough already; a walk in progress is replaced by one that stays where it is.
    if (!own.walking) co_return false;
  } else {
    const auto grid = client->terrain(own.map);
    if (!grid) co_return false;
    auto found_path = region::path_to_tile(*grid, own_tile.tile(), npc_tile.tile(), NPC_REACH);
    if (!found_path) co_return false;
    path = std::move(*found_path);
  }
  auto walked = co_await client->walk_to(std::move(path), own_tile.x(), own_tile.y());
  co_return superseded(walked);
}

ItemReach item_reach(const client::Client& client, ObjectId item) {
  const client::Snapshot snapshot = client.build_snapshot();
  const auto& items = snapshot->ground_items;
  const auto found = std::ranges::find(items, item, &ovrid_client::world::GroundItem::id);
  if (found == items.end() || !snapshot->own_character) return {ItemReach::NotInView{}};
  const auto distance = region::tile_distance(standing_tile(*snapshot->own_character), {found->map, found->x, found->y});
  // Distance 0 or 1 is in reach. At 2, or with no value at all, the answer carries the item's
  // tile, which pick_up then walks to.
  if (distance && *distance <= 1) return {ItemReach::InReach{}};
  return {ItemReach::OutOfReach{found->x, found->y}};
}

asio::awaitable<vocab::outcome::MoveGate> move_gate(ClientHandle client, ClockHandle clock, std::uint8_t x,
                                                    std::uint8_t y) {
  vocab::WalkToResult walked = co_await walk_to(client, std::move(clock), x, y);
  vocab::outcome::MoveGate done{walked, std::nullopt, {vocab::GateMove::NotSent{}}};
  const auto* arrived = walked.get_if<vocab::WalkToResult::Arrived>();
  if (!arrived) co_return done;
  const region::TilePos tile = arrived->tile;
  const auto* gate = ovrid_client::data::Gate::at(tile.map(), tile.x(), tile.y());
  // The tile of arrival need not be the clicked one. The gate is looked up by the arrival and must
  // also hold the clicked x and y; otherwise the result stays NotSent with no gate.
  if (!gate || !ovrid_client::data::Gate::contains(*gate, x, y)) co_return done;

  auto moved = co_await client->move_gate(gate->number);
  done.gate = *gate;
  if (moved) {
    done.gate_move = {vocab::GateMove::Moved{}};
  } else {
    done.gate_move = {vocab::GateMove::Refused{moved.error()}};
  }
  co_return done;
}

asio::awaitable<vocab::PickUpResult> pick_up(ClientHandle client, ClockHandle clock, ObjectId item) {
  using client::PickUpError;
  if (item_reach(*client, item).is<ItemReach::InReach>()) {
    const bool halted = co_await halt(*client);
    if (!halted) co_return vocab::PickUpResult{vocab::PickUpResult::Refused{PickUpError::ClientStopped}};
  }
  // Measured again because the halt was waited for: the item may be gone by now, or the character
  // may stand elsewhere, and then the walk below still runs.
  const ItemReach reach = item_reach(*client, item);
  if (reach.is<ItemReach::NotInView>()) {
    co_return vocab::PickUpResult{vocab::PickUpResult::Refused{PickUpError::NothingThere}};
  }
  if (const auto* away = reach.get_if<ItemReach::OutOfReach>()) {
    vocab::WalkToResult walked = co_await walk_to(client, std::move(clock), away->x, away->y);
    const auto* failed = walked.get_if<vocab::WalkToResult::Failed>();
    // Only a newer walk ends the request here. After NoPath or another failure the pick-up is
    // still sent, and its own answer decides the result.
    if (failed && failed->error == WalkError::Superseded) co_return vocab::PickUpResult{vocab::PickUpResult::NotReached{}};
  }
  auto picked = co_await client->pick_up(item);
  if (!picked) co_return vocab::PickUpResult{vocab::PickUpResult::Refused{picked.error()}};
  co_return vocab::PickUpResult{vocab::PickUpResult::PickedUp{std::move(*picked)}};
}

}  // namespace ovrid_gui::app::requests
