#pragma once
// What an action task or the hunt posts on the session's app_messages when its request is
// answered: one ActionOutcome each. A variant's index in ActionOutcome::Variant is its fixed
// number, 0 to 37; the frame update dispatches on it. Results are the client's replies as they
// came; the character-list records come from character_actions.hpp.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "vocab/character_actions.hpp"
#include "vocab/outcome_queue.hpp"
#include "vocab/npc_windows.hpp"
#include "vocab/request_results.hpp"
#include "vocab/user_action.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/social_errors.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_gui::vocab {

namespace outcome {

using ovrid_client::ObjectId;
using ItemRecord = ovrid_client::proto::msg::ItemRecord;

template <class T, class E>
using Result = std::expected<T, E>;

struct Say {
  Result<void, client::ChatError> result;
};
// The target and the line exactly as the action gave them.
struct Whisper {
  Result<void, client::ChatError> result;
  std::string target;
  std::string line;
};
// The gate is present only when a gate move was sent.
struct MoveGate {
  WalkToResult walk;
  std::optional<ovrid_client::data::Gate> gate;
  GateMove gate_move;
};
struct NpcWindow {
  NpcOpenResult result;
  ObjectId npc = 0;
  NpcKind kind;
};
struct TalkToNpc {
  ObjectId npc = 0;
  TalkResult result;
};
struct EnterCastle {
  Result<void, client::CastleEntryError> result;
};
struct EnterSquare {
  Result<void, client::SquareEntryError> result;
};
struct PickUp {
  PickUpResult result;
};
// The bought item with the inventory slot it went to.
struct Buy {
  Result<ItemRecord, client::NpcError> result;
};
// The character's zen after the sale.
struct Sell {
  Result<std::uint32_t, client::NpcError> result;
};
// Success is the slot's new durability (0: the item is gone); the item is the action's.
struct UseItem {
  Result<std::uint8_t, client::UseItemError> result;
  ItemRecord item;
};
// The target item as the inventory holds it after the use.
struct UseItemOn {
  Result<ItemRecord, client::UseItemError> result;
};

// A mix either made an item, or failed and left the box holding these records.
struct MixResults {
  struct Made {
    ItemRecord item;
    friend bool operator==(const Made&, const Made&) = default;
  };
  struct Failed {
    client::ItemList box;
    friend bool operator==(const Failed&, const Failed&) = default;
  };
  using Value = std::variant<Made, Failed>;
};

struct MixResult : MixResults, ovrid_client::SumType<MixResults::Value> {
  using SumType::SumType;
};

struct ChaosMix {
  Result<MixResult, client::NpcError> result;
};
struct RevivePet {
  Result<MixResult, client::NpcError> result;
};
struct RestorePets {
  Result<void, client::NpcError> result;
};
struct WarehouseZen {
  Result<void, client::NpcError> result;
};
// None: the entry is open now; else the minutes until it opens.
using EntryTime = std::optional<std::uint8_t>;
struct EventEntry {
  bool castle = false;  // else the Square
  Result<EntryTime, client::EventInfoError> result;
};
// How many items stayed in the closed window's box.
struct CloseNpcWindow {
  std::uint64_t left_in_box = 0;
};
struct MoveItem {
  Result<void, client::MoveItemError> result;
};
// The stat's new value.
struct AddPoint {
  Result<std::uint16_t, client::AddPointError> result;
};
struct Skill {
  Result<void, client::AttackError> result;
};
struct Attack {
  Result<void, client::AttackError> result;
};
struct Teleport {
  Result<void, client::TeleportError> result;
};
struct Friend {
  Result<void, client::FriendError> result;
};
struct ReadLetter {
  Result<std::string, client::FriendError> result;
  std::uint16_t letter = 0;
};
struct SendLetter {
  Result<void, client::FriendError> result;
};
struct DeleteLetter {
  Result<void, client::FriendError> result;
};
struct Party {
  Result<void, client::PartyError> result;
};
struct PetCommand {
  Result<void, client::PetError> result;
};
struct Trade {
  Result<void, client::TradeError> result;
};
struct GuildMasterAnswer {
  Result<void, client::GuildError> result;
  bool answer = false;  // as it was sent
};
struct CreateGuild {
  Result<void, client::GuildError> result;
};
struct GuildJoin {
  Result<void, client::GuildError> result;
};
// The attack's name matters for reason 7 only; the detail is the kill count for reason 2 and
// the missing thing for reason 7.
struct HuntEnded {
  std::uint64_t start_number = 0;
  std::uint8_t reason = 0;
  std::uint8_t detail = 0;
  std::string attack_name;
};

}  // namespace outcome

struct ActionOutcomes {
  using EnterWorld = outcome::EnterWorld;
  using LeaveToCharacterList = outcome::LeaveToCharacterList;
  using CreateCharacter = outcome::CreateCharacter;
  using DeleteCharacter = outcome::DeleteCharacter;
  using Say = outcome::Say;
  using Whisper = outcome::Whisper;
  using MoveGate = outcome::MoveGate;
  using NpcWindow = outcome::NpcWindow;
  using TalkToNpc = outcome::TalkToNpc;
  using EnterCastle = outcome::EnterCastle;
  using EnterSquare = outcome::EnterSquare;
  using PickUp = outcome::PickUp;
  using Buy = outcome::Buy;
  using Sell = outcome::Sell;
  using UseItem = outcome::UseItem;
  using UseItemOn = outcome::UseItemOn;
  using ChaosMix = outcome::ChaosMix;
  using RevivePet = outcome::RevivePet;
  using RestorePets = outcome::RestorePets;
  using WarehouseZen = outcome::WarehouseZen;
  using EventEntry = outcome::EventEntry;
  using CloseNpcWindow = outcome::CloseNpcWindow;
  using MoveItem = outcome::MoveItem;
  using AddPoint = outcome::AddPoint;
  using Skill = outcome::Skill;
  using Attack = outcome::Attack;
  using Teleport = outcome::Teleport;
  using Friend = outcome::Friend;
  using ReadLetter = outcome::ReadLetter;
  using SendLetter = outcome::SendLetter;
  using DeleteLetter = outcome::DeleteLetter;
  using Party = outcome::Party;
  using PetCommand = outcome::PetCommand;
  using Trade = outcome::Trade;
  using GuildMasterAnswer = outcome::GuildMasterAnswer;
  using CreateGuild = outcome::CreateGuild;
  using GuildJoin = outcome::GuildJoin;
  using HuntEnded = outcome::HuntEnded;

  using Variant = std::variant<
      EnterWorld, LeaveToCharacterList, CreateCharacter, DeleteCharacter, Say, Whisper,         // 0-5
      MoveGate, NpcWindow, TalkToNpc, EnterCastle, EnterSquare, PickUp,                         // 6-11
      Buy, Sell, UseItem, UseItemOn, ChaosMix, RevivePet, RestorePets, WarehouseZen,            // 12-19
      EventEntry, CloseNpcWindow, MoveItem, AddPoint, Skill, Attack, Teleport,                  // 20-26
      Friend, ReadLetter, SendLetter, DeleteLetter, Party, PetCommand, Trade,                   // 27-33
      GuildMasterAnswer, CreateGuild, GuildJoin, HuntEnded>;                                    // 34-37
};

struct ActionOutcome : ActionOutcomes, ovrid_client::SumType<ActionOutcomes::Variant> {
  using SumType::SumType;

  // Defined in a unit of their own, as UserAction's.
  ActionOutcome(const ActionOutcome& other);
  ActionOutcome& operator=(const ActionOutcome& other);
  ActionOutcome(ActionOutcome&& other) noexcept;
  ActionOutcome& operator=(ActionOutcome&& other) noexcept;
  ~ActionOutcome();

};

// The session's app_messages, from the tasks to the UI thread.
using OutcomeSender = OutcomeQueue<ActionOutcome>::Sender;
using OutcomeReceiver = OutcomeQueue<ActionOutcome>::Receiver;

static_assert(std::variant_size_v<ActionOutcome::Variant> == 38);
static_assert(variant_number<ActionOutcome, ActionOutcome::Say>() == 4);
static_assert(variant_number<ActionOutcome, ActionOutcome::PickUp>() == 11);
static_assert(variant_number<ActionOutcome, ActionOutcome::EventEntry>() == 20);
static_assert(variant_number<ActionOutcome, ActionOutcome::Friend>() == 27);
static_assert(variant_number<ActionOutcome, ActionOutcome::Trade>() == 33);
static_assert(variant_number<ActionOutcome, ActionOutcome::HuntEnded>() == 37);

}  // namespace ovrid_gui::vocab
