#pragma once
// The built-in server's small world, for tests and for trying the client: around the entry spot
// stand a few monsters (one paces up and down a little each time the client says something), a
// shop NPC and a talking NPC, with some ground items. It follows the character's walks, answers
// attacks with damage (a monster dies at its second hit and drops an item), opens the shop and
// sells its wares into the bag, lets the character pick up what lies within reach and use up what
// it picked up or bought, grants every item move, and says every chat line back to its speaker, as a
// server passes a line on to everyone near. On request a player asks for a trade on each entry: an
// acceptance opens it, a cancel ends it. No other game rules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scripted_server.hpp"
#include "view_messages.hpp"

namespace ovrid_testserver {

struct WorldMonster {
  ovrid_client::ObjectId id = 0;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0, y = 0;
  int hp = 0;  // an NPC has none and cannot be hit
  bool paces = false;
};

struct WorldGroundItem {
  ovrid_client::ObjectId id = 0;
  std::uint8_t x = 0, y = 0;
  std::uint8_t group = 0, index = 0;
};

class ScriptedWorld {
 public:
  // Ids the world gives its things, for tests and the try-it recipe.
  static constexpr ovrid_client::ObjectId SPIDER = 0x0100;
  static constexpr ovrid_client::ObjectId PACER = 0x0101;
  static constexpr ovrid_client::ObjectId SHOP_NPC = 0x0110;
  static constexpr ovrid_client::ObjectId TALK_NPC = 0x0111;
  static constexpr ovrid_client::ObjectId FIRST_ITEM = 0x0200;
  static constexpr int MONSTER_HP = 100;
  static constexpr std::uint16_t HIT_DAMAGE = 60;
  // Where a move command (a chat line "/move <map>") takes the character, whatever the map.
  static constexpr std::uint8_t GATE_X = 140, GATE_Y = 136;

  // The world as a character finds it on entering at the spot; the dead are back.
  [[nodiscard]] std::vector<ovrid_client::test::script::ServerFrame> enter(std::uint8_t map, std::uint8_t x,
                                                                             std::uint8_t y);
  // Each entry brings a trade request from the player.
  void ask_trade_on_entry(std::string player) { trade_asker_ = std::move(player); }
  // The character left the world: nothing stands in it until the next entry.
  void leave() { monsters_.clear(); }
  // The answer to one frame of the client in the world; empty for what the world ignores.
  [[nodiscard]] std::vector<ovrid_client::test::script::ServerFrame> answer(const ovrid_client::test::ClientFrame& frame);

  [[nodiscard]] const std::vector<WorldMonster>& monsters() const { return monsters_; }
  [[nodiscard]] const std::vector<WorldGroundItem>& ground_items() const { return items_; }
  [[nodiscard]] std::uint8_t own_x() const { return x_; }
  [[nodiscard]] std::uint8_t own_y() const { return y_; }

 private:
  std::vector<ovrid_client::test::script::ServerFrame> walked(std::uint8_t x, std::uint8_t y,
                                                              const std::vector<std::uint8_t>& steps);
  std::vector<ovrid_client::test::script::ServerFrame> attacked(ovrid_client::ObjectId target);
  std::vector<ovrid_client::test::script::ServerFrame> picked(ovrid_client::ObjectId item);
  std::vector<ovrid_client::test::script::ServerFrame> talked(ovrid_client::ObjectId npc);
  std::vector<ovrid_client::test::script::ServerFrame> used(std::uint8_t slot);
  std::vector<ovrid_client::test::script::ServerFrame> moved_to_gate();
  std::vector<ovrid_client::test::script::ServerFrame> bought(std::uint8_t shop_slot);
  std::vector<ovrid_client::test::script::ServerFrame> moved(const std::vector<std::uint8_t>& request);
  std::vector<ovrid_client::test::script::ServerFrame> trade_answered(bool accept);
  std::optional<ovrid_client::test::script::ServerFrame> pace();

  std::vector<WorldMonster> monsters_;
  std::vector<WorldGroundItem> items_;
  ovrid_client::ObjectId next_item_ = FIRST_ITEM;
  std::uint8_t map_ = 0, x_ = 0, y_ = 0;
  std::uint8_t inventory_slot_ = 12;  // the bag's first cell
  std::vector<std::uint8_t> given_slots_;  // the bag's cells holding what the world gave
  unsigned pace_step_ = 0;
  std::optional<std::string> trade_asker_;
  bool trading_ = false;
};

}  // namespace ovrid_testserver
