/*
 * Holds one request from the player as a plain value: a small struct for each kind of request, and
 * a variant that holds one of them. A struct carries just the data of its request, such as ids,
 * slots, tile coordinates or text, and does no work itself. UserAction wraps a struct by implicit
 * conversion, and comparing two actions compares the kind first and then the fields. The place of
 * a struct in the variant is its number, which variant_number finds at compile time and the
 * assertions near the end pin, so the order of the list matters as much as its content.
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

#include "app/character_actions.hpp"
#include "app/npc_windows.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_gui::app {

namespace action {

using ovrid_client::ObjectId;

// A friend function leaves the record an aggregate, so it can still be brace-initialised. The
// variant's equality needs a comparison from every alternative, so a new record needs this line
// too.
#define KESTRO_ACTION_EQ(Name) friend bool operator==(const Name&, const Name&) = default

// Start a session from the login form.
struct StartSession {
  KESTRO_ACTION_EQ(StartSession);
};
// Text is held in owned strings, here and in the records below, so it does not depend on the
// screen's input still being there when the action is carried out.
struct Say {
  std::string line;  // as typed
  KESTRO_ACTION_EQ(Say);
};
struct Whisper {
  std::string target;
  std::string line;
  KESTRO_ACTION_EQ(Whisper);
};
// Walk to the tile and through the gate found there.
struct MoveGate {
  // Tile coordinates are one byte each, here and in Attack and Teleport, so they run from 0 to
  // 255.
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  KESTRO_ACTION_EQ(MoveGate);
};
struct OpenNpcWindow {
  ObjectId npc = 0;
  NpcKind kind;
  KESTRO_ACTION_EQ(OpenNpcWindow);
};
struct TalkToNpc {
  ObjectId npc = 0;
  KESTRO_ACTION_EQ(TalkToNpc);
};
struct EnterCastle {
  std::uint8_t castle = 0;
  std::uint8_t cloak_slot = 0;
  KESTRO_ACTION_EQ(EnterCastle);
};
struct EnterSquare {
  std::uint8_t square = 0;
  std::uint8_t ticket_slot = 0;
  KESTRO_ACTION_EQ(EnterSquare);
};
struct PickUp {
  ObjectId item = 0;
  KESTRO_ACTION_EQ(PickUp);
};
// Mode bits: low 16 the chosen target's id, bit 16 that target is a player, top byte 1 for a
// chosen target and 2 for a resumed hunt.
struct StartHunt {
  // A chosen player with id 0x0123 gives 0x01010123, and a chosen target that is no player
  // 0x01000123. The default 0 has neither 1 nor 2 in its top byte.
  std::uint32_t mode = 0;
  KESTRO_ACTION_EQ(StartHunt);
};
struct Buy {
  std::uint8_t shop_slot = 0;
  KESTRO_ACTION_EQ(Buy);
};
struct Sell {
  std::uint8_t slot = 0;
  KESTRO_ACTION_EQ(Sell);
};
// The item as the inventory showed it when it was used; the outcome carries it back.
struct UseItem {
  std::uint8_t slot = 0;
  // Part of the equality, so two uses of one slot differ if the slot showed different items.
  ovrid_client::proto::msg::ItemRecord item;
  KESTRO_ACTION_EQ(UseItem);
};
struct UseItemOn {
  std::uint8_t source = 0;
  std::uint8_t target = 0;
  KESTRO_ACTION_EQ(UseItemOn);
};
struct ChaosMix {
  std::uint8_t mix_kind = 0;
  KESTRO_ACTION_EQ(ChaosMix);
};
struct RestorePets {
  KESTRO_ACTION_EQ(RestorePets);
};
struct RevivePet {
  std::uint8_t mix_kind = 0;
  KESTRO_ACTION_EQ(RevivePet);
};
struct AskEventEntry {
  bool castle = false;  // else the Square
  std::uint8_t tier = 0;
  KESTRO_ACTION_EQ(AskEventEntry);
};
struct WarehouseZen {
  // Unsigned, so the direction sits in the flag: {500, true} puts 500 in and {500, false} takes
  // 500 out.
  std::uint32_t amount = 0;
  bool deposit = false;  // into the warehouse; else out of it
  KESTRO_ACTION_EQ(WarehouseZen);
};
struct MoveItem {
  // A slot number means something only together with its container. The defaults name inventory
  // slot 0 on both sides.
  ContainerKind from = ContainerKind::Inventory;
  std::uint8_t from_slot = 0;
  ContainerKind to = ContainerKind::Inventory;
  std::uint8_t to_slot = 0;
  KESTRO_ACTION_EQ(MoveItem);
};
struct AddPoint {
  std::uint8_t stat = 0;
  KESTRO_ACTION_EQ(AddPoint);
};
struct CastBuff {
  ObjectId target = 0;
  std::uint8_t skill = 0;
  KESTRO_ACTION_EQ(CastBuff);
};
struct Summon {
  std::uint8_t skill = 0;
  KESTRO_ACTION_EQ(Summon);
};
struct CastSelfSkill {
  KESTRO_ACTION_EQ(CastSelfSkill);
};
// Carries no target, so whoever carries it out has to get one elsewhere; Attack brings its own
// tile.
struct AttackTarget {
  KESTRO_ACTION_EQ(AttackTarget);
};
// An area skill aimed at a tile.
struct Attack {
  std::uint8_t skill = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  KESTRO_ACTION_EQ(Attack);
};
struct Teleport {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  KESTRO_ACTION_EQ(Teleport);
};
struct PetCommand {
  // Empty is not the same as id 0: the two compare unequal.
  std::optional<ObjectId> target;
  std::uint8_t mode = 0;
  KESTRO_ACTION_EQ(PetCommand);
};
struct TradeRequest {
  ObjectId player = 0;
  KESTRO_ACTION_EQ(TradeRequest);
};
// The records with an accept field default it to false, so one left unfilled declines.
struct TradeAnswer {
  bool accept = false;
  KESTRO_ACTION_EQ(TradeAnswer);
};
struct TradeZen {
  std::uint32_t amount = 0;
  KESTRO_ACTION_EQ(TradeZen);
};
struct TradeOk {
  bool confirm = false;
  KESTRO_ACTION_EQ(TradeOk);
};
struct TradeCancel {
  KESTRO_ACTION_EQ(TradeCancel);
};
struct GuildMasterAnswer {
  bool answer = false;
  KESTRO_ACTION_EQ(GuildMasterAnswer);
};
// One colour index per cell of the 8 by 8 mark, rows of 8.
struct CreateGuild {
  std::string name;
  // With rows and columns counted from 0, the cell at row 2, column 3 is entry 2 * 8 + 3 = 19.
  ovrid_client::proto::msg::GuildMark mark{};
  KESTRO_ACTION_EQ(CreateGuild);
};
struct GuildJoinRequest {
  ObjectId player = 0;
  KESTRO_ACTION_EQ(GuildJoinRequest);
};
struct GuildJoinAnswer {
  bool accept = false;
  KESTRO_ACTION_EQ(GuildJoinAnswer);
};
struct GuildMembers {
  KESTRO_ACTION_EQ(GuildMembers);
};
struct PartyAnswer {
  bool accept = false;
  KESTRO_ACTION_EQ(PartyAnswer);
};
struct FriendList {
  KESTRO_ACTION_EQ(FriendList);
};
struct AddFriend {
  std::string name;
  KESTRO_ACTION_EQ(AddFriend);
};
struct FriendAnswer {
  bool accept = false;
  KESTRO_ACTION_EQ(FriendAnswer);
};
struct DeleteFriend {
  std::string name;
  KESTRO_ACTION_EQ(DeleteFriend);
};
struct LetterList {
  KESTRO_ACTION_EQ(LetterList);
};
struct ReadLetter {
  std::uint16_t letter = 0;
  KESTRO_ACTION_EQ(ReadLetter);
};
struct DeleteLetter {
  std::uint16_t letter = 0;
  KESTRO_ACTION_EQ(DeleteLetter);
};
struct SendLetter {
  std::string recipient;
  std::string title;
  std::string body;
  KESTRO_ACTION_EQ(SendLetter);
};
struct PartyList {
  KESTRO_ACTION_EQ(PartyList);
};
struct LeaveParty {
  KESTRO_ACTION_EQ(LeaveParty);
};
struct KickPartyMember {
  std::string name;
  KESTRO_ACTION_EQ(KickPartyMember);
};
// The toggle records carry no wanted state. The switches flip whatever they hold, so two toggles
// in a row end where they began.
struct ToggleAutoHunt {
  KESTRO_ACTION_EQ(ToggleAutoHunt);
};
struct TogglePk {
  KESTRO_ACTION_EQ(TogglePk);
};
struct ToggleMusic {
  KESTRO_ACTION_EQ(ToggleMusic);
};
struct ToggleSound {
  KESTRO_ACTION_EQ(ToggleSound);
};
// The entering overlay's way back; the same as EndSession.
struct BackToLogin {
  KESTRO_ACTION_EQ(BackToLogin);
};
struct Exit {
  KESTRO_ACTION_EQ(Exit);
};
struct RestartForUpdate {
  KESTRO_ACTION_EQ(RestartForUpdate);
};
struct RestartUpdateTask {
  KESTRO_ACTION_EQ(RestartUpdateTask);
};

#undef KESTRO_ACTION_EQ

}  // namespace action

// One action of any kind. The aliases let callers write UserAction::Name for records that live in
// namespace action. A new action needs its record, an alias and a place in Variant; that place is
// its number, so putting it anywhere but the end renumbers those after it. There is no default
// constructor, so "no action" has to be expressed outside, for example with an optional.
struct UserAction {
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

  // Implicit on purpose of use: a function returning UserAction can return action::Buy{3}
  // directly, and a temporary's strings are moved. Without the constraint, copying a non-const
  // UserAction would pick this template over the copy constructor and try to build the variant
  // from a whole UserAction.
  template <class Alternative>
    requires(!std::is_same_v<std::remove_cvref_t<Alternative>, UserAction>)
  UserAction(Alternative&& alternative) : v(std::forward<Alternative>(alternative)) {}

  // v.index() is the action's number: 14 for a Buy.
  Variant v;
  friend bool operator==(const UserAction&, const UserAction&) = default;
};

// The number of a variant type: its index in the sum type's Variant.
template <class Sum, class Alternative, std::size_t I = 0>
[[nodiscard]] consteval std::size_t variant_number() {
  static_assert(I < std::variant_size_v<typename Sum::Variant>, "not an alternative");
  if constexpr (std::is_same_v<std::variant_alternative_t<I, typename Sum::Variant>, Alternative>) {
    return I;
  } else {
    return variant_number<Sum, Alternative, I + 1>();
  }
}

// These pin the numbering, so a shifted list fails to build. A record put in ahead of Say would
// make it 6 instead of 5; one added after RestartUpdateTask changes only this count.
static_assert(std::variant_size_v<UserAction::Variant> == 63);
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
// With the count of 63 this also proves that RestartUpdateTask is the last alternative.
static_assert(variant_number<UserAction, UserAction::RestartUpdateTask>() == 62);

// The select screen's requests are a subset of the frame's actions.
[[nodiscard]] UserAction to_user_action(select::SelectAction action);

}  // namespace ovrid_gui::app
