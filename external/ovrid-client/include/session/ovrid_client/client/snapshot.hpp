#pragma once
// The snapshot: how the session stands, as one self-contained value that the runner and the
// session publish whole and the application reads at any time. Nothing in it points back into
// the session.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/client/client_error.hpp"
#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/region/walk_path.hpp"
#include "ovrid_client/shared_list.hpp"
#include "ovrid_client/sum_type.hpp"
#include "ovrid_client/world/character.hpp"
#include "ovrid_client/world/messenger.hpp"
#include "ovrid_client/world/swing_timing.hpp"
#include "ovrid_client/world/trade.hpp"
#include "ovrid_client/world/view_records.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::client {

struct ClientStatusKinds {
  // Before each connection attempt; also the status start_client begins with.
  struct Connecting {
    friend bool operator==(const Connecting&, const Connecting&) = default;
  };
  // The connection is up and no character list or world is shown.
  struct Connected {
    friend bool operator==(const Connected&, const Connected&) = default;
  };
  struct CharacterList {
    std::vector<proto::msg::CharacterEntry> characters;
    friend bool operator==(const CharacterList&, const CharacterList&) = default;
  };
  struct InWorld {
    friend bool operator==(const InWorld&, const InWorld&) = default;
  };
  // The runner waits before it connects again.
  struct Reconnecting {
    std::string reason;
    DisconnectReason code{};
    friend bool operator==(const Reconnecting&, const Reconnecting&) = default;
  };
  // The runner has ended; no reason when the application quit.
  struct Stopped {
    std::optional<ClientStopReason> reason;
    friend bool operator==(const Stopped&, const Stopped&) = default;
  };

  using Value = std::variant<Connecting, Connected, CharacterList, InWorld, Reconnecting, Stopped>;
};

// The alternatives above, as one value.
class ClientStatus : public ClientStatusKinds, public SumType<ClientStatusKinds::Value> {
 public:
  using SumType::SumType;
};

// The own character as the snapshot shows it.
struct OwnCharacter {
  std::string name;
  std::vector<std::uint8_t> learned_skills;
  // The walk packet sent last, while a walk is in progress and a packet has gone out.
  std::optional<region::WalkPath> walk;
  std::optional<std::chrono::steady_clock::time_point> effect_until;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
  // Present only when the client has a weapon-speed table.
  std::optional<world::AttackSpeeds> speeds;
  std::uint16_t level = 0;
  std::uint16_t free_points = 0;
  std::uint16_t strength = 0;
  std::uint16_t agility = 0;
  std::uint16_t vitality = 0;
  std::uint16_t energy = 0;
  std::uint16_t command = 0;
  std::uint16_t hp = 0;
  std::uint16_t max_hp = 0;
  std::uint16_t mp = 0;
  std::uint16_t max_mp = 0;
  ClassByte class_byte = 0;
  std::uint64_t map_changes = 0;
  ObjectId id = 0;
  world::KeySettings key_settings{};
  bool walking = false;  // also before the first packet has gone out
  std::uint8_t alive = 1;
  // While walking, the end tile of the packet sent last; object_tile_at gives the tile of a moment.
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  proto::msg::Facing facing{};

  friend bool operator==(const OwnCharacter&, const OwnCharacter&) = default;
};

// Where the character stands at `at`: on its walk when it has one, else on its tile.
[[nodiscard]] region::TilePos object_tile_at(const OwnCharacter& character, std::chrono::steady_clock::time_point at);
[[nodiscard]] region::WalkPosition object_point_at(const OwnCharacter& character,
                                                   std::chrono::steady_clock::time_point at);

struct SquareEntry {
  std::uint8_t present = 0;
  std::uint8_t square = 0;
  friend bool operator==(const SquareEntry&, const SquareEntry&) = default;
};

using CastleEvent = proto::msg::CastleState;
using OwnGuild = proto::msg::GuildMembers;

// The large parts are shared with the snapshot before until they change.
struct ClientState {
  ClientStatus status{ClientStatus::Connecting{}};
  std::optional<OwnCharacter> own_character;
  SharedList<std::vector<world::Player>> players;          // ascending id
  SharedList<std::vector<world::Monster>> monsters;        // monsters, NPCs and summons, ascending id
  SharedList<std::vector<world::GroundItem>> ground_items;  // ascending id
  SharedList<world::Inventory> inventory;
  SharedList<world::PetTable> pet_info;
  world::PetMode pet_mode;
  std::optional<world::Warehouse> warehouse;
  std::optional<world::ItemList> chaos_box;  // the other mixing NPCs use it too
  std::optional<world::ItemList> trainer_box;
  SharedList<std::vector<proto::msg::PartyMember>> party;
  std::optional<CastleEvent> castle_event;
  SquareEntry square_entry;
  std::optional<world::Trade> trade;
  std::optional<std::string> trade_asker;
  std::uint32_t guild_number = 0;  // meaningful only while guild_status is not NO_GUILD
  std::uint8_t guild_status = world::NO_GUILD;
  SharedList<world::GuildInfos> guild_info;
  std::optional<OwnGuild> guild;
  std::optional<std::string> guild_asker;
  std::optional<std::string> party_inviter;
  std::optional<world::FriendList> friends;
  std::uint8_t letter_count = 0;
  std::uint8_t friend_list_byte = 0;
  std::optional<world::LetterList> letters;  // newest first
  std::optional<std::string> friend_asker;
  SharedList<std::vector<world::LifeBarEntry>> life_bars;
  std::optional<std::uint8_t> percentage;  // 1 to 100

  // The given status with every other part empty, as every snapshot outside the world is.
  [[nodiscard]] static ClientState with_status(ClientStatus status);

  // The in-world snapshot: `own` and the world's parts, in field order; the large ones shared.
  [[nodiscard]] static ClientState in_world(OwnCharacter own, const world::World& world);

  friend bool operator==(const ClientState&, const ClientState&) = default;
};

// Published whole and never changed afterwards, so readers share it by pointer.
using Snapshot = std::shared_ptr<const ClientState>;

// What a world walk contributes to the own character; the walk belongs to the session.
struct WalkView {
  bool walking = false;
  std::optional<region::WalkPath> current;  // the packet sent last
};

// The own character of the snapshot and of the world-entry event. The attack speeds are filled
// only with a weapon-speed table, boosted while the effect deadline lies after `now`.
[[nodiscard]] OwnCharacter build_own_character(const world::World& world, ObjectId own_id, std::uint64_t map_changes,
                                               const WalkView& walk, const world::WeaponSpeeds* weapon_speeds,
                                               std::chrono::steady_clock::time_point now);

}  // namespace ovrid_client::client
