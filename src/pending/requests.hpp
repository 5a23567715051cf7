#pragma once
// The requests that went out and wait for their answer, and what they forbid meanwhile.

#include <cstdint>
#include <optional>

#include "hand/containers.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "vocab/npc_windows.hpp"

namespace ovrid_gui::pending {

enum class ShopRequest : std::uint8_t { Buy, Sell };

struct ShopInFlight {
  ShopRequest request = ShopRequest::Buy;
  std::uint8_t slot = 0;  // the shop slot bought, or the inventory slot sold
  friend bool operator==(const ShopInFlight&, const ShopInFlight&) = default;
};

struct Requests {
  std::optional<vocab::NpcKind> close_request;  // the frame update sends it
  bool close_in_flight = false;
  bool mix_in_flight = false;
  std::optional<hand::PendingMove> move_in_flight;  // the item shows at its target until the answer
  bool add_point_in_flight = false;
  bool talk_in_flight = false;
  std::optional<ShopInFlight> shop_in_flight;
};

// 0 blocks every walk; 1 allows moving inside an open trade only; 2 allows everything.
enum class MovePermission : std::uint8_t { Blocked = 0, TradeOpen = 1, Free = 2 };

// Items in a box, or a mix or a move out of a box still waiting, block every walk.
[[nodiscard]] MovePermission move_permission(const Requests& requests, const ovrid_client::client::ClientState& snapshot);

}  // namespace ovrid_gui::pending
