/*
 * Defines the event values that reach the application over a broadcast channel. Each kind is a
 * plain struct with defaulted equality, nested in one holder struct and gathered there into a
 * single variant. ClientEvent inherits from the holder for the names, so that code can write
 * ClientEvent::Chat, and from SumType for the stored value. The sender and receiver aliases at the
 * end fix ClientEvent as the type the channel carries. A receiver picks its handler by the
 * position of the held alternative, so the order of the variant list is part of the contract with
 * the application.
 */
#pragma once
// What just happened, told to the application beside the snapshot. Fifty kinds; a kind's index
// in ClientEvent::Value is its fixed number, the application dispatches on it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ovrid_client/client/client_error.hpp"
#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/proto/msg/view_records.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/sum_type.hpp"
#include "ovrid_client/sync/broadcast.hpp"

namespace ovrid_client::client {

// Money (kind 0, the new zen) or the item picked up (kind 1, its inventory slot as slot).
using PickedUp = std::variant<proto::msg::Money, proto::msg::ItemRecord>;

// How many events a subscriber may fall behind before it loses the oldest.
inline constexpr std::size_t EVENT_CAPACITY = 256;

// Kept apart from ClientEvent because SumType needs the finished Value variant as its template
// argument before ClientEvent can be defined. A new alternative needs an equality operator like
// its neighbours, since comparing two std::variant values compares what they hold.
struct ClientEventKinds {
  // Separate names for the event kinds that share a name with a server message or a command.
  using EventScoreRecord = proto::msg::EventScore;
  using EventRankingRecord = proto::msg::EventRanking;

  // Carries a whole OwnCharacter by value, the type the snapshot also shows, so the state at entry
  // stays readable after a later snapshot has replaced it.
  struct EnteredWorld {
    OwnCharacter character;
    friend bool operator==(const EnteredWorld&, const EnteredWorld&) = default;
  };
  struct MapChanged {
    region::TilePos position;
    // The default 0 is the respawn case, so code that reports a world entry or a relocation has to
    // set 1 itself.
    std::uint8_t flag = 0;  // 1 after a world entry or a relocation, 0 after a respawn
    std::uint64_t changes = 0;
    friend bool operator==(const MapChanged&, const MapChanged&) = default;
  };
  struct Disconnected {
    std::string reason;
    // Value-initialised to 0, which is ConnectFailed and not a neutral value, so set it
    // explicitly. It can also hold a code without an enumerator, so a switch over it needs a
    // default branch.
    DisconnectReason kind{};
    friend bool operator==(const Disconnected&, const Disconnected&) = default;
  };
  struct Notice {
    std::string text;
    friend bool operator==(const Notice&, const Notice&) = default;
  };
  struct TimedNotice {
    std::string text;
    friend bool operator==(const TimedNotice&, const TimedNotice&) = default;
  };
  struct Banner {
    std::string text;
    std::array<std::uint8_t, 3> colour{};
    std::uint8_t repeat = 0;
    friend bool operator==(const Banner&, const Banner&) = default;
  };
  struct Chat {
    std::string name;
    std::string text;
    friend bool operator==(const Chat&, const Chat&) = default;
  };
  struct Whisper {
    std::string from;
    std::string text;
    friend bool operator==(const Whisper&, const Whisper&) = default;
  };
  // Equality covers raw_type as well as type: raw values 7 and 9 both end as type 6, yet the two
  // events compare unequal. Use type where a bounded number is needed and raw_type where the
  // unclamped one matters.
  struct ObjectDamaged {
    ObjectId target = 0;
    std::uint16_t damage = 0;
    std::uint8_t type = 0;  // clamped to 6
    std::uint8_t raw_type = 0;
    friend bool operator==(const ObjectDamaged&, const ObjectDamaged&) = default;
  };
  struct SelfDamaged {
    // Test this flag rather than comparing attacker with 0, because 0 is merely the default id.
    // Equality still looks at attacker when the flag is false, so leave it at 0 then.
    bool attacker_known = false;
    ObjectId attacker = 0;  // meaningful when known
    std::uint16_t damage = 0;
    std::uint8_t type = 0;  // clamped to 6
    std::uint8_t raw_type = 0;
    friend bool operator==(const SelfDamaged&, const SelfDamaged&) = default;
  };
  struct ExpGained {
    ObjectId object = 0;  // as the message gives it
    std::uint16_t amount = 0;
    friend bool operator==(const ExpGained&, const ExpGained&) = default;
  };
  struct LevelUp {
    std::uint16_t level = 0;
    std::uint16_t free_points = 0;
    friend bool operator==(const LevelUp&, const LevelUp&) = default;
  };
  struct Died {
    friend bool operator==(const Died&, const Died&) = default;
  };
  struct MonsterAttack {
    ObjectId attacker = 0;
    std::uint16_t monster_class = 0;
    std::uint8_t action = 0;  // the skill number, or the direction byte of an object action
    // An empty target differs from a target with id 0; test for presence before reading it.
    std::optional<ObjectId> target;
    friend bool operator==(const MonsterAttack&, const MonsterAttack&) = default;
  };
  struct PlayerAttack {
    ObjectId target = 0;
    friend bool operator==(const PlayerAttack&, const PlayerAttack&) = default;
  };
  struct DirectedAttack {
    ObjectId object = 0;
    std::uint8_t direction = 0;
    friend bool operator==(const DirectedAttack&, const DirectedAttack&) = default;
  };
  // Not an alternative of Value, so it has no event number: DirectedAttack is 15 and the next
  // number, 16, belongs to SkillCast. It occurs only as the second form of SkillCast::target.
  struct TileTarget {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t direction = 0;
    friend bool operator==(const TileTarget&, const TileTarget&) = default;
  };
  struct SkillCast {
    ObjectId caster = 0;
    std::uint8_t skill = 0;
    // Index 0 is an object, index 1 a tile with a direction. A default-constructed cast holds the
    // first form, so a cast at the ground must assign a TileTarget.
    std::variant<ObjectId, TileTarget> target;
    friend bool operator==(const SkillCast&, const SkillCast&) = default;
  };
  struct SkillCharge {
    ObjectId object = 0;
    std::uint8_t state = 0;
    friend bool operator==(const SkillCharge&, const SkillCharge&) = default;
  };
  struct SkillHit {
    ObjectId caster = 0;
    ObjectId target = 0;
    std::uint8_t skill = 0;
    friend bool operator==(const SkillHit&, const SkillHit&) = default;
  };
  struct PetAttack {
    ObjectId owner = 0;
    ObjectId target = 0;
    std::uint8_t attack_flag = 0;
    friend bool operator==(const PetAttack&, const PetAttack&) = default;
  };
  struct SkillOnSelf {
    ObjectId caster = 0;
    std::uint8_t skill = 0;
    friend bool operator==(const SkillOnSelf&, const SkillOnSelf&) = default;
  };
  // Has no object field, unlike EffectEnded, because the kind itself says whose effect ended. A
  // handler that tracks effects for everybody in view has to cover both kinds.
  struct EffectEndedOnSelf {
    std::uint8_t skill = 0;
    friend bool operator==(const EffectEndedOnSelf&, const EffectEndedOnSelf&) = default;
  };
  struct EffectEnded {
    ObjectId object = 0;
    std::uint8_t skill = 0;
    friend bool operator==(const EffectEnded&, const EffectEnded&) = default;
  };
  struct MonsterDied {
    ObjectId object = 0;
    std::uint16_t monster_class = 0;
    friend bool operator==(const MonsterDied&, const MonsterDied&) = default;
  };
  struct SummonAppeared {
    ObjectId object = 0;
    friend bool operator==(const SummonAppeared&, const SummonAppeared&) = default;
  };
  // One event can report several players. Equality compares the ids in order, so the same players
  // listed differently make an unequal event.
  struct PlayersSeen {
    std::vector<ObjectId> ids;
    friend bool operator==(const PlayersSeen&, const PlayersSeen&) = default;
  };
  struct PlayerDied {
    std::string name;
    ObjectId object = 0;
    friend bool operator==(const PlayerDied&, const PlayerDied&) = default;
  };
  struct ItemDropped {
    proto::msg::ItemRecord item;
    std::uint16_t ground_id = 0;
    std::uint8_t map = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const ItemDropped&, const ItemDropped&) = default;
  };
  // Needs a second dispatch: event number 28 says that something was gained, and the index of
  // result says whether it was money or an item.
  struct ItemObtained {
    PickedUp result;
    friend bool operator==(const ItemObtained&, const ItemObtained&) = default;
  };
  struct NpcTalk {
    std::uint16_t text_number = 0;
    friend bool operator==(const NpcTalk&, const NpcTalk&) = default;
  };
  // This kind, GateOpened and EventEnded carry no data, so the variant index (30, 31, 32) is all
  // that tells them apart, and two events of the same one are equal.
  struct EventStarted {
    friend bool operator==(const EventStarted&, const EventStarted&) = default;
  };
  struct GateOpened {
    friend bool operator==(const GateOpened&, const GateOpened&) = default;
  };
  struct EventEnded {
    friend bool operator==(const EventEnded&, const EventEnded&) = default;
  };
  struct OwnEventScore {
    EventScoreRecord score;
    friend bool operator==(const OwnEventScore&, const OwnEventScore&) = default;
  };
  struct TerrainChanged {
    std::vector<proto::msg::TerrainRect> rects;
    // With mask 0x04, a nonzero clear means bit 0x04 was removed, and 0, the default, means it was
    // added.
    std::uint8_t clear = 0;  // set: the mask bits were cleared, else set
    std::uint8_t cells = 0;
    std::uint8_t map = 0;  // our current map
    std::uint8_t mask = 0;
    friend bool operator==(const TerrainChanged&, const TerrainChanged&) = default;
  };
  struct EventTimer {
    std::uint8_t kind = 0;  // 0 to 4
    std::uint8_t raw = 0;
    friend bool operator==(const EventTimer&, const EventTimer&) = default;
  };
  struct SquareState {
    std::uint8_t state = 0;
    friend bool operator==(const SquareState&, const SquareState&) = default;
  };
  struct EventResult {
    EventRankingRecord ranking;
    friend bool operator==(const EventResult&, const EventResult&) = default;
  };
  struct TradeAsked {
    std::string name;
    friend bool operator==(const TradeAsked&, const TradeAsked&) = default;
  };
  struct TradeOpened {
    std::string name;
    friend bool operator==(const TradeOpened&, const TradeOpened&) = default;
  };
  // Outcomes of TradeClosed.
  static constexpr std::uint8_t TRADE_COMPLETED = 0;
  static constexpr std::uint8_t TRADE_ENDED = 1;
  static constexpr std::uint8_t TRADE_REFUSED = 2;
  // The default outcome is 0, the same as TRADE_COMPLETED, so a trade that ended or was refused
  // must set it explicitly. The field is a plain byte, and the compiler won't check that a switch
  // covers the three constants.
  struct TradeClosed {
    std::string name;
    std::uint8_t outcome = 0;
    friend bool operator==(const TradeClosed&, const TradeClosed&) = default;
  };
  struct GuildJoinAsked {
    std::string name;
    friend bool operator==(const GuildJoinAsked&, const GuildJoinAsked&) = default;
  };
  // Decide success by kind and keep code for the detail. Because kind defaults to 0, a failure
  // that leaves it unset would read as a success.
  struct GuildJoinResult {
    std::string name;  // empty when unknown
    std::uint8_t kind = 0;  // 0 success
    std::uint8_t code = 0;  // as the server sent it
    friend bool operator==(const GuildJoinResult&, const GuildJoinResult&) = default;
  };
  struct PartyInvited {
    std::string name;
    friend bool operator==(const PartyInvited&, const PartyInvited&) = default;
  };
  struct FriendAsked {
    std::string name;
    friend bool operator==(const FriendAsked&, const FriendAsked&) = default;
  };
  struct FriendAddResult {
    std::string name;
    // As in GuildJoinResult, the default reads as success, so a failure has to set this.
    std::uint8_t kind = 0;  // 0 success
    std::uint8_t code = 0;  // as the server sent it
    friend bool operator==(const FriendAddResult&, const FriendAddResult&) = default;
  };
  struct FriendDeleteResult {
    std::string name;
    std::uint8_t deleted = 0;
    friend bool operator==(const FriendDeleteResult&, const FriendDeleteResult&) = default;
  };
  struct FriendStatus {
    std::string name;
    // The default 0 is not the offline mark; an offline friend needs 0xFF written here.
    std::uint8_t server = 0;  // FF while offline
    friend bool operator==(const FriendStatus&, const FriendStatus&) = default;
  };
  struct LetterReceived {
    std::string from;
    std::string title;
    friend bool operator==(const LetterReceived&, const LetterReceived&) = default;
  };
  // The last event of the client; no reason when the user quit.
  struct Stopped {
    // Test for presence before reading. ClientStatus has a Stopped of the same shape, but the two
    // are unrelated types and do not convert into each other.
    std::optional<ClientStopReason> reason;
    friend bool operator==(const Stopped&, const Stopped&) = default;
  };

  using Value = std::variant<
      EnteredWorld, MapChanged, Disconnected, Notice, TimedNotice, Banner, Chat, Whisper, ObjectDamaged,
      SelfDamaged, ExpGained, LevelUp, Died, MonsterAttack, PlayerAttack, DirectedAttack, SkillCast, SkillCharge,
      SkillHit, PetAttack, SkillOnSelf, EffectEndedOnSelf, EffectEnded, MonsterDied, SummonAppeared, PlayersSeen,
      PlayerDied, ItemDropped, ItemObtained, NpcTalk, EventStarted, GateOpened, EventEnded, OwnEventScore,
      TerrainChanged, EventTimer, SquareState, EventResult, TradeAsked, TradeOpened, TradeClosed, GuildJoinAsked,
      GuildJoinResult, PartyInvited, FriendAsked, FriendAddResult, FriendDeleteResult, FriendStatus,
      LetterReceived, Stopped>;
  // The assertion below catches an added or removed kind but not a reordering: swapping Chat and
  // Whisper still gives 50, yet exchanges numbers 6 and 7. Append a new kind at the end and raise
  // this count, so that the existing numbers stay put.
  static constexpr std::size_t kind_count = 50;
  static_assert(std::variant_size_v<Value> == kind_count);
};

// The alternatives above, as one value.
class ClientEvent : public ClientEventKinds, public SumType<ClientEventKinds::Value> {
 public:
  using SumType::SumType;
  // Defined in units of their own: the variant's copy, move and destruction over every alternative are
  // among the heaviest instantiations of the build, and most units only pass the value on.
  ClientEvent(const ClientEvent& other);
  // Not noexcept, unlike the moves, since copying an alternative with strings or vectors may
  // allocate.
  ClientEvent& operator=(const ClientEvent& other);
  // The noexcept lets standard containers move events when they grow instead of copying them.
  ClientEvent(ClientEvent&& other) noexcept;
  ClientEvent& operator=(ClientEvent&& other) noexcept;
  // Declaring a destructor suppresses the implicit move operations, so the moves above must stay
  // declared or moving an event would fall back to a copy.
  ~ClientEvent();

  // The event's fixed number, 0 to 49.
  [[nodiscard]] std::size_t number() const { return value.index(); }

};

using EventSender = sync::BroadcastSender<ClientEvent>;
using EventReceiver = sync::BroadcastReceiver<ClientEvent>;

}  // namespace ovrid_client::client
