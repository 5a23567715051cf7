// The NPC window and item-move tasks.

#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/action/one_call_task.hpp"
#include "app/requests/npc_requests.hpp"

namespace ovrid_gui::app::action {

asio::awaitable<outcome::NpcWindow> run(ClientHandle client, OpenNpcWindow request, ClockHandle clock) {
  // Both handles are moved because nothing after this call uses them. NPC and kind are plain
  // arguments that the outcome repeats, so its receiver knows which window was opened or failed to
  // open.
  auto opened = co_await requests::open_npc_window(std::move(client), std::move(clock), request.npc, request.kind);
  outcome::NpcWindow done{std::move(opened), request.npc, request.kind};
  co_return done;
}

asio::awaitable<outcome::MoveItem> run(ClientHandle client, MoveItem request) {
  // The whole request is handed on, and it stays alive in this coroutine's frame until the move
  // has been answered.
  auto moved = co_await requests::move_item(std::move(client), request);
  outcome::MoveItem done{std::move(moved)};
  co_return done;
}

asio::awaitable<outcome::WarehouseZen> run(ClientHandle client, WarehouseZen request) {
  // The deposit flag comes before the amount, in the order one_call passes them to the client
  // method.
  return one_call<outcome::WarehouseZen>(std::move(client), &Client::warehouse_zen, request.deposit, request.amount);
}

asio::awaitable<outcome::CloseNpcWindow> close_npc_window(ClientHandle client,
                                                          std::shared_ptr<const ovrid_client::data::ItemAttrs> item_attrs,
                                                          vocab::NpcKind kind) {
  // Awaited into a local before the outcome's braces, as in the other tasks. The number is passed
  // on unchanged.
  const std::uint64_t left = co_await requests::close_npc_window(std::move(client), std::move(item_attrs), kind);
  co_return outcome::CloseNpcWindow{left};
}

}  // namespace ovrid_gui::app::action
