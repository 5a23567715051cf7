#pragma once
// Everything the session has learned from the server while the character is in the world. The
// session task alone owns it; others see it through the published snapshot. Every update
// operation answers whether it changed anything, because a snapshot is published only then.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/shared_list.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/view_records.hpp"
#include "ovrid_client/world/character.hpp"
#include "ovrid_client/world/guild_cache.hpp"
#include "ovrid_client/world/inventory.hpp"
#include "ovrid_client/world/item_windows.hpp"
#include "ovrid_client/world/messenger.hpp"
#include "ovrid_client/world/trade.hpp"
#include "ovrid_client/world/view_records.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/data/monster_table.hpp"

namespace ovrid_client::world {

struct PetEntry {
  proto::msg::ItemRecord item{};
  std::optional<std::uint8_t> info{};
  friend bool operator==(const PetEntry&, const PetEntry&) = default;
};

// (location: 0 inventory, 1 warehouse; slot) → the pet there.
using PetTable = std::map<std::pair<std::uint8_t, std::uint8_t>, PetEntry>;

struct PetMode {
  std::optional<ObjectId> target{};
  proto::msg::PetOrder mode{};
  friend bool operator==(const PetMode&, const PetMode&) = default;
};

struct GuildJoinRequest {
  ObjectId asker = 0;
  std::string name{};
  friend bool operator==(const GuildJoinRequest&, const GuildJoinRequest&) = default;
};

class World {
 public:
  World(std::string name, Clock::time_point created_at) : own_name{std::move(name)}, next_swing{created_at} {}

  // --- view updates
  [[nodiscard]] bool put_players(ObjectId own_id, std::uint8_t map, std::span<const proto::msg::PlayerEntry> records);
  [[nodiscard]] bool put_monsters(std::uint8_t map, std::span<const proto::msg::MonsterEntry> records,
                                  const data::MonsterTable& table);
  [[nodiscard]] bool put_summons(std::uint8_t map, std::span<const proto::msg::SummonEntry> records,
                                 const data::MonsterTable& table);
  [[nodiscard]] bool put_monster(std::uint8_t map, ObjectId id, std::uint16_t monster_class, std::uint8_t x,
                                 std::uint8_t y, const data::MonsterTable& table, std::optional<std::string> owner,
                                 bool from_summons);
  [[nodiscard]] bool put_ground_items(std::uint8_t map, std::span<const proto::msg::GroundItemEntry> records);
  // A death: a monster's name stays known for a while in `recent_dead`. Its life bar goes.
  [[nodiscard]] bool remove_object(ObjectId id);
  // Objects leaving the view, with their life bars; ground items leave only through their own
  // message.
  [[nodiscard]] bool remove_objects(std::span<const ObjectId> ids);
  // On a map change; `recent_dead` stays.
  void clear_view();
  [[nodiscard]] bool set_position(ObjectId id, std::uint8_t x, std::uint8_t y);
  [[nodiscard]] bool set_player_look(ObjectId id, std::uint8_t part, const PartLook& look);
  [[nodiscard]] bool set_player_state(ObjectId id, std::uint8_t state);
  [[nodiscard]] bool set_player_guild(ObjectId id, std::uint32_t number, std::uint8_t status);
  [[nodiscard]] bool set_monster_owner(ObjectId id, const std::string& owner);

  // --- look-ups
  [[nodiscard]] const Player* player(ObjectId id) const;
  [[nodiscard]] const Monster* monster(ObjectId id) const;
  // In view, else the newest death of that id.
  [[nodiscard]] std::optional<std::string> monster_name(ObjectId id) const;
  // In ascending id order; built again only after the map changed, shared until then.
  [[nodiscard]] const SharedList<std::vector<Player>>& player_list() const;
  [[nodiscard]] const SharedList<std::vector<Monster>>& monster_list() const;
  [[nodiscard]] const SharedList<std::vector<GroundItem>>& ground_item_list() const;

  // --- inventory
  // A later record for the same slot replaces an earlier one.
  void replace_inventory(std::span<const proto::msg::ItemRecord> items);
  [[nodiscard]] std::optional<proto::msg::ItemRecord> take_inventory_item(std::uint8_t slot);

  // --- own character
  std::string own_name;
  CharacterCounters counters;
  OwnState own;
  std::vector<std::uint8_t> learned_skills;

  // --- view, in ascending id order
  SharedList<std::map<ObjectId, Player>> players;
  SharedList<std::map<ObjectId, Monster>> monsters;
  SharedList<std::map<ObjectId, GroundItem>> ground_items;
  std::map<ObjectId, GuildMembership> guild_of;  // also for players not yet in view
  std::deque<RecentDeath> recent_dead;           // oldest first, at most RECENT_DEAD_CAP
  SharedList<std::vector<LifeBarEntry>> life_bars;
  GuildCache guild_infos;
  // Guilds asked for and not yet described, oldest first, at most GUILD_CACHE_CAP: a guild
  // dropped unanswered may be asked for again.
  std::deque<std::uint32_t> requested_guilds;
  std::optional<MonsterAttack> last_monster_attack;

  // --- pet
  SharedList<PetTable> pets;
  PetMode pet_mode;

  // --- items
  SharedList<Inventory> inventory;
  ItemWindows windows;

  // --- trade, party and guild
  std::optional<Trade> trade;
  std::optional<std::string> trade_asker;  // who asks us to trade
  std::optional<std::string> trade_asked;  // whom we asked
  SharedList<std::vector<proto::msg::PartyMember>> party;
  std::optional<std::string> party_inviter;
  std::uint32_t guild_number = 0;
  std::uint8_t guild_status = NO_GUILD;
  std::optional<proto::msg::GuildMembers> own_guild;
  std::optional<GuildJoinRequest> guild_asker;
  std::optional<std::string> guild_master_asked;

  // --- friends and letters
  Messenger messenger;
  std::uint8_t friend_list_byte = 0;  // the second byte of the last friend list
  std::uint32_t letter_serial = 0;    // of the last letter sent

  // --- events
  std::optional<proto::msg::CastleState> castle;
  std::optional<std::uint8_t> square_note;   // the square asked for
  std::optional<std::uint8_t> square_entry;  // the square entry the server confirmed

  // --- swing pacing
  Clock::time_point next_swing;  // no new swing starts before this
  bool self_cast_sent = false;

 private:
  [[nodiscard]] bool drop_life_bar(ObjectId id);

  // A view map's list as the snapshot shows it, with the stamp of the map it was built from.
  template <class Record>
  struct ListCache {
    SharedList<std::vector<Record>> list;
    std::uint64_t built_from = 0;
  };
  mutable ListCache<Player> player_cache_;
  mutable ListCache<Monster> monster_cache_;
  mutable ListCache<GroundItem> ground_item_cache_;
};

}  // namespace ovrid_client::world
