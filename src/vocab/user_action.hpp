/*
 * Defines the closed set of requests that travel from the screens to the frame update as one
 * value. Each request is a plain record that owns its data and compares by value. UserActions
 * gathers the records under one scope and fixes their order in a variant, and UserAction wraps
 * that variant as the type passed around. The assertions at the end pin the numbering, so a new
 * action needs a record, an alias, a place in the variant and matching numbers. The select
 * screen's smaller variant is widened through to_user_action.
 */
#pragma once
// What a screen hands the frame update for one frame: at most one UserAction, carried out after
// painting. A variant's index in UserAction::Variant is its fixed number, 0 to 62; the records
// live in namespace action and are reachable as UserAction::Name. The character-list records
// come from character_actions.hpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "vocab/hunt_mode.hpp"
#include "vocab/character_actions.hpp"
#include "vocab/npc_windows.hpp"
#include "vocab/variant_number.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/sum_type.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_gui::vocab {

namespace action {

using ovrid_client::ObjectId;

// Start a session from the login form.
struct StartSession {
  // A record without fields still needs its comparison, because std::variant can be compared only
  // when each alternative can. Two such records are equal whenever both are present.
  friend bool operator==(const StartSession&, const StartSession&) = default;
};
struct Say {
  // An owning string, so the text stays valid after painting, when the action is carried out.
  std::string line;  // as typed
  friend bool operator==(const Say&, const Say&) = default;
};
// Both fields are strings, so swapping them compiles: the receiver's name comes first, then the
// text.
struct Whisper {
  std::string target;
  std::string line;
  friend bool operator==(const Whisper&, const Whisper&) = default;
};
// Walk to the tile and through the gate found there.
struct MoveGate {
  // Tile coordinates fit one byte each, 0 to 255, as in the other records that aim at a tile.
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const MoveGate&, const MoveGate&) = default;
};
struct OpenNpcWindow {
  ObjectId npc = 0;
  // Left out, this is the warehouse, because that is what NpcKind's default constructor makes. Set
  // it together with the id, so that both describe the same NPC.
  NpcKind kind;
  friend bool operator==(const OpenNpcWindow&, const OpenNpcWindow&) = default;
};
struct TalkToNpc {
  ObjectId npc = 0;
  friend bool operator==(const TalkToNpc&, const TalkToNpc&) = default;
};
// Two byte fields in a row: {3, 12} means castle 3 with the cloak in slot 12, and the reverse
// order would compile as well.
struct EnterCastle {
  std::uint8_t castle = 0;
  std::uint8_t cloak_slot = 0;
  friend bool operator==(const EnterCastle&, const EnterCastle&) = default;
};
struct EnterSquare {
  std::uint8_t square = 0;
  std::uint8_t ticket_slot = 0;
  friend bool operator==(const EnterSquare&, const EnterSquare&) = default;
};
struct PickUp {
  ObjectId item = 0;
  friend bool operator==(const PickUp&, const PickUp&) = default;
};
// Mode bits: low 16 the chosen target's id, bit 16 that target is a player, top byte 1 for a
// chosen target and 2 for a resumed hunt.
struct StartHunt {
  // Bit 17 holds the secondary attack. A chosen player target of id 0x1234 gives 0x01011234, and
  // with the secondary attack 0x01031234; handing that one to the hunt changes only the top byte,
  // giving 0x02031234. A default mode has all bits zero and reads as a chosen target of id 0.
  HuntMode mode;
  friend bool operator==(const StartHunt&, const StartHunt&) = default;
};
struct Buy {
  std::uint8_t shop_slot = 0;
  friend bool operator==(const Buy&, const Buy&) = default;
};
struct Sell {
  std::uint8_t slot = 0;
  friend bool operator==(const Sell&, const Sell&) = default;
};
// The item as the inventory showed it when it was used; the outcome carries it back.
struct UseItem {
  std::uint8_t slot = 0;
  // Held by value, so the record keeps what was seen even if the slot's content changes before the
  // action is carried out.
  ovrid_client::proto::msg::ItemRecord item;
  friend bool operator==(const UseItem&, const UseItem&) = default;
};
// The item in `source` is used on the one in `target`: {12, 20} applies slot 12 to slot 20. Both
// are bytes, so the compiler does not notice a swap.
struct UseItemOn {
  std::uint8_t source = 0;
  std::uint8_t target = 0;
  friend bool operator==(const UseItemOn&, const UseItemOn&) = default;
};
// Has the same layout as RevivePet but is a type of its own; only the alternative's number, 18
// here and 20 there, tells the two requests apart.
struct ChaosMix {
  std::uint8_t mix_kind = 0;
  friend bool operator==(const ChaosMix&, const ChaosMix&) = default;
};
struct RestorePets {
  friend bool operator==(const RestorePets&, const RestorePets&) = default;
};
struct RevivePet {
  std::uint8_t mix_kind = 0;
  friend bool operator==(const RevivePet&, const RevivePet&) = default;
};
struct AskEventEntry {
  // Chooses which event `tier` refers to: {true, 3} asks about tier 3 of the castle, {false, 3}
  // about tier 3 of the Square.
  bool castle = false;  // else the Square
  std::uint8_t tier = 0;
  friend bool operator==(const AskEventEntry&, const AskEventEntry&) = default;
};
struct WarehouseZen {
  // Unsigned, so the direction lives in `deposit` and not in a sign: {500, true} puts 500 in,
  // {500, false} takes 500 out.
  std::uint32_t amount = 0;
  bool deposit = false;  // into the warehouse; else out of it
  friend bool operator==(const WarehouseZen&, const WarehouseZen&) = default;
};
// A slot number means something only together with its container, so each end carries both. With
// `from` equal to `to` the move stays inside one container, and the defaults name inventory slot 0
// at both ends.
struct MoveItem {
  ContainerKind from = ContainerKind::Inventory;
  std::uint8_t from_slot = 0;
  ContainerKind to = ContainerKind::Inventory;
  std::uint8_t to_slot = 0;
  friend bool operator==(const MoveItem&, const MoveItem&) = default;
};
struct AddPoint {
  std::uint8_t stat = 0;
  friend bool operator==(const AddPoint&, const AddPoint&) = default;
};
struct CastBuff {
  // The id comes before the skill here, while Attack puts the skill first; keep that in mind when
  // filling these by position.
  ObjectId target = 0;
  std::uint8_t skill = 0;
  friend bool operator==(const CastBuff&, const CastBuff&) = default;
};
struct Summon {
  std::uint8_t skill = 0;
  friend bool operator==(const Summon&, const Summon&) = default;
};
// Names no skill, so whoever carries the action out has to determine it from other state.
struct CastSelfSkill {
  friend bool operator==(const CastSelfSkill&, const CastSelfSkill&) = default;
};
// Carries neither target nor skill; both must come from state outside the record.
struct AttackTarget {
  friend bool operator==(const AttackTarget&, const AttackTarget&) = default;
};
// An area skill aimed at a tile.
struct Attack {
  // Three bytes in a row: {9, 120, 64} aims skill 9 at tile 120, 64.
  std::uint8_t skill = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const Attack&, const Attack&) = default;
};
struct Teleport {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const Teleport&, const Teleport&) = default;
};
struct PetCommand {
  // Empty means the command names no target. That differs from an id of 0, and the comparison
  // keeps the two apart.
  std::optional<ObjectId> target;
  std::uint8_t mode = 0;
  friend bool operator==(const PetCommand&, const PetCommand&) = default;
};
struct TradeRequest {
  ObjectId player = 0;
  friend bool operator==(const TradeRequest&, const TradeRequest&) = default;
};
struct TradeAnswer {
  // False by default, so an answer made without setting it declines. The guild, party and friend
  // answers with an `accept` field follow the same rule.
  bool accept = false;
  friend bool operator==(const TradeAnswer&, const TradeAnswer&) = default;
};
struct TradeZen {
  std::uint32_t amount = 0;
  friend bool operator==(const TradeZen&, const TradeZen&) = default;
};
struct TradeOk {
  bool confirm = false;
  friend bool operator==(const TradeOk&, const TradeOk&) = default;
};
struct TradeCancel {
  friend bool operator==(const TradeCancel&, const TradeCancel&) = default;
};
struct GuildMasterAnswer {
  bool answer = false;
  friend bool operator==(const GuildMasterAnswer&, const GuildMasterAnswer&) = default;
};
// One colour index per cell of the 8 by 8 mark, rows of 8.
struct CreateGuild {
  std::string name;
  // The braces value-initialize the mark, so its contents are defined before any cell is set. With
  // rows of 8, the cell in row 2, column 3, both counted from 0, is number 2 * 8 + 3 = 19.
  ovrid_client::proto::msg::GuildMark mark{};
  friend bool operator==(const CreateGuild&, const CreateGuild&) = default;
};
struct GuildJoinRequest {
  ObjectId player = 0;
  friend bool operator==(const GuildJoinRequest&, const GuildJoinRequest&) = default;
};
struct GuildJoinAnswer {
  bool accept = false;
  friend bool operator==(const GuildJoinAnswer&, const GuildJoinAnswer&) = default;
};
struct GuildMembers {
  friend bool operator==(const GuildMembers&, const GuildMembers&) = default;
};
struct PartyAnswer {
  bool accept = false;
  friend bool operator==(const PartyAnswer&, const PartyAnswer&) = default;
};
struct FriendList {
  friend bool operator==(const FriendList&, const FriendList&) = default;
};
struct AddFriend {
  std::string name;
  friend bool operator==(const AddFriend&, const AddFriend&) = default;
};
struct FriendAnswer {
  bool accept = false;
  friend bool operator==(const FriendAnswer&, const FriendAnswer&) = default;
};
struct DeleteFriend {
  std::string name;
  friend bool operator==(const DeleteFriend&, const DeleteFriend&) = default;
};
struct LetterList {
  friend bool operator==(const LetterList&, const LetterList&) = default;
};
struct ReadLetter {
  // The same 16-bit value identifies a letter in DeleteLetter; the record's type alone decides
  // between reading and deleting.
  std::uint16_t letter = 0;
  friend bool operator==(const ReadLetter&, const ReadLetter&) = default;
};
struct DeleteLetter {
  std::uint16_t letter = 0;
  friend bool operator==(const DeleteLetter&, const DeleteLetter&) = default;
};
// Three strings in the order recipient, title, body; a mix-up compiles without complaint.
struct SendLetter {
  std::string recipient;
  std::string title;
  std::string body;
  friend bool operator==(const SendLetter&, const SendLetter&) = default;
};
struct PartyList {
  friend bool operator==(const PartyList&, const PartyList&) = default;
};
struct LeaveParty {
  friend bool operator==(const LeaveParty&, const LeaveParty&) = default;
};
struct KickPartyMember {
  // Party members are named here by text and not by ObjectId, unlike the trade and guild join
  // requests.
  std::string name;
  friend bool operator==(const KickPartyMember&, const KickPartyMember&) = default;
};
// Holds no wanted on or off value, as with the other toggles, so the state to flip must be looked
// up when the action is carried out.
struct ToggleAutoHunt {
  friend bool operator==(const ToggleAutoHunt&, const ToggleAutoHunt&) = default;
};
struct TogglePk {
  friend bool operator==(const TogglePk&, const TogglePk&) = default;
};
struct ToggleMusic {
  friend bool operator==(const ToggleMusic&, const ToggleMusic&) = default;
};
struct ToggleSound {
  friend bool operator==(const ToggleSound&, const ToggleSound&) = default;
};
// The entering overlay's way back; the same as EndSession.
struct BackToLogin {
  // Although it asks for the same thing, it is a separate alternative: number 59 against
  // EndSession's 1, and the two never compare equal.
  friend bool operator==(const BackToLogin&, const BackToLogin&) = default;
};
struct Exit {
  friend bool operator==(const Exit&, const Exit&) = default;
};
struct RestartForUpdate {
  friend bool operator==(const RestartForUpdate&, const RestartForUpdate&) = default;
};
struct RestartUpdateTask {
  friend bool operator==(const RestartUpdateTask&, const RestartUpdateTask&) = default;
};

}  // namespace action

// A base of its own, so that Variant is complete when UserAction names it as the argument of its
// other base. The order of the aliases is free; the order inside Variant is the numbering.
struct UserActions {
  using StartSession = action::StartSession;
  using EndSession = action::EndSession;
  using EnterWorld = action::EnterWorld;
  using CreateCharacter = action::CreateCharacter;
  using DeleteCharacter = action::DeleteCharacter;
  using Say = action::Say;
  using Whisper = action::Whisper;
  using MoveGate = action::MoveGate;
  using OpenNpcWindow = action::OpenNpcWindow;
  using TalkToNpc = action::TalkToNpc;
  using EnterCastle = action::EnterCastle;
  using EnterSquare = action::EnterSquare;
  using PickUp = action::PickUp;
  using StartHunt = action::StartHunt;
  using Buy = action::Buy;
  using Sell = action::Sell;
  using UseItem = action::UseItem;
  using UseItemOn = action::UseItemOn;
  using ChaosMix = action::ChaosMix;
  using RestorePets = action::RestorePets;
  using RevivePet = action::RevivePet;
  using AskEventEntry = action::AskEventEntry;
  using WarehouseZen = action::WarehouseZen;
  using MoveItem = action::MoveItem;
  using AddPoint = action::AddPoint;
  using CastBuff = action::CastBuff;
  using Summon = action::Summon;
  using CastSelfSkill = action::CastSelfSkill;
  using AttackTarget = action::AttackTarget;
  using Attack = action::Attack;
  using Teleport = action::Teleport;
  using PetCommand = action::PetCommand;
  using TradeRequest = action::TradeRequest;
  using TradeAnswer = action::TradeAnswer;
  using TradeZen = action::TradeZen;
  using TradeOk = action::TradeOk;
  using TradeCancel = action::TradeCancel;
  using GuildMasterAnswer = action::GuildMasterAnswer;
  using CreateGuild = action::CreateGuild;
  using GuildJoinRequest = action::GuildJoinRequest;
  using GuildJoinAnswer = action::GuildJoinAnswer;
  using GuildMembers = action::GuildMembers;
  using PartyAnswer = action::PartyAnswer;
  using FriendList = action::FriendList;
  using AddFriend = action::AddFriend;
  using FriendAnswer = action::FriendAnswer;
  using DeleteFriend = action::DeleteFriend;
  using LetterList = action::LetterList;
  using ReadLetter = action::ReadLetter;
  using DeleteLetter = action::DeleteLetter;
  using SendLetter = action::SendLetter;
  using PartyList = action::PartyList;
  using LeaveParty = action::LeaveParty;
  using KickPartyMember = action::KickPartyMember;
  using ToggleAutoHunt = action::ToggleAutoHunt;
  using TogglePk = action::TogglePk;
  using ToggleMusic = action::ToggleMusic;
  using ToggleSound = action::ToggleSound;
  using LeaveToCharacterList = action::LeaveToCharacterList;
  using BackToLogin = action::BackToLogin;
  using Exit = action::Exit;
  using RestartForUpdate = action::RestartForUpdate;
  using RestartUpdateTask = action::RestartUpdateTask;

  using Variant = std::variant<
      StartSession, EndSession, EnterWorld, CreateCharacter, DeleteCharacter, Say, Whisper,  // 0-6
      MoveGate, OpenNpcWindow, TalkToNpc, EnterCastle, EnterSquare, PickUp,                  // 7-12
      StartHunt, Buy, Sell, UseItem, UseItemOn, ChaosMix, RestorePets, RevivePet,            // 13-20
      AskEventEntry, WarehouseZen, MoveItem, AddPoint, CastBuff, Summon,                     // 21-26
      CastSelfSkill, AttackTarget, Attack, Teleport,                                         // 27-30
      PetCommand, TradeRequest, TradeAnswer, TradeZen, TradeOk, TradeCancel,                 // 31-36
      GuildMasterAnswer, CreateGuild, GuildJoinRequest, GuildJoinAnswer, GuildMembers,       // 37-41
      PartyAnswer, FriendList, AddFriend, FriendAnswer, DeleteFriend, LetterList,            // 42-47
      ReadLetter, DeleteLetter, SendLetter, PartyList, LeaveParty, KickPartyMember,          // 48-53
      ToggleAutoHunt, TogglePk, ToggleMusic, ToggleSound,                                    // 54-57
      LeaveToCharacterList, BackToLogin, Exit, RestartForUpdate, RestartUpdateTask>;         // 58-62
};

// Takes the record names from one base and the stored value from the other. The inherited
// constructors let a record turn into a UserAction directly, which to_user_action relies on in its
// return.
struct UserAction : UserActions, ovrid_client::SumType<UserActions::Variant> {
  using SumType::SumType;

  // Defined in a unit of their own: the variant's copy, move, destruction and comparison over every
  // alternative are among the heaviest instantiations of the build, and most units only pass the
  // value on.
  UserAction(const UserAction& other);
  UserAction& operator=(const UserAction& other);
  // Being noexcept lets containers such as std::vector move the elements when they grow; otherwise
  // they would copy them, strings included.
  UserAction(UserAction&& other) noexcept;
  UserAction& operator=(UserAction&& other) noexcept;
  // A declared destructor suppresses the implicit moves, so removing the move declarations above
  // would turn moves into copies.
  ~UserAction();

  friend bool operator==(const UserAction& a, const UserAction& b);
};

// Catches an alternative added or removed anywhere, even at the end, where no other number shifts.
static_assert(std::variant_size_v<UserAction::Variant> == 63);
// These spot checks catch shifts: a record inserted between Say and MoveGate makes MoveGate 8 and
// fails the next line. They do not cover each position. Swapping Buy and Sell, 14 and 15, would
// still compile, so keep the order by hand.
static_assert(variant_number<UserAction, UserAction::Say>() == 5);
static_assert(variant_number<UserAction, UserAction::MoveGate>() == 7);
static_assert(variant_number<UserAction, UserAction::PickUp>() == 12);
static_assert(variant_number<UserAction, UserAction::StartHunt>() == 13);
static_assert(variant_number<UserAction, UserAction::AskEventEntry>() == 21);
static_assert(variant_number<UserAction, UserAction::CastSelfSkill>() == 27);
static_assert(variant_number<UserAction, UserAction::Attack>() == 29);
static_assert(variant_number<UserAction, UserAction::PetCommand>() == 31);
static_assert(variant_number<UserAction, UserAction::GuildMasterAnswer>() == 37);
static_assert(variant_number<UserAction, UserAction::PartyAnswer>() == 42);
static_assert(variant_number<UserAction, UserAction::ReadLetter>() == 48);
static_assert(variant_number<UserAction, UserAction::ToggleAutoHunt>() == 54);
static_assert(variant_number<UserAction, UserAction::LeaveToCharacterList>() == 58);
// The last number is the count minus one. Appending an action leaves the existing numbers as they
// are, and then only the size assertion has to change, to 64 for one more.
static_assert(variant_number<UserAction, UserAction::RestartUpdateTask>() == 62);

// The select screen's requests are a subset of the frame's actions.
[[nodiscard]] UserAction to_user_action(vocab::SelectAction action);

}  // namespace ovrid_gui::vocab
