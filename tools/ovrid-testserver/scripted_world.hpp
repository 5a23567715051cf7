#pragma once
// The built-in server's world, for tests and for trying the client: a town around the entry spot
// with monsters to fight, the NPCs of every window (shop, warehouse, goblin, trainer, the three
// harmony houses, the Square's and the Castle's gatekeepers, the guild master and a talking
// archangel), two players who trade, party, guild, befriend and write, and items on the ground.
// It answers every request the client sends from the character's lasting state, which the
// account keeps; the features answer in world/, this dispatches.

#include <optional>
#include <string>

#include "incoming_requests.hpp"
#include "world/place.hpp"
#include "world/world.hpp"

namespace ovrid_testserver {

class ScriptedWorld {
 public:
  explicit ScriptedWorld(Account& account) : account_(account) {}

  // The world as the character finds it on entering at the spot: its items and skills, the town
  // around it (the dead are back) and a player's question, when one is to ask on entry.
  [[nodiscard]] Frames enter(Hero& hero, std::uint8_t map, std::uint8_t x, std::uint8_t y);
  // Each entry brings a trade request from this player.
  void ask_trade_on_entry(std::string player) { trade_asker_ = std::move(player); }
  // The character left the world: nothing stands in it until the next entry.
  void leave();
  // The answer to one request in the world; empty for what the world ignores or when nobody is in.
  [[nodiscard]] Frames answer(const ovrid_client::test::incoming::Request& request);
  // The same for a frame of the client; nothing for one that is no request.
  [[nodiscard]] Frames answer(const ovrid_client::test::ClientFrame& frame);

  // The world of the character in it, for tests.
  [[nodiscard]] const World* world() const { return world_ ? &*world_ : nullptr; }

 private:
  Account& account_;
  std::optional<World> world_;
  std::optional<std::string> trade_asker_;
  // The ground keeps what lies there between entries.
  std::vector<GroundItem> ground_;
  ObjectId next_item_ = FIRST_ITEM;
};

}  // namespace ovrid_testserver
