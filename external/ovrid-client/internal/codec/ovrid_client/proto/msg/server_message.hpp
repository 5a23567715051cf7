/*
 * Gives every received frame one typed form. A frame's kind and body go into decode_message, the
 * selection table supplies the layout whose decode function reads the bytes, and the result is a
 * ServerMessage holding one alternative of a variant; a frame without a fitting layout becomes
 * Unknown. The structs are plain data with value comparison, and their optionals mark parts that a
 * frame may leave out. Nothing here touches the world: the receiver matches on the alternative and
 * calls the fitting World operation, adding context such as the current map.
 */
#pragma once
// The decoded form of one received frame.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"
#include "ovrid_client/proto/msg/view_records.hpp"
#include "ovrid_client/sum_type.hpp"

namespace ovrid_client::proto::msg {

using ItemList = std::vector<ItemRecord>;

// One alternative per message kind, in the order the frame handler matches them, plus Unknown.
// Every alternative owns its texts and lists.
struct ServerMessageKinds {
  // --- update service
  using UpdateAnswer = msg::UpdateAnswer;
  struct UpdateChunk {
    std::uint8_t status = 0;
    std::uint32_t build_id = 0;
    std::uint32_t offset = 0;
    std::vector<std::uint8_t> data;
    friend bool operator==(const UpdateChunk&, const UpdateChunk&) = default;
  };

  // --- login flow
  struct Greeting {
    // World has no field for the own id and takes it as an argument of put_players, so the value
    // has to be kept outside World.
    ObjectId own_id = 0;
    friend bool operator==(const Greeting&, const Greeting&) = default;
  };
  struct LoginResult {
    std::uint8_t code = 0;
    friend bool operator==(const LoginResult&, const LoginResult&) = default;
  };
  struct CharacterList {
    std::vector<CharacterEntry> characters;
    friend bool operator==(const CharacterList&, const CharacterList&) = default;
  };
  struct CharacterCreated {
    struct Character {
      std::string name;
      std::uint8_t slot = 0;
      std::uint16_t level = 0;
      ClassByte class_byte = 0;
      // A text that went through decode_gbk_field is trimmed and has malformed bytes replaced by
      // U+FFFD, so the original bytes cannot always be rebuilt from it; that is why they travel
      // alongside.
      NameField name_bytes{};  // the name field as it came
      friend bool operator==(const Character&, const Character&) = default;
    };
    std::uint8_t result = 0;
    // Test this optional before use; the result code is passed on raw and does not by itself
    // guarantee a character.
    std::optional<Character> character;
    friend bool operator==(const CharacterCreated&, const CharacterCreated&) = default;
  };
  struct CharacterDeleted {
    std::uint8_t result = 0;
    friend bool operator==(const CharacterDeleted&, const CharacterDeleted&) = default;
  };
  struct WorldEntered {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t map = 0;
    Facing direction{};
    // CharacterFigures is the base part of world::CharacterCounters. The level and class byte are
    // added there and come from the character list, so a handler must not lose them when it stores
    // these figures.
    std::optional<CharacterFigures> figures;
    friend bool operator==(const WorldEntered&, const WorldEntered&) = default;
  };
  // The arrival is the whole message. Two empty structs compare equal, so only the variant's
  // alternative tells this kind from the other field-less ones.
  struct CharacterListReturn {
    friend bool operator==(const CharacterListReturn&, const CharacterListReturn&) = default;
  };

  // --- own character
  struct Relocated {
    std::uint8_t move_number = 0;  // 0 after a teleport, else a move through a gate
    std::uint8_t map = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const Relocated&, const Relocated&) = default;
  };
  struct Respawned {
    struct Figures {
      std::uint16_t hp = 0;
      std::uint16_t mp = 0;
      std::uint32_t experience = 0;
      std::uint32_t zen = 0;
      friend bool operator==(const Figures&, const Figures&) = default;
    };
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t map = 0;
    // One optional around all four figures: they are present or absent together. Absent means not
    // sent, which differs from figures that are zero.
    std::optional<Figures> figures;
    friend bool operator==(const Respawned&, const Respawned&) = default;
  };
  // Current and maximum HP and MP are four separate types although each holds a single 16-bit
  // number, so a match by type cannot mix them up.
  struct HpChanged {
    std::uint16_t hp = 0;
    friend bool operator==(const HpChanged&, const HpChanged&) = default;
  };
  struct MaxHpChanged {
    std::uint16_t max_hp = 0;
    friend bool operator==(const MaxHpChanged&, const MaxHpChanged&) = default;
  };
  struct MpChanged {
    std::uint16_t mp = 0;
    friend bool operator==(const MpChanged&, const MpChanged&) = default;
  };
  struct MaxMpChanged {
    std::uint16_t max_mp = 0;
    friend bool operator==(const MaxMpChanged&, const MaxMpChanged&) = default;
  };
  struct Damage {
    ObjectId target = 0;
    std::uint16_t damage = 0;
    // The range is 0 to 6. A raw type of 4 stays 4, while 6 to 15 all become 6, so a switch over
    // seven cases covers every value.
    std::uint8_t type = 0;      // min(raw type, 6)
    // Kept because the cap loses information. Messages with raw types 7 and 9 share type 6 but
    // still compare unequal through this field.
    std::uint8_t raw_type = 0;  // 4 bits
    friend bool operator==(const Damage&, const Damage&) = default;
  };
  struct ExpGained {
    // With the bit set this is a different map key from the same id without it, so a look-up in
    // the world must use the form under which the object was stored.
    ObjectId killed = 0;  // top bit not masked
    // Holds at most 65535, while Respawned::Figures counts experience in 32 bits; keep any running
    // total in the wider type.
    std::uint16_t experience = 0;
    friend bool operator==(const ExpGained&, const ExpGained&) = default;
  };
  // Brings the new maxima but no current HP or MP; those have messages of their own.
  struct LevelUp {
    std::uint16_t level = 0;
    std::uint16_t free_points = 0;
    std::uint16_t max_hp = 0;
    std::uint16_t max_mp = 0;
    friend bool operator==(const LevelUp&, const LevelUp&) = default;
  };
  struct PointAdded {
    Stat stat{};
    std::uint16_t value = 0;
    friend bool operator==(const PointAdded&, const PointAdded&) = default;
  };
  struct PetInfo {
    std::uint8_t box_kind = 0;  // 0 inventory, 1 warehouse
    // Together with box_kind this forms the key of world::PetTable. Slot 5 in the warehouse is {1,
    // 5}, a different pet from {0, 5} in the inventory, so the slot alone does not identify one.
    std::uint8_t slot = 0;
    std::uint8_t info = 0;
    std::optional<std::uint8_t> durability;
    friend bool operator==(const PetInfo&, const PetInfo&) = default;
  };
  // world::PetMode has the same two fields in the opposite order, target first. Copy them by name,
  // since a positional initialiser written for one does not fit the other.
  struct PetMode {
    PetOrder mode{};
    std::optional<ObjectId> target;  // AttackTarget only
    friend bool operator==(const PetMode&, const PetMode&) = default;
  };
  struct PetAttack {
    bool attack = false;
    ObjectId owner = 0;
    ObjectId target = 0;
    friend bool operator==(const PetAttack&, const PetAttack&) = default;
  };
  // The counterpart of World::learned_skills, with the same element type. SkillAdded and
  // SkillRemoved name a single skill each.
  struct SkillList {
    std::vector<std::uint8_t> skills;
    friend bool operator==(const SkillList&, const SkillList&) = default;
  };
  struct SkillAdded {
    std::uint8_t skill = 0;
    friend bool operator==(const SkillAdded&, const SkillAdded&) = default;
  };
  struct SkillRemoved {
    std::uint8_t skill = 0;
    friend bool operator==(const SkillRemoved&, const SkillRemoved&) = default;
  };
  using KeySettings = msg::KeySettings;
  struct AreaSkillUsed {
    std::uint8_t skill = 0;
    ObjectId caster = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t direction = 0;
    friend bool operator==(const AreaSkillUsed&, const AreaSkillUsed&) = default;
  };
  struct SkillUsed {
    std::uint8_t skill = 0;
    ObjectId caster = 0;
    ObjectId target = 0;
    bool target_flag = false;
    friend bool operator==(const SkillUsed&, const SkillUsed&) = default;
  };
  struct SkillState {
    ObjectId object = 0;
    std::uint8_t skill = 0;
    std::uint8_t state = 0;
    friend bool operator==(const SkillState&, const SkillState&) = default;
  };
  struct SkillCancelled {
    std::uint8_t skill = 0;
    ObjectId object = 0;
    friend bool operator==(const SkillCancelled&, const SkillCancelled&) = default;
  };

  // --- objects in view
  struct ObjectAction {
    ObjectId object = 0;
    std::uint8_t direction = 0;  // 0..7
    std::uint8_t action = 0;     // 0x78 is an attack
    friend bool operator==(const ObjectAction&, const ObjectAction&) = default;
  };
  struct EquipmentChanged {
    ObjectId object = 0;
    // World::set_player_look takes a part number and a world::PartLook, not this type, so the
    // handler has to translate. In PartLook a part without an item means it is now empty.
    EquipmentLook look;
    friend bool operator==(const EquipmentChanged&, const EquipmentChanged&) = default;
  };

  // --- notices
  struct ServerNotice {
    std::uint8_t type = 0;
    std::string text;
    friend bool operator==(const ServerNotice&, const ServerNotice&) = default;
  };
  struct BannerNotice {
    std::string text;
    std::array<std::uint8_t, 3> colour{};
    std::uint8_t repeat = 0;
    friend bool operator==(const BannerNotice&, const BannerNotice&) = default;
  };

  // World::put_players takes these entries as a span, with the own id and the map as separate
  // arguments from the caller.
  struct PlayersInView {
    std::vector<PlayerEntry> players;
    friend bool operator==(const PlayersInView&, const PlayersInView&) = default;
  };
  struct MonstersInView {
    std::vector<MonsterEntry> monsters;
    friend bool operator==(const MonstersInView&, const MonstersInView&) = default;
  };
  // These summons are kept as world::Monster records too, marked by from_summons, so one id
  // look-up serves monsters, NPCs and summons alike.
  struct SummonsInView {
    std::vector<SummonEntry> summons;
    friend bool operator==(const SummonsInView&, const SummonsInView&) = default;
  };
  struct Percentage {
    // The receiver does the mapping: 0 fits an empty OwnState::percentage, 60 stays 60 and 130 is
    // shown as 100.
    std::uint8_t value = 0;  // raw: 0 means none, above 100 shown as 100
    friend bool operator==(const Percentage&, const Percentage&) = default;
  };
  // Not the same as leaving the view. World::remove_object handles a death and keeps a monster's
  // name in recent_dead for late messages, while ObjectsGone belongs to World::remove_objects.
  struct ObjectDied {
    ObjectId object = 0;
    friend bool operator==(const ObjectDied&, const ObjectDied&) = default;
  };
  struct GroundItemsInView {
    std::vector<GroundItemEntry> items;
    friend bool operator==(const GroundItemsInView&, const GroundItemsInView&) = default;
  };
  // Ground items have their own departure message because World::remove_objects leaves them alone;
  // an ObjectsGone with the same number must not take an item away.
  struct GroundItemsGone {
    std::vector<ObjectId> ids;  // flag bit dropped
    friend bool operator==(const GroundItemsGone&, const GroundItemsGone&) = default;
  };

  // --- items and NPC windows
  struct PickUpResult {
    // Gives the variant its third index. A default-constructed result holds Money, the first
    // alternative, so "nothing" has to be set explicitly. The first two indexes agree with
    // world::GroundItem: 0 money, 1 item.
    struct Nothing {
      friend bool operator==(const Nothing&, const Nothing&) = default;
    };
    // The index is the result's kind: 0 money (the new zen), 1 an item in its inventory slot,
    // 2 nothing picked up.
    std::variant<Money, ItemRecord, Nothing> result;
    friend bool operator==(const PickUpResult&, const PickUpResult&) = default;
  };
  // A vector, so two records may name the same slot; World::replace_inventory lets the later one
  // win.
  struct InventoryList {
    ItemList items;
    friend bool operator==(const InventoryList&, const InventoryList&) = default;
  };
  struct ItemRemoved {
    std::uint8_t slot = 0;
    friend bool operator==(const ItemRemoved&, const ItemRemoved&) = default;
  };
  // Only the durability byte of the item in that slot is sent. ItemChanged, by contrast, brings a
  // whole record.
  struct DurabilityChanged {
    std::uint8_t slot = 0;
    std::uint8_t durability = 0;
    friend bool operator==(const DurabilityChanged&, const DurabilityChanged&) = default;
  };
  struct ItemChanged {
    ItemRecord item;
    friend bool operator==(const ItemChanged&, const ItemChanged&) = default;
  };
  struct PartyList {
    std::vector<PartyMember> members;
    friend bool operator==(const PartyList&, const PartyList&) = default;
  };
  // Names no member, so it cannot say who left a party that others stay in.
  struct PartyLeft {
    friend bool operator==(const PartyLeft&, const PartyLeft&) = default;
  };
  struct PartyHealth {
    std::vector<PartyHealthEntry> entries;
    friend bool operator==(const PartyHealth&, const PartyHealth&) = default;
  };
  struct NpcItemList {
    // The message does not say which of the two it is. ItemWindows keeps shop and warehouse apart,
    // so the receiver has to know from elsewhere which window is open.
    ItemList items;  // a shop or the warehouse
    friend bool operator==(const NpcItemList&, const NpcItemList&) = default;
  };
  struct MixBoxItemList {
    // world::MixBox also holds a mix_kind, which this list does not bring; it starts as
    // CHAOS_MACHINE_MIX.
    ItemList items;
    friend bool operator==(const MixBoxItemList&, const MixBoxItemList&) = default;
  };
  struct TrainerBoxItemList {
    ItemList items;
    friend bool operator==(const TrainerBoxItemList&, const TrainerBoxItemList&) = default;
  };
  struct NpcAnswer {
    std::uint8_t window_kind = 0;
    friend bool operator==(const NpcAnswer&, const NpcAnswer&) = default;
  };
  struct NpcEventAnswer {
    std::uint8_t kind = 0;  // 0..2
    // Left undecoded for the receiver to read according to kind.
    std::array<std::uint8_t, 6> data{};
    friend bool operator==(const NpcEventAnswer&, const NpcEventAnswer&) = default;
  };
  struct MixResult {
    std::uint8_t result = 0;
    std::optional<ItemRecord> item;  // slot 0
    friend bool operator==(const MixResult&, const MixResult&) = default;
  };
  struct BuyResult {
    std::optional<ItemRecord> item;  // none: refused
    friend bool operator==(const BuyResult&, const BuyResult&) = default;
  };
  struct SellResult {
    // An optional rather than a bare number, so that a sale leaving 0 zen stays distinct from a
    // refusal.
    std::optional<std::uint32_t> zen;  // none: refused
    friend bool operator==(const SellResult&, const SellResult&) = default;
  };
  struct RepairResult {
    // Unlike SellResult there is no separate state for a refusal, so the receiver sees only the
    // number.
    std::uint32_t zen = 0;
    friend bool operator==(const RepairResult&, const RepairResult&) = default;
  };
  // Both balances come together, and they live in different places: world::Warehouse holds the
  // first and is absent while its window is closed.
  struct WarehouseZenResult {
    std::uint32_t warehouse_zen = 0;
    std::uint32_t inventory_zen = 0;
    friend bool operator==(const WarehouseZenResult&, const WarehouseZenResult&) = default;
  };
  // Carries a box and a slot but no item record, so which item was to be moved must be remembered
  // from the request.
  struct ItemMoveResult {
    std::uint8_t box_kind = 0;
    std::uint8_t slot = 0;
    friend bool operator==(const ItemMoveResult&, const ItemMoveResult&) = default;
  };

  struct ObjectMoved {
    ObjectId object = 0;  // top bit kept
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    friend bool operator==(const ObjectMoved&, const ObjectMoved&) = default;
  };
  struct ObjectsGone {
    // Fits World::remove_objects, which also drops the objects' life bars. The ids must have the
    // same top bit as the stored keys, or the look-up misses.
    std::vector<ObjectId> ids;  // top bit kept
    friend bool operator==(const ObjectsGone&, const ObjectsGone&) = default;
  };
  struct PlayerState {
    ObjectId object = 0;
    std::uint8_t state = 0;
    friend bool operator==(const PlayerState&, const PlayerState&) = default;
  };

  // --- chat
  struct Chat {
    std::string sender;
    std::string text;
    friend bool operator==(const Chat&, const Chat&) = default;
  };
  // The same fields as Chat under a type of its own: a whisper and a chat line with equal texts
  // are still different messages.
  struct Whisper {
    std::string sender;
    std::string text;
    friend bool operator==(const Whisper&, const Whisper&) = default;
  };
  struct KeepAliveEcho {
    std::uint32_t value = 0;
    friend bool operator==(const KeepAliveEcho&, const KeepAliveEcho&) = default;
  };
  struct EffectTimer {
    std::uint8_t kind = 0;
    std::uint16_t value = 0;
    friend bool operator==(const EffectTimer&, const EffectTimer&) = default;
  };
  struct MonsterOwner {
    ObjectId monster = 0;
    std::string owner;
    friend bool operator==(const MonsterOwner&, const MonsterOwner&) = default;
  };
  struct LifeBar {
    ObjectId object = 0;
    std::uint16_t monster_class = 0;  // of the summon the bar tracks
    std::uint8_t percent = 0;
    // Reaches at most 16777215. A missing value and a real 0 look the same here, so 0 cannot be
    // taken as proof that the summon is dead. With percent it points to a maximum: 500 life at 25
    // percent suggests 2000. Guard against percent 0 before dividing.
    std::uint32_t life = 0;  // 24 bits; 0 when not sent
    friend bool operator==(const LifeBar&, const LifeBar&) = default;
  };
  struct NpcTalkText {
    std::uint16_t text_number = 0;
    friend bool operator==(const NpcTalkText&, const NpcTalkText&) = default;
  };

  // --- events
  struct CastleEntryResult {
    std::uint8_t result = 0;
    friend bool operator==(const CastleEntryResult&, const CastleEntryResult&) = default;
  };
  using CastleState = msg::CastleState;
  struct EventTimer {
    std::uint8_t kind = 0;  // 0..4
    std::uint8_t raw = 0;
    friend bool operator==(const EventTimer&, const EventTimer&) = default;
  };
  using EventScore = msg::EventScore;
  // Does not name the square. World::square_note holds the one asked for, so it has to survive
  // until this answer arrives.
  struct SquareEntryResult {
    std::uint8_t result = 0;
    friend bool operator==(const SquareEntryResult&, const SquareEntryResult&) = default;
  };
  struct EventEntryInfo {
    std::array<std::uint8_t, 2> answer{};
    friend bool operator==(const EventEntryInfo&, const EventEntryInfo&) = default;
  };
  struct SquareState {
    std::uint8_t state = 0;  // 0..2
    friend bool operator==(const SquareState&, const SquareState&) = default;
  };
  using EventRanking = msg::EventRanking;

  // --- trade
  struct TradeAsked {
    std::string name;
    friend bool operator==(const TradeAsked&, const TradeAsked&) = default;
  };
  // Name and level are just what the world::Trade constructor takes; offers, zen and confirmations
  // start empty there.
  struct TradeOpened {
    std::string name;
    std::uint16_t level = 0;
    friend bool operator==(const TradeOpened&, const TradeOpened&) = default;
  };
  struct TradeItemAdded {
    // The slot inside the record counts trade-box places. Using it as an inventory key would
    // overwrite an unrelated item.
    ItemRecord item;  // slot: the trade-box slot
    friend bool operator==(const TradeItemAdded&, const TradeItemAdded&) = default;
  };
  struct TradeItemRemoved {
    std::uint8_t slot = 0;
    friend bool operator==(const TradeItemRemoved&, const TradeItemRemoved&) = default;
  };
  // No amount comes back, so the accepted sum must be remembered from the request.
  struct TradeZenAccepted {
    friend bool operator==(const TradeZenAccepted&, const TradeZenAccepted&) = default;
  };
  struct TradeZenOffered {
    std::uint32_t zen = 0;
    friend bool operator==(const TradeZenOffered&, const TradeZenOffered&) = default;
  };
  struct TradeOkState {
    bool partner_ok = false;
    friend bool operator==(const TradeOkState&, const TradeOkState&) = default;
  };
  struct TradeRefused {
    // When no name was sent, World::trade_asked still tells whom we asked.
    std::optional<std::string> name;
    friend bool operator==(const TradeRefused&, const TradeRefused&) = default;
  };
  struct TradeResult {
    bool completed = false;
    friend bool operator==(const TradeResult&, const TradeResult&) = default;
  };

  // --- guilds
  struct PlayerGuilds {
    // May name players who are not in view yet; World::guild_of keeps their membership until they
    // appear.
    std::vector<PlayerGuild> players;
    friend bool operator==(const PlayerGuilds&, const PlayerGuilds&) = default;
  };
  struct GuildInfo {
    // The key under which GuildCache::put files the guild, and the number to look for in
    // World::requested_guilds.
    std::uint32_t number = 0;
    std::string name;
    GuildMark mark{};
    friend bool operator==(const GuildInfo&, const GuildInfo&) = default;
  };
  struct GuildLeft {
    ObjectId player = 0;
    friend bool operator==(const GuildLeft&, const GuildLeft&) = default;
  };
  using GuildMembers = msg::GuildMembers;
  struct GuildMasterQuestion {
    friend bool operator==(const GuildMasterQuestion&, const GuildMasterQuestion&) = default;
  };
  struct GuildCreateRefused {
    friend bool operator==(const GuildCreateRefused&, const GuildCreateRefused&) = default;
  };
  struct GuildCreateEnded {
    friend bool operator==(const GuildCreateEnded&, const GuildCreateEnded&) = default;
  };
  struct GuildJoinAsked {
    ObjectId player = 0;
    friend bool operator==(const GuildJoinAsked&, const GuildJoinAsked&) = default;
  };
  struct GuildJoinResult {
    std::uint8_t code = 0;
    // Derived from code and stored beside it, so whoever builds this message by hand must set both
    // consistently or comparisons will fail.
    std::uint8_t kind = 0;  // guild_join_answer_kind(code)
    friend bool operator==(const GuildJoinResult&, const GuildJoinResult&) = default;
  };
  struct PartyInvite {
    ObjectId inviter = 0;
    friend bool operator==(const PartyInvite&, const PartyInvite&) = default;
  };

  // --- friends and letters
  struct FriendList {
    std::array<std::uint8_t, 2> inbox_counters{};
    // At most 255 entries, as the count is a byte on the wire. An empty list is still an answer:
    // Messenger::friends is absent only until a list arrives.
    std::vector<Friend> friends;
    friend bool operator==(const FriendList&, const FriendList&) = default;
  };
  struct FriendAddResult {
    std::uint8_t code = 0;
    std::uint8_t kind = 0;  // friend_add_answer_kind(code)
    std::string name;
    std::uint8_t server = 0;
    bool online = false;
    friend bool operator==(const FriendAddResult&, const FriendAddResult&) = default;
  };
  struct FriendAsked {
    std::string name;
    friend bool operator==(const FriendAsked&, const FriendAsked&) = default;
  };
  struct FriendDeleted {
    // When false the friend still exists, so the name alone is no reason to call
    // Messenger::remove_friend.
    bool deleted = false;
    std::string name;
    friend bool operator==(const FriendDeleted&, const FriendDeleted&) = default;
  };
  struct FriendStatus {
    std::string name;
    std::uint8_t server = 0;
    // Messenger::set_friend_status takes just the server byte, where 0xFF means offline, so this
    // flag does not reach it.
    bool online = false;
    friend bool operator==(const FriendStatus&, const FriendStatus&) = default;
  };
  struct LetterSendResult {
    std::uint8_t result = 0;
    // Compare with World::letter_serial to tell whether the answer belongs to the last letter
    // sent.
    std::uint32_t serial = 0;
    friend bool operator==(const LetterSendResult&, const LetterSendResult&) = default;
  };
  struct LetterReceived {
    std::uint16_t number = 0;
    std::string sender;
    // The two fields cover body bytes 14 to 23 and 25 to 32; byte 24 between them belongs to
    // neither.
    std::array<std::string, 2> header_texts;  // 10 bytes at 14, 8 bytes at 25
    std::string title;
    std::uint8_t status = 0;
    bool read = false;
    // world::Letter keeps the read flag but has no place for this one or for status, so a receiver
    // must act on them when the message arrives.
    bool newly_arrived = false;
    friend bool operator==(const LetterReceived&, const LetterReceived&) = default;
  };
  // Sender and title are not repeated; they are found through the number in the held letters.
  // world::Letter has no field for the text.
  struct LetterContent {
    std::uint16_t number = 0;
    std::string text;
    friend bool operator==(const LetterContent&, const LetterContent&) = default;
  };
  struct LetterDeleted {
    bool deleted = false;
    std::uint16_t number = 0;
    friend bool operator==(const LetterDeleted&, const LetterDeleted&) = default;
  };

  struct TerrainChange {
    std::vector<TerrainRect> rects;
    // One mask shared by all the rectangles, so tiles that need different bits take separate
    // messages.
    std::uint8_t attributes = 0;
    bool cells = false;  // sent as single tiles
    // With attributes 0x04, a tile holding 0x05 becomes 0x01 when clearing, and a tile holding
    // 0x01 becomes 0x05 when setting. Bits outside the mask stay as they are.
    bool clear = false;  // clear the bits, else set them
    friend bool operator==(const TerrainChange&, const TerrainChange&) = default;
  };

  // A frame that matches no layout.
  struct Unknown {
    std::uint8_t kind = 0;  // 0 C1 .. 3 C4
    // Ambiguous at 0: the head may be 0 or missing. In C3 and C4 bodies the head is the second
    // byte, so a body of one byte has none.
    std::uint8_t head = 0;  // 0 when the body holds none
    friend bool operator==(const Unknown&, const Unknown&) = default;
  };

  using Value = std::variant<
      UpdateAnswer, UpdateChunk, Greeting, LoginResult, CharacterList, CharacterCreated,
      CharacterDeleted, WorldEntered, CharacterListReturn, Relocated, Respawned, HpChanged,
      MaxHpChanged, MpChanged, MaxMpChanged, Damage, ExpGained, LevelUp, PointAdded, PetInfo, PetMode,
      PetAttack, SkillList, SkillAdded, SkillRemoved, KeySettings, AreaSkillUsed, SkillUsed,
      SkillState, SkillCancelled, ObjectAction, EquipmentChanged, ServerNotice, BannerNotice,
      PlayersInView, MonstersInView, SummonsInView, Percentage, ObjectDied, GroundItemsInView,
      GroundItemsGone, PickUpResult, InventoryList, ItemRemoved, DurabilityChanged, ItemChanged,
      PartyList, PartyLeft, PartyHealth, NpcItemList, MixBoxItemList, TrainerBoxItemList, NpcAnswer,
      NpcEventAnswer, MixResult, BuyResult, SellResult, RepairResult, WarehouseZenResult,
      ItemMoveResult, ObjectMoved, ObjectsGone, PlayerState, Chat, Whisper, KeepAliveEcho,
      EffectTimer, MonsterOwner, LifeBar, NpcTalkText, CastleEntryResult, CastleState, EventTimer,
      EventScore, SquareEntryResult, EventEntryInfo, SquareState, EventRanking, TradeAsked,
      TradeOpened, TradeItemAdded, TradeItemRemoved, TradeZenAccepted, TradeZenOffered, TradeOkState,
      TradeRefused, TradeResult, PlayerGuilds, GuildInfo, GuildLeft, GuildMembers,
      GuildMasterQuestion, GuildCreateRefused, GuildCreateEnded, GuildJoinAsked, GuildJoinResult,
      PartyInvite, FriendList, FriendAddResult, FriendAsked, FriendDeleted, FriendStatus,
      LetterSendResult, LetterReceived, LetterContent, LetterDeleted, TerrainChange, Unknown>;
};

// The alternatives above, as one value.
class ServerMessage : public ServerMessageKinds, public SumType<ServerMessageKinds::Value> {
 public:
  using SumType::SumType;
  // Defined in units of their own: the variant's copy, move and destruction over every alternative are
  // among the heaviest instantiations of the build, and most units only pass the value on.
  ServerMessage(const ServerMessage& other);
  ServerMessage& operator=(const ServerMessage& other);
  // Being noexcept lets a std::vector of messages move its elements when it grows instead of
  // copying every text and list. The promise is binding: an exception leaving this constructor
  // would end the program.
  ServerMessage(ServerMessage&& other) noexcept;
  ServerMessage& operator=(ServerMessage&& other) noexcept;
  // A declared destructor suppresses the implicit move operations. Without the two declared above,
  // moving a message would fall back to a deep copy.
  ~ServerMessage();
};

// Turns one received frame into its message. Never fails and never reads outside the body: a
// frame that matches no layout, or is too short for its layout, is Unknown.
[[nodiscard]] ServerMessage decode_message(FrameKind kind, std::span<const std::uint8_t> body);
// The body is only viewed during the call. The message owns its texts and lists, so the frame may
// be reused or destroyed afterwards.
[[nodiscard]] inline ServerMessage decode_message(const Frame& frame) {
  return decode_message(frame.kind, frame.body);
}

}  // namespace ovrid_client::proto::msg
