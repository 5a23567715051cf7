/*
 * Gives tests a typed form of what the client sent, so a check can compare whole requests instead
 * of picking bytes out of a frame. A frame goes in through read, which yields one alternative of
 * the Request variant, and name_of turns that value into a label. The structs are plain data with
 * memberwise equality, and the variant compares the held type before the fields, so two requests
 * with the same fields but different types are not equal.
 */
#pragma once
// Every request the client sends, as a game server reads it: one value per request with the fields
// the server acts on, read from an opened client frame by one table of (kind, head, sub) rows.
// A frame that matches no row, or is too short for its row, reads as nothing. The login body is
// left to the script's login step, which holds the key that unmasks it.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client_frame.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"

namespace ovrid_client::test::incoming {

// --- the session
struct Keepalive {
  // Keepalive is the first alternative of Request, so a default-constructed Request is a Keepalive
  // of 0. Let an empty optional stand for "no request", not a default Request.
  std::uint32_t value = 0;
  friend bool operator==(const Keepalive&, const Keepalive&) = default;
};
struct CharacterListRequest {
  // With no fields this comparison is always true; for the empty requests only the type held in
  // the variant tells anything.
  friend bool operator==(const CharacterListRequest&, const CharacterListRequest&) = default;
};
struct CreateCharacter {
  std::string name;
  std::uint8_t class_number = 0;  // 0..15, the class byte's family
  friend bool operator==(const CreateCharacter&, const CreateCharacter&) = default;
};
struct DeleteCharacter {
  std::string name;
  friend bool operator==(const DeleteCharacter&, const DeleteCharacter&) = default;
};
struct EnterWorld {
  std::string name;
  friend bool operator==(const EnterWorld&, const EnterWorld&) = default;
};
struct LeaveToCharacterList {
  friend bool operator==(const LeaveToCharacterList&, const LeaveToCharacterList&) = default;
};
struct Logout {
  friend bool operator==(const Logout&, const Logout&) = default;
};
struct AddPoint {
  std::uint8_t stat = 0;  // 0 strength .. 4 command
  friend bool operator==(const AddPoint&, const AddPoint&) = default;
};

// --- chat; texts are UTF-8, read from GBK up to the closing zero
struct Say {
  std::string speaker;
  // Write expected texts in UTF-8, whatever their length in the frame: a common Chinese character
  // takes two bytes in GBK and three in UTF-8.
  std::string text;
  friend bool operator==(const Say&, const Say&) = default;
};
struct Whisper {
  std::string target;
  std::string text;
  friend bool operator==(const Whisper&, const Whisper&) = default;
};

// --- moving
struct Face {
  std::uint8_t direction = 0;
  friend bool operator==(const Face&, const Face&) = default;
};
struct Walk {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  // Length and order both count in the comparison, so the same steps in another order make a
  // different walk.
  std::vector<std::uint8_t> steps;
  friend bool operator==(const Walk&, const Walk&) = default;
};
struct Teleport {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const Teleport&, const Teleport&) = default;
};
struct GateMove {
  std::uint8_t gate = 0;
  friend bool operator==(const GateMove&, const GateMove&) = default;
};
struct PickUp {
  ObjectId item = 0;
  friend bool operator==(const PickUp&, const PickUp&) = default;
};

// --- fighting and the pet
struct Attack {
  ObjectId target = 0;
  std::uint8_t direction = 0;
  friend bool operator==(const Attack&, const Attack&) = default;
};
struct SkillOnTarget {
  std::uint8_t skill = 0;
  ObjectId target = 0;
  friend bool operator==(const SkillOnTarget&, const SkillOnTarget&) = default;
};
struct MultiHit {
  std::uint8_t skill = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  // A vector, not a set: order and repeats count, so a test that does not care about order must
  // sort both sides first.
  std::vector<ObjectId> targets;
  friend bool operator==(const MultiHit&, const MultiHit&) = default;
};
struct AreaSkill {
  std::uint8_t skill = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t direction = 0;
  // An empty optional is not the same as id 0: the two compare unequal, so an expected value must
  // leave this unset when no target is meant.
  std::optional<ObjectId> target;
  friend bool operator==(const AreaSkill&, const AreaSkill&) = default;
};
struct PetCommand {
  std::uint8_t command = 0;
  std::optional<ObjectId> target;
  friend bool operator==(const PetCommand&, const PetCommand&) = default;
};
struct PetInfoRequest {
  std::uint8_t key_1 = 0;
  std::uint8_t key_2 = 0;
  friend bool operator==(const PetInfoRequest&, const PetInfoRequest&) = default;
};

// --- items and NPC windows; box kinds 0 inventory, 1 trade, 2 warehouse, 3 chaos machine,
// 5 trainer, 6 + n mixing NPC n
struct ItemMove {
  std::uint8_t source_kind = 0;
  std::uint8_t source_slot = 0;
  // Compared as raw bytes, so a difference in durability or in one option bit makes two moves
  // unequal. ItemSpec::of splits these bytes into fields but does not keep byte 4 or the low half
  // of byte 5; compare the raw form where those matter.
  proto::msg::ItemBytes item{};
  std::uint8_t target_kind = 0;
  std::uint8_t target_slot = 0;
  friend bool operator==(const ItemMove&, const ItemMove&) = default;
};
struct UseItem {
  std::uint8_t slot = 0;
  std::uint8_t target = 0;  // 0: used on its own
  friend bool operator==(const UseItem&, const UseItem&) = default;
};
struct NpcTalk {
  ObjectId npc = 0;
  friend bool operator==(const NpcTalk&, const NpcTalk&) = default;
};
struct CloseNpc {
  friend bool operator==(const CloseNpc&, const CloseNpc&) = default;
};
struct Buy {
  std::uint8_t shop_slot = 0;
  friend bool operator==(const Buy&, const Buy&) = default;
};
struct Sell {
  std::uint8_t slot = 0;
  friend bool operator==(const Sell&, const Sell&) = default;
};
struct Repair {
  // The repair request carries a slot byte in either case, with FF for everything, so the empty
  // optional stands for FF and must not be confused with slot 0.
  std::optional<std::uint8_t> slot;  // none: everything
  std::uint8_t flag = 0;
  friend bool operator==(const Repair&, const Repair&) = default;
};
struct WarehouseZen {
  // The opposite of the wire byte as the warehouse_zen request builder writes it, where 0 is a
  // deposit and 1 is not.
  bool deposit = false;
  std::uint32_t amount = 0;
  friend bool operator==(const WarehouseZen&, const WarehouseZen&) = default;
};
struct CloseWarehouse {
  friend bool operator==(const CloseWarehouse&, const CloseWarehouse&) = default;
};
struct Mix {
  std::uint8_t kind = 0;
  friend bool operator==(const Mix&, const Mix&) = default;
};
struct CloseChaosMachine {
  friend bool operator==(const CloseChaosMachine&, const CloseChaosMachine&) = default;
};

// --- the timed events; slots are inventory slots, numbers from 1 (the event question's from 0)
struct EnterSquare {
  // Counted from 1, so the default 0 names no square and an expected value has to set it.
  std::uint8_t square = 0;
  std::uint8_t slot = 0;
  friend bool operator==(const EnterSquare&, const EnterSquare&) = default;
};
struct EventEntryQuestion {
  // Here the default 0 is a real event: the first event is 0 where the first square or castle is
  // 1.
  std::uint8_t event = 0;
  std::uint8_t byte = 0;
  friend bool operator==(const EventEntryQuestion&, const EventEntryQuestion&) = default;
};
struct EnterCastle {
  std::uint8_t castle = 0;
  std::uint8_t slot = 0;
  friend bool operator==(const EnterCastle&, const EnterCastle&) = default;
};

// --- trade and party
struct TradeRequest {
  ObjectId player = 0;
  friend bool operator==(const TradeRequest&, const TradeRequest&) = default;
};
struct TradeAnswer {
  // A refusal is a request with accept false; a client that has not answered shows as no
  // TradeAnswer at all.
  bool accept = false;
  friend bool operator==(const TradeAnswer&, const TradeAnswer&) = default;
};
struct TradeZen {
  std::uint32_t amount = 0;
  friend bool operator==(const TradeZen&, const TradeZen&) = default;
};
struct TradeOk {
  bool pressed = false;
  friend bool operator==(const TradeOk&, const TradeOk&) = default;
};
struct TradeCancel {
  friend bool operator==(const TradeCancel&, const TradeCancel&) = default;
};
struct PartyRequest {
  ObjectId player = 0;
  friend bool operator==(const PartyRequest&, const PartyRequest&) = default;
};
struct PartyAnswer {
  bool accept = false;
  friend bool operator==(const PartyAnswer&, const PartyAnswer&) = default;
};
struct PartyListRequest {
  friend bool operator==(const PartyListRequest&, const PartyListRequest&) = default;
};
struct PartyRemoval {
  std::uint8_t index = 0;
  friend bool operator==(const PartyRemoval&, const PartyRemoval&) = default;
};

// --- guilds
struct GuildJoinRequest {
  ObjectId master = 0;
  friend bool operator==(const GuildJoinRequest&, const GuildJoinRequest&) = default;
};
struct GuildJoinAnswer {
  bool accept = false;
  // Unlike PartyAnswer and GuildMasterAnswer, which hold only the yes or no, this names who is
  // being answered, so a test can check that the right asker got the reply.
  ObjectId asker = 0;
  friend bool operator==(const GuildJoinAnswer&, const GuildJoinAnswer&) = default;
};
struct GuildMembersRequest {
  friend bool operator==(const GuildMembersRequest&, const GuildMembersRequest&) = default;
};
struct GuildMasterAnswer {
  bool accept = false;
  friend bool operator==(const GuildMasterAnswer&, const GuildMasterAnswer&) = default;
};
struct CreateGuild {
  std::string name;
  // Held in packed form, so an expected mark has to be packed the same way before the two are
  // compared.
  proto::msg::PackedGuildMark mark{};
  friend bool operator==(const CreateGuild&, const CreateGuild&) = default;
};
struct GuildInfoRequest {
  std::uint32_t guild = 0;
  friend bool operator==(const GuildInfoRequest&, const GuildInfoRequest&) = default;
};

// --- friends and letters
struct FriendListRequest {
  friend bool operator==(const FriendListRequest&, const FriendListRequest&) = default;
};
struct AddFriend {
  std::string name;
  friend bool operator==(const AddFriend&, const AddFriend&) = default;
};
struct FriendAnswer {
  bool accept = false;
  std::string name;
  friend bool operator==(const FriendAnswer&, const FriendAnswer&) = default;
};
struct DeleteFriend {
  std::string name;
  friend bool operator==(const DeleteFriend&, const DeleteFriend&) = default;
};
struct Letter {
  // Takes part in the comparison, so an expected Letter needs the very number the client sent.
  // Where a test cannot know it, compare the text fields one by one.
  std::uint32_t serial = 0;
  std::string recipient;
  std::string title;
  std::string body;
  friend bool operator==(const Letter&, const Letter&) = default;
};
struct ReadLetter {
  // 16 bits wide, while Letter's serial has 32, so a serial does not always fit here.
  std::uint16_t letter = 0;
  friend bool operator==(const ReadLetter&, const ReadLetter&) = default;
};
struct DeleteLetter {
  std::uint16_t letter = 0;
  friend bool operator==(const DeleteLetter&, const DeleteLetter&) = default;
};
struct LetterListRequest {
  friend bool operator==(const LetterListRequest&, const LetterListRequest&) = default;
};

// --- the update service
struct UpdateQuery {
  // The defaulted comparison relies on UpdateVersion having its own ==. Without it this one would
  // be deleted, and Request values could no longer be compared.
  proto::msg::UpdateVersion version;
  std::string platform;
  friend bool operator==(const UpdateQuery&, const UpdateQuery&) = default;
};
struct UpdateChunkRequest {
  std::uint32_t build = 0;
  // Two requests for the same build and offset are equal, so a repeat cannot be told from the
  // first by value; count them instead.
  std::uint32_t offset = 0;
  friend bool operator==(const UpdateChunkRequest&, const UpdateChunkRequest&) = default;
};

using Request =
    std::variant<Keepalive, CharacterListRequest, CreateCharacter, DeleteCharacter, EnterWorld, LeaveToCharacterList,
                 Logout, AddPoint, Say, Whisper, Face, Walk, Teleport, GateMove, PickUp, Attack, SkillOnTarget,
                 MultiHit, AreaSkill, PetCommand, PetInfoRequest, ItemMove, UseItem, NpcTalk, CloseNpc, Buy, Sell,
                 Repair, WarehouseZen, CloseWarehouse, Mix, CloseChaosMachine, EnterSquare, EventEntryQuestion,
                 EnterCastle, TradeRequest, TradeAnswer, TradeZen, TradeOk, TradeCancel, PartyRequest, PartyAnswer,
                 PartyListRequest, PartyRemoval, GuildJoinRequest, GuildJoinAnswer, GuildMembersRequest,
                 GuildMasterAnswer, CreateGuild, GuildInfoRequest, FriendListRequest, AddFriend, FriendAnswer,
                 DeleteFriend, Letter, ReadLetter, DeleteLetter, LetterListRequest, UpdateQuery, UpdateChunkRequest>;

// Check the result before using it: the empty optional does not say whether the frame was unknown
// or too short. The variant has no login alternative, so a login does not come back as a request
// of its own type. A new request type must be added to the variant as well as to the reader's
// table.
[[nodiscard]] std::optional<Request> read(const ClientFrame& frame);

// The request's name, for logs.
[[nodiscard]] std::string name_of(const Request& request);

}  // namespace ovrid_client::test::incoming
