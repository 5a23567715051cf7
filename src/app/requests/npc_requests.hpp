#pragma once
// The requests behind the service NPC windows: opening one (after walking near its NPC), moving
// an item between the containers the windows show, and closing one, its box emptied first.

#include <cstdint>
#include <memory>

#include <asio/awaitable.hpp>

#include "vocab/clock.hpp"
#include "vocab/npc_windows.hpp"
#include "vocab/user_action.hpp"
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/item_attrs.hpp"

namespace ovrid_gui::app::requests {

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;
using vocab::ClockHandle;

// A box is 8 by 4: a close that has not emptied it in this many moves never will.
inline constexpr int MAX_EMPTYING_ROUNDS = 32;

[[nodiscard]] asio::awaitable<vocab::NpcOpenResult> open_npc_window(ClientHandle client, ClockHandle clock,
                                                                    ovrid_client::ObjectId npc, vocab::NpcKind kind);

// At most one move call, picked by the pair of containers; any other pair is refused unsent.
[[nodiscard]] asio::awaitable<std::expected<void, ovrid_client::client::MoveItemError>> move_item(
    ClientHandle client, vocab::action::MoveItem move);

// Never fails: the close replies are ignored and a failed box move only ends the emptying. The
// count is what stayed in the window's box (0 for a shop or the warehouse).
[[nodiscard]] asio::awaitable<std::uint64_t> close_npc_window(
    ClientHandle client, std::shared_ptr<const ovrid_client::data::ItemAttrs> item_attrs, vocab::NpcKind kind);

}  // namespace ovrid_gui::app::requests
