#pragma once
// A client standing in the world for the items tests: the script enters the world, shows the NPCs
// and monsters, sends the inventory, then plays the test's own steps. The inventory goes last, so
// a snapshot that shows it shows everything sent before.

#include <chrono>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

#include "items_messages.hpp"
#include "items_requests.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {

struct ItemsSetup {
  std::vector<script::MonsterSpec> monsters{};
  std::vector<script::SlotItem> inventory{};  // at least one item, the sign that the setup arrived
  std::vector<script::ServerFrame> more{};    // sent between the monsters and the inventory
  WorldStart start{};
};

class ItemsWorld {
 public:
  ItemsWorld(ItemsSetup setup, std::vector<script::Step> steps);

  TestClient& client() { return *client_; }
  ScriptedServer& server() { return server_; }

  client::Snapshot wait_snapshot(const std::function<bool(const client::ClientState&)>& wanted) {
    return client_->wait_snapshot(wanted);
  }

  // Whether the test's steps all played, with nothing but keep-alives after them; call it when the
  // last command has been answered.
  [[nodiscard]] testing::AssertionResult finished();

 private:
  ScriptedServer server_;
  std::optional<TestClient> client_;
};

// TestClient::call for replies whose success value has no default.
template <class T, class E>
std::expected<T, E> call_reply(TestClient& client, client::Request<T, E> request) {
  auto wrapped = [](client::Request<T, E> inner) -> asio::awaitable<std::optional<std::expected<T, E>>> {
    co_return co_await std::move(inner);
  };
  return *client.call(wrapped(std::move(request)));
}

// The steps that open the warehouse at `npc` with these items and balances; the test calls
// open_warehouse(npc) and waits for the warehouse zen.
[[nodiscard]] std::vector<script::Step> warehouse_opening(ObjectId npc, std::vector<script::SlotItem> items,
                                                          std::uint32_t warehouse_zen, std::uint32_t zen);

}  // namespace ovrid_client::test
