#pragma once
// The requests the application sends to the session: one variant per request, tags 0x00 to 0x47
// in the order of ClientCommand::Value. Every variant but Quit carries the sending end of its
// one-shot reply; the session answers it once, or drops it, which the handle reports as the
// reply being lost.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/client/box_move.hpp"
#include "ovrid_client/client/attack_spec.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/replies.hpp"
#include "ovrid_client/client/session_errors.hpp"
#include "ovrid_client/client/social_errors.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_client::client {

// The part every replying command shares: its reply types and the sender of its reply.
template <class T, class E>
struct Replying {
  using Success = T;
  using Error = E;
  ReplySender<T, E> reply;
};

struct ClientCommandKinds {
  // --- character list (0x00 - 0x03)
  struct EnterWorld : Replying<void, EnterError> {
    std::string name;
  };
  struct DeleteCharacter : Replying<void, DeleteCharacterError> {
    std::string name;
  };
  struct LeaveToCharacterList : Replying<void, StateError> {};
  struct CreateCharacter : Replying<proto::msg::CharacterEntry, CreateCharacterError> {
    std::string name;
    ClassByte class_byte = 0;
  };

  // --- walking, chat, facing, attacks (0x04 - 0x08)
  struct Walk : Replying<region::TilePos, WalkError> {
    std::vector<region::Direction> steps;
    std::optional<region::Tile> start;
    std::optional<std::uint64_t> step_ms;  // none: the configured step time
  };
  struct Say : Replying<void, ChatError> {
    std::vector<std::uint8_t> line;  // checked GBK
  };
  struct Whisper : Replying<void, ChatError> {
    std::string target;              // trimmed
    std::vector<std::uint8_t> line;  // checked GBK
  };
  struct Face : Replying<void, FaceError> {
    proto::msg::Facing direction{};
  };
  struct Attack : Replying<std::uint16_t, AttackError> {
    AttackSpec spec{AttackSpec::Plain{}};
  };

  // --- NPCs, events, shops, warehouse (0x09 - 0x16)
  struct OpenShop : Replying<ItemList, NpcError> {
    ObjectId npc = 0;
  };
  struct TalkToNpc : Replying<NpcTalkAnswer, NpcError> {
    ObjectId npc = 0;
  };
  // Entry items are named by bag slot: 0 is the first bag slot, inventory slot 12.
  struct EnterCastle : Replying<void, CastleEntryError> {
    std::uint8_t castle = 0;
    std::uint8_t slot = 0;  // bag slot of the cloak
  };
  struct EnterSquare : Replying<void, SquareEntryError> {
    std::uint8_t square = 0;  // from 1
    std::uint8_t slot = 0;    // bag slot of the ticket
  };
  // None when the server answers 0.
  struct AskEventEntry : Replying<std::optional<std::uint8_t>, EventInfoError> {
    std::uint8_t event = 0;
    std::uint8_t second = 0;
  };
  struct Buy : Replying<proto::msg::ItemRecord, NpcError> {
    std::uint8_t shop_slot = 0;
  };
  struct CloseNpc : Replying<void, NpcError> {};
  struct Sell : Replying<std::uint32_t, NpcError> {  // the new zen
    std::uint8_t slot = 0;
  };
  struct MoveInInventory : Replying<void, MoveItemError> {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
  };
  struct OpenWarehouse : Replying<ItemList, NpcError> {
    ObjectId npc = 0;
  };
  struct StoreInWarehouse : Replying<void, MoveItemError> {
    std::uint8_t inventory_slot = 0;
    std::uint8_t warehouse_slot = 0;
  };
  struct CloseWarehouse : Replying<void, NpcError> {};
  struct WarehouseZen : Replying<void, NpcError> {
    bool deposit = false;
    std::uint32_t amount = 0;
  };
  // Out of the warehouse, into the inventory or within the warehouse.
  struct MoveItem : Replying<void, MoveItemError> {
    std::uint8_t warehouse_slot = 0;
    std::uint8_t to = 0;
    bool to_inventory = false;
  };

  // --- mixing and the trainer (0x17 - 0x21)
  struct OpenChaosMachine : Replying<void, NpcError> {
    ObjectId npc = 0;
  };
  struct PutInChaosMachine : Replying<void, MoveItemError> {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    BoxMove direction{};
  };
  struct ChaosMix : Replying<MixAnswer, NpcError> {
    std::uint8_t mix_kind = 0;
  };
  struct CloseChaosMachine : Replying<void, NpcError> {};
  struct OpenTrainer : Replying<void, NpcError> {
    ObjectId npc = 0;
  };
  struct TalkToMixingNpc : Replying<MixingNpcAnswer, NpcError> {
    ObjectId npc = 0;
  };
  struct Repair : Replying<std::uint32_t, NpcError> {  // the new zen
    std::optional<std::uint8_t> slot;                  // none: everything
    bool self_repair = false;
  };
  struct RestorePets : Replying<void, NpcError> {
    bool slot_choice = false;
  };
  struct PutInTrainer : Replying<void, MoveItemError> {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    BoxMove direction{};
  };
  struct RevivePet : Replying<MixAnswer, NpcError> {
    std::uint8_t mix_kind = 0;
  };
  struct CloseTrainer : Replying<void, NpcError> {};

  // --- trade and guild (0x22 - 0x2c)
  struct TradeRequest : Replying<void, TradeError> {
    ObjectId player = 0;
  };
  struct TradeAnswer : Replying<void, TradeError> {
    bool accept = false;
  };
  struct MoveTradeItem : Replying<void, MoveItemError> {
    bool into_trade = false;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
  };
  struct TradeZen : Replying<void, TradeError> {
    std::uint32_t amount = 0;
  };
  struct TradeOk : Replying<void, TradeError> {
    bool confirm = false;
  };
  struct TradeCancel : Replying<void, TradeError> {};
  struct GuildMasterAnswer : Replying<void, GuildError> {
    bool accept = false;
  };
  struct CreateGuild : Replying<void, GuildError> {
    std::string name;
    proto::msg::GuildMark mark{};
  };
  struct GuildJoinRequest : Replying<void, GuildError> {
    ObjectId player = 0;
  };
  struct GuildJoinAnswer : Replying<void, GuildError> {
    bool accept = false;
  };
  struct GuildMembers : Replying<void, GuildError> {};

  // --- party, teleport, friends and letters (0x2d - 0x37)
  struct PartyRequest : Replying<void, PartyError> {
    ObjectId player = 0;
  };
  struct PartyAnswer : Replying<void, PartyError> {
    bool accept = false;
  };
  struct Teleport : Replying<region::TilePos, TeleportError> {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
  };
  struct FriendList : Replying<void, FriendError> {};
  struct AddFriend : Replying<void, FriendError> {
    std::string name;
  };
  struct FriendAnswer : Replying<void, FriendError> {
    bool accept = false;
  };
  struct DeleteFriend : Replying<void, FriendError> {
    std::string name;
  };
  struct LetterList : Replying<void, FriendError> {};
  struct ReadLetter : Replying<std::string, FriendError> {  // the letter's text
    std::uint16_t letter = 0;
  };
  struct DeleteLetter : Replying<void, FriendError> {
    std::uint16_t letter = 0;
  };
  struct SendLetter : Replying<void, FriendError> {
    std::string recipient;
    std::string title;
    std::string body;
  };

  // --- items, pick-up, points, gates, update service (0x38 - 0x3e)
  struct UseItem : Replying<std::uint8_t, UseItemError> {  // the new durability, 0 when used up
    std::uint8_t slot = 0;
  };
  struct UseItemOn : Replying<proto::msg::ItemRecord, UseItemError> {  // the item now in the target slot
    std::uint8_t source = 0;
    std::uint8_t target = 0;
  };
  struct PickUp : Replying<PickedUp, PickUpError> {
    ObjectId item = 0;
  };
  struct AddPoint : Replying<std::uint16_t, AddPointError> {  // the stat's new value
    proto::msg::Stat stat{};
  };
  struct MoveGate : Replying<region::TilePos, MoveGateError> {
    std::uint8_t gate = 0;
  };
  struct AskUpdate : Replying<UpdateAnswer, UpdateServiceError> {
    UpdateQuery query;
  };
  struct FetchUpdate : Replying<std::vector<std::uint8_t>, UpdateServiceError> {  // the chunk's bytes
    std::uint32_t build_id = 0;
    std::uint32_t offset = 0;
  };

  // --- buffs, summons, party list, pet, halt, quit (0x3f - 0x47)
  struct CastBuff : Replying<void, AttackError> {
    std::uint8_t skill = 0;
    ObjectId player = 0;
  };
  struct CastSelfSkill : Replying<void, AttackError> {};
  struct Summon : Replying<void, AttackError> {
    std::uint8_t skill = 0;
  };
  struct PartyList : Replying<void, PartyError> {};
  struct LeaveParty : Replying<void, PartyError> {};
  struct KickPartyMember : Replying<void, PartyError> {
    std::string name;
  };
  struct PetCommand : Replying<void, PetError> {
    proto::msg::PetOrder command{};
    std::optional<ObjectId> target;
  };
  struct Halt {
    HaltReply reply;
  };
  struct Quit {};

  using Value = std::variant<
      EnterWorld, DeleteCharacter, LeaveToCharacterList, CreateCharacter, Walk, Say, Whisper, Face, Attack,
      OpenShop, TalkToNpc, EnterCastle, EnterSquare, AskEventEntry, Buy, CloseNpc, Sell, MoveInInventory,
      OpenWarehouse, StoreInWarehouse, CloseWarehouse, WarehouseZen, MoveItem, OpenChaosMachine,
      PutInChaosMachine, ChaosMix, CloseChaosMachine, OpenTrainer, TalkToMixingNpc, Repair, RestorePets,
      PutInTrainer, RevivePet, CloseTrainer, TradeRequest, TradeAnswer, MoveTradeItem, TradeZen, TradeOk,
      TradeCancel, GuildMasterAnswer, CreateGuild, GuildJoinRequest, GuildJoinAnswer, GuildMembers, PartyRequest,
      PartyAnswer, Teleport, FriendList, AddFriend, FriendAnswer, DeleteFriend, LetterList, ReadLetter,
      DeleteLetter, SendLetter, UseItem, UseItemOn, PickUp, AddPoint, MoveGate, AskUpdate, FetchUpdate, CastBuff,
      CastSelfSkill, Summon, PartyList, LeaveParty, KickPartyMember, PetCommand, Halt, Quit>;
  static constexpr std::size_t kind_count = 72;
  static_assert(std::variant_size_v<Value> == kind_count);
};

// The alternatives above, as one value.
class ClientCommand : public ClientCommandKinds, public SumType<ClientCommandKinds::Value> {
 public:
  using SumType::SumType;
  // Defined in units of their own: the variant's copy, move and destruction over every alternative are
  // among the heaviest instantiations of the build, and most units only pass the value on.
  ClientCommand(ClientCommand&& other) noexcept;
  ClientCommand& operator=(ClientCommand&& other) noexcept;
  ~ClientCommand();

  // The command's tag, 0x00 to 0x47.
  [[nodiscard]] std::uint8_t tag() const { return static_cast<std::uint8_t>(value.index()); }
};

// The variant name without its class, for log lines ("Walk", "Quit").
[[nodiscard]] std::string_view command_name(const ClientCommand& command);

// Answers a command at once as no running session can serve it: each family's first variant
// ("not in the world", "not choosing a character", "not at the character list", "not
// connected"), Halt with its plain acknowledgement, and Quit not at all. The payload is dropped
// with the command.
void refuse_without_session(ClientCommand command);

}  // namespace ovrid_client::client
