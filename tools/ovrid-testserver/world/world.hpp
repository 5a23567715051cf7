#pragma once
// The world as one character finds it after entering: where it stands, what stands around it,
// the NPC window it has open, its trade, party, the questions the world's players asked it and
// the event it takes part in. The character's lasting state (figures, zen, items, friends,
// letters, guild) and the account's warehouse are the account's; this record points at them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "server_messages.hpp"
#include "view_messages.hpp"
#include "world/account.hpp"

namespace ovrid_testserver {

using ovrid_client::ObjectId;
using Frames = std::vector<ovrid_client::test::script::ServerFrame>;

// The id the greeting gives our character.
inline constexpr ObjectId OWN_ID = ovrid_client::test::view::OWN;

// A monster or an NPC; an NPC has no life and cannot be hit.
struct Figure {
  ObjectId id = 0;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0, y = 0;
  int hp = 0;
  bool paces = false;
};

// Another player of the world: it answers trades, parties, guilds, friends and letters.
struct Player {
  ObjectId id = 0;
  std::string name;
  std::uint8_t x = 0, y = 0;
  ovrid_client::ClassByte class_byte = 0;
};

struct GroundItem {
  ObjectId id = 0;
  std::uint8_t x = 0, y = 0;
  ItemSpec item;
  std::optional<std::uint32_t> money;
};

// The NPC window open; the boxes of the mixing windows are the character's.
struct Windows {
  enum class Open : std::uint8_t { None, Shop, Warehouse, ChaosMachine, Trainer, Harmony };
  Open open = Open::None;
  std::uint8_t harmony_kind = 0;
};

struct Trade {
  std::string partner;
  Grid ours{8, 4};
  Grid theirs{8, 4};
  std::uint32_t our_zen = 0;
  std::uint32_t their_zen = 0;
};

// What the world's players asked us and wait to hear about.
struct Asked {
  std::optional<std::string> trade;
  std::optional<ObjectId> party;
  std::optional<ObjectId> guild_join;
  std::optional<std::string> friendship;
};

struct EventRun {
  enum class Kind : std::uint8_t { None, Square, Castle };
  Kind kind = Kind::None;
  std::uint8_t number = 0;
};

struct World {
  Account* account = nullptr;
  Hero* hero = nullptr;
  std::uint8_t map = 0, x = 0, y = 0;
  std::uint8_t entry_map = 0, entry_x = 0, entry_y = 0;  // where the town lies
  std::vector<Figure> figures;
  std::vector<Player> players;
  std::vector<GroundItem> ground;
  ObjectId next_item = 0x0200;
  unsigned pace_step = 0;
  Windows windows;
  std::optional<Trade> trade;
  std::vector<std::string> party;  // the leader first; empty when in none
  Asked asked;
  EventRun event;

  [[nodiscard]] Figure* figure(ObjectId id);
  [[nodiscard]] const Player* player(ObjectId id) const;
  [[nodiscard]] const Player* player(std::string_view name) const;
};

}  // namespace ovrid_testserver
