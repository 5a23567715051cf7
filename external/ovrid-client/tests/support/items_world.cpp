#include "items_world.hpp"

#include <utility>

#include "manual_clock.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;

// Long enough for a request sent by mistake to arrive; short enough for a fast suite.
constexpr auto QUIET_TAIL = 60ms;

}  // namespace

ItemsWorld::ItemsWorld(ItemsSetup setup, std::vector<script::Step> steps) {
  using namespace script;
  auto all = enter_world_steps(setup.start);
  if (!setup.monsters.empty()) all.push_back(send(monsters_in_view(setup.monsters)));
  for (auto& frame : setup.more) all.push_back(send(std::move(frame)));
  all.push_back(send(inventory_list(setup.inventory)));
  for (auto& step : steps) all.push_back(std::move(step));
  // The test lets the script go on once its last command is answered.
  all.push_back(pause_until("end"));
  all.push_back(hold(QUIET_TAIL));
  all.push_back(close());
  server_.script(std::move(all));
  // No items test waits for time to pass: on a clock that stands still, no login deadline or
  // reply window runs out while a busy machine gets round to the server's answer.
  client_.emplace(world_config(server_.port(), setup.start), test_timings(), std::make_shared<ManualClock>());

  const std::size_t items = setup.inventory.size();
  const std::size_t monsters = setup.monsters.size();
  wait_snapshot([&](const client::ClientState& state) {
    return state.inventory.size() == items && state.monsters.size() >= monsters;
  });
}

testing::AssertionResult ItemsWorld::finished() {
  server_.resume("end");
  return server_.finished();
}

std::vector<script::Step> warehouse_opening(ObjectId npc, std::vector<script::SlotItem> items,
                                            std::uint32_t warehouse_zen, std::uint32_t zen) {
  using namespace script;
  return {expect(npc_talk(npc)), send(npc_item_list(2, items)), send(warehouse_zen_result(warehouse_zen, zen))};
}

}  // namespace ovrid_client::test
