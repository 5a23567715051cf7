#pragma once
// The requests that walk the character before an action: to a tile, near an NPC, through a move
// gate and up to a ground item. They read the world through snapshot copies only and keep no
// time limits of their own; the session's reply time-outs apply.

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include <asio/awaitable.hpp>

#include "vocab/action_outcome.hpp"
#include "vocab/request_results.hpp"
#include "ovrid_client/client/client.hpp"
#include "vocab/clock.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_gui::app::requests {

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;
// A walk starts where the character stands at the clock's present, along the walk it makes.
using vocab::ClockHandle;
using ovrid_client::ObjectId;

// Whether a ground item lies within a step of where the character stands.
struct ItemReaches {
  struct InReach {
    friend bool operator==(const InReach&, const InReach&) = default;
  };
  struct OutOfReach {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const OutOfReach&, const OutOfReach&) = default;
  };
  struct NotInView {
    friend bool operator==(const NotInView&, const NotInView&) = default;
  };
  using Value = std::variant<InReach, OutOfReach, NotInView>;
};

struct ItemReach : ItemReaches, ovrid_client::SumType<ItemReaches::Value> {
  using SumType::SumType;
};

// Walks along a searched path to the tile on the character's map; like every walk it replaces
// the one in progress.
[[nodiscard]] asio::awaitable<vocab::WalkToResult> walk_to(ClientHandle client, ClockHandle clock, std::uint8_t x,
                                                                  std::uint8_t y);

// Walks to within 3 tiles of the NPC where it can. True only when a newer walk replaced its own:
// every other failure lets the caller's request go ahead from wherever the character stands.
[[nodiscard]] asio::awaitable<bool> walk_near(ClientHandle client, ClockHandle clock, ObjectId npc);

// Sends nothing; measured from the standing tile, not from a point along a walk.
[[nodiscard]] ItemReach item_reach(const ovrid_client::client::Client& client, ObjectId item);

// Walks to the clicked tile and, when it arrives in the gate that holds that tile, moves through.
[[nodiscard]] asio::awaitable<vocab::outcome::MoveGate> move_gate(ClientHandle client, ClockHandle clock,
                                                                        std::uint8_t x, std::uint8_t y);

// Halts first when the item is already in reach (the session refuses a pick-up while walking),
// else walks to it; then picks it up.
[[nodiscard]] asio::awaitable<vocab::PickUpResult> pick_up(ClientHandle client, ClockHandle clock, ObjectId item);

// Makes the character stand; false only when the client has stopped. The halt's guard is dropped
// at once, since holding it would refuse the caller's own next walk.
[[nodiscard]] asio::awaitable<bool> halt(ovrid_client::client::Client& client);

}  // namespace ovrid_gui::app::requests
