/*
 * Finds the decoder for a received body and runs it. Rows give a frame kind, a head byte, up to
 * two byte conditions and a minimum length. decode_message takes the head from the body, jumps
 * through INDEX to the first row for that kind and head, and tries the rows in table order until
 * one is selected. That row is final: it either decodes the body or, when the body is too short
 * for it, gives Unknown. Row order is therefore part of the behaviour, and compile-time code
 * builds the index and checks the grouping.
 */
#include "ovrid_client/proto/msg/selection.hpp"

#include <limits>

#include "decoders.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace detail;
using enum FrameKind;
using Decode = ServerMessage (*)(std::span<const std::uint8_t>);

// Both ends of a condition are inclusive, so an exact match is a range with equal ends.
constexpr ByteCondition eq(std::uint8_t offset, std::uint8_t value) { return {offset, value, value}; }
constexpr ByteCondition in(std::uint8_t offset, std::uint8_t low, std::uint8_t high) {
  return {offset, low, high};
}

constexpr SelectionRow row(FrameKind kind, std::uint8_t head, std::size_t min, Decode decode,
                           std::string_view name) {
  // The two zeros are the condition count and select_length. A zero select_length lets the row
  // claim a body of any length, so one that is too short ends as Unknown instead of reaching a
  // later row.
  return {kind, head, {}, 0, 0, min, decode, name};
}
constexpr SelectionRow row(FrameKind kind, std::uint8_t head, ByteCondition c, std::size_t min,
                           Decode decode, std::string_view name) {
  // The count must be 1 here: counting the unused second condition would make selects test it as a
  // real one.
  return {kind, head, {c, {}}, 1, 0, min, decode, name};
}
constexpr SelectionRow row(FrameKind kind, std::uint8_t head, ByteCondition c1, ByteCondition c2,
                           std::size_t min, Decode decode, std::string_view name) {
  return {kind, head, {c1, c2}, 2, 0, min, decode, name};
}
// A row that only bodies of at least `min` bytes select; shorter ones go on to the next row.
constexpr SelectionRow from_length(SelectionRow r) {
  // For example, EventScore wants 0xFF at byte 2 and 27 bytes. A body of 20 bytes with that mark
  // is passed on and decoded as EventRanking.
  r.select_length = r.min_length;
  return r;
}

// Rows of one (kind, head) stay together, the specific selectors before the catch-all.
constexpr SelectionRow ROWS[] = {
    row(C1, 0x00, 11, decode_chat, "Chat"),
    row(C1, 0x02, 11, decode_whisper, "Whisper"),
    row(C1, 0x0D, eq(1, 0x0A), eq(2, 0x01), 11, decode_banner_notice, "BannerNotice"),
    row(C1, 0x0D, 11, decode_server_notice, "ServerNotice"),
    row(C1, 0x0E, 5, decode_keep_alive_echo, "KeepAliveEcho"),
    row(C1, 0x14, 2, decode_objects_gone, "ObjectsGone"),
    row(C1, 0x17, 3, decode_object_died, "ObjectDied"),
    row(C1, 0x18, 5, decode_object_action, "ObjectAction"),
    row(C1, 0x1B, 4, decode_skill_cancelled, "SkillCancelled"),
    row(C1, 0x25, 10, decode_equipment_changed, "EquipmentChanged"),
    row(C1, 0x26, eq(1, 0xFF), 4, decode_hp_changed, "HpChanged"),
    row(C1, 0x26, eq(1, 0xFE), 4, decode_max_hp_changed, "MaxHpChanged"),
    row(C1, 0x27, eq(1, 0xFF), 4, decode_mp_changed, "MpChanged"),
    row(C1, 0x27, eq(1, 0xFE), 4, decode_max_mp_changed, "MaxMpChanged"),
    row(C1, 0x28, 2, decode_item_removed, "ItemRemoved"),
    row(C1, 0x29, 4, decode_effect_timer, "EffectTimer"),
    row(C1, 0x2A, 3, decode_durability_changed, "DurabilityChanged"),
    row(C1, 0x32, eq(1, 0xFF), 2, decode_buy_refused, "BuyResult (refused)"),
    row(C1, 0x32, 9, decode_bought, "BuyResult (item)"),
    row(C1, 0x33, 1, decode_sell_result, "SellResult"),
    row(C1, 0x34, 6, decode_repair_result, "RepairResult"),
    row(C1, 0x37, eq(1, 0x01), 14, decode_trade_opened, "TradeOpened"),
    row(C1, 0x37, 2, decode_trade_refused, "TradeRefused"),
    row(C1, 0x38, 2, decode_trade_item_removed, "TradeItemRemoved"),
    row(C1, 0x39, 9, decode_trade_item_added, "TradeItemAdded"),
    row(C1, 0x3A, eq(1, 0x01), 2, decode_trade_zen_accepted, "TradeZenAccepted"),
    row(C1, 0x3B, 6, decode_trade_zen_offered, "TradeZenOffered"),
    row(C1, 0x3C, 2, decode_trade_ok_state, "TradeOkState"),
    row(C1, 0x3D, 2, decode_trade_result, "TradeResult"),
    row(C1, 0x40, 3, decode_party_invite, "PartyInvite"),
    row(C1, 0x42, 3, decode_party_list, "PartyList"),
    row(C1, 0x43, 1, decode_party_left, "PartyLeft"),
    row(C1, 0x44, 2, decode_party_health, "PartyHealth"),
    row(C1, 0x46, 5, decode_terrain_change, "TerrainChange"),
    row(C1, 0x50, 3, decode_guild_join_asked, "GuildJoinAsked"),
    row(C1, 0x51, 2, decode_guild_join_result, "GuildJoinResult"),
    row(C1, 0x54, 1, decode_guild_master_question, "GuildMasterQuestion"),
    row(C1, 0x55, 1, decode_guild_create_refused, "GuildCreateRefused"),
    row(C1, 0x56, 1, decode_guild_create_ended, "GuildCreateEnded"),
    row(C1, 0x5D, 3, decode_guild_left, "GuildLeft"),
    // The guild-info layout ends with the mark at byte 54.
    row(C1, 0x66, 55, decode_guild_info, "GuildInfo"),
    row(C1, 0x81, eq(1, 0x01), 10, decode_warehouse_zen_result, "WarehouseZenResult"),
    row(C1, 0x86, 2, decode_mix_result, "MixResult"),
    row(C1, 0x90, 2, decode_square_entry_result, "SquareEntryResult"),
    row(C1, 0x91, 3, decode_event_entry_info, "EventEntryInfo"),
    row(C1, 0x92, in(1, 0x00, 0x02), 2, decode_square_state, "SquareState"),
    row(C1, 0x92, in(1, 0x03, 0xFF), 2, decode_event_timer, "EventTimer"),
    from_length(row(C1, 0x93, eq(2, 0xFF), 27, decode_event_score, "EventScore")),
    row(C1, 0x93, 3, decode_event_ranking, "EventRanking"),
    row(C1, 0x9A, 2, decode_castle_entry_result, "CastleEntryResult"),
    row(C1, 0x9B, 11, decode_castle_state, "CastleState"),
    row(C1, 0xA7, eq(1, 0x00), in(2, 0x00, 0x03), 5, decode_pet_mode, "PetMode"),
    row(C1, 0xA8, eq(1, 0x00), 7, decode_pet_attack, "PetAttack"),
    row(C1, 0xA9, eq(1, 0x00), 5, decode_pet_info, "PetInfo"),
    row(C1, 0xBA, 5, decode_skill_state, "SkillState"),
    row(C1, 0xC1, 13, decode_friend_add_result, "FriendAddResult"),
    row(C1, 0xC2, 11, decode_friend_asked, "FriendAsked"),
    row(C1, 0xC3, 12, decode_friend_deleted, "FriendDeleted"),
    row(C1, 0xC4, 12, decode_friend_status, "FriendStatus"),
    row(C1, 0xC5, 6, decode_letter_send_result, "LetterSendResult"),
    row(C1, 0xC6, 77, decode_letter_received, "LetterReceived"),
    row(C1, 0xC8, 4, decode_letter_deleted, "LetterDeleted"),
    row(C1, 0xD7, 5, decode_object_moved, "ObjectMoved"),
    row(C1, 0xD9, 5, decode_damage, "Damage"),
    row(C1, 0xF1, eq(1, 0x00), 5, decode_greeting, "Greeting"),
    row(C1, 0xF1, eq(1, 0x01), 3, decode_login_result, "LoginResult"),
    row(C1, 0xF3, eq(1, 0x00), 5, decode_character_list, "CharacterList"),
    row(C1, 0xF3, eq(1, 0x01), 3, decode_character_created, "CharacterCreated"),
    row(C1, 0xF3, eq(1, 0x02), 3, decode_character_deleted, "CharacterDeleted"),
    row(C1, 0xF3, eq(1, 0x05), 10, decode_level_up, "LevelUp"),
    row(C1, 0xF3, eq(1, 0x06), in(2, 0x10, 0x14), 6, decode_point_added, "PointAdded"),
    row(C1, 0xF3, eq(1, 0x08), 5, decode_player_state, "PlayerState"),
    from_length(row(C1, 0xF3, eq(1, 0x11), eq(2, 0xFE), 6, decode_skill_added, "SkillAdded")),
    from_length(row(C1, 0xF3, eq(1, 0x11), eq(2, 0xFF), 6, decode_skill_removed, "SkillRemoved")),
    row(C1, 0xF3, eq(1, 0x11), 4, decode_skill_list, "SkillList"),
    row(C1, 0xF3, eq(1, 0x14), 10, decode_item_changed, "ItemChanged"),
    row(C1, 0xF3, eq(1, 0x20), 3, decode_percentage, "Percentage"),
    row(C1, 0xF3, eq(1, 0x30), 12, decode_key_settings, "KeySettings"),
    row(C1, 0xF3, eq(1, 0x40), 4, decode_npc_talk_text, "NpcTalkText"),
    row(C1, 0xFB, eq(1, 0x01), 16, decode_monster_owner, "MonsterOwner"),
    row(C1, 0xFB, eq(1, 0x02), 7, decode_life_bar, "LifeBar"),
    row(C2, 0x12, 2, decode_players_in_view, "PlayersInView"),
    row(C2, 0x13, 2, decode_monsters_in_view, "MonstersInView"),
    row(C2, 0x1F, 2, decode_summons_in_view, "SummonsInView"),
    row(C2, 0x20, 2, decode_ground_items_in_view, "GroundItemsInView"),
    row(C2, 0x21, 2, decode_ground_items_gone, "GroundItemsGone"),
    row(C2, 0x31, eq(1, 0x03), 3, decode_mix_box_item_list, "MixBoxItemList"),
    row(C2, 0x31, eq(1, 0x05), 3, decode_trainer_box_item_list, "TrainerBoxItemList"),
    row(C2, 0x31, 3, decode_npc_item_list, "NpcItemList"),
    // The guild-members layout's records start at byte 21.
    row(C2, 0x52, 21, decode_guild_members, "GuildMembers"),
    row(C2, 0x65, 2, decode_player_guilds, "PlayerGuilds"),
    row(C2, 0xC0, 4, decode_friend_list, "FriendList"),
    row(C2, 0xC7, 25, decode_letter_content, "LetterContent"),
    // An offered build needs the whole offer (its signature ends at byte 150).
    row(C2, 0xFA, eq(1, 0x01), eq(2, 0x01), 151, decode_update_offer, "UpdateAnswer (offer)"),
    row(C2, 0xFA, eq(1, 0x01), in(2, 0x00, 0x03), 9, decode_update_answer, "UpdateAnswer"),
    row(C2, 0xFA, eq(1, 0x02), 11, decode_update_chunk, "UpdateChunk"),
    row(C3, 0x16, 6, decode_exp_gained, "ExpGained"),
    row(C3, 0x19, 7, decode_skill_used, "SkillUsed"),
    row(C3, 0x1C, 6, decode_relocated, "Relocated"),
    row(C3, 0x1E, 8, decode_area_skill_used, "AreaSkillUsed"),
    row(C3, 0x22, eq(2, 0xFF), 3, decode_picked_nothing, "PickUpResult (nothing)"),
    row(C3, 0x22, eq(2, 0xFE), 7, decode_picked_money, "PickUpResult (money)"),
    row(C3, 0x22, 10, decode_picked_item, "PickUpResult (item)"),
    row(C3, 0x24, 4, decode_item_move_result, "ItemMoveResult"),
    row(C3, 0x30, in(2, 0x11, 0x13), 3, decode_npc_event_answer, "NpcEventAnswer"),
    row(C3, 0x30, 3, decode_npc_answer, "NpcAnswer"),
    row(C3, 0x36, 12, decode_trade_asked, "TradeAsked"),
    row(C3, 0xF1, eq(2, 0x02), eq(3, 0x01), 4, decode_character_list_return, "CharacterListReturn"),
    row(C3, 0xF3, eq(2, 0x03), 7, decode_world_entered, "WorldEntered"),
    row(C3, 0xF3, eq(2, 0x04), 6, decode_respawned, "Respawned"),
    row(C4, 0xF3, eq(2, 0x10), 4, decode_inventory_list, "InventoryList"),
};

// Size of the first dimension of the index. The kinds used in ROWS must have values below it, or
// building INDEX at compile time fails.
constexpr std::size_t KIND_COUNT = 4;
// Marks a pair without rows. It is larger than any row number, so the loop in decode_message ends
// before its first step.
constexpr std::uint16_t NO_ROW = std::numeric_limits<std::uint16_t>::max();
using RowIndex = std::array<std::array<std::uint16_t, 256>, KIND_COUNT>;

// First row of each (kind, head).
constexpr RowIndex build_index() {
  RowIndex index{};
  // Filled explicitly because the zeros from initialization would point at row 0, a real row.
  for (auto& heads : index) heads.fill(NO_ROW);
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    auto& first = index[static_cast<std::size_t>(ROWS[i].kind)][ROWS[i].head];
    // Later rows of the same pair leave the entry alone, so it keeps the earliest one and the
    // search can run forward from there.
    if (first == NO_ROW) first = static_cast<std::uint16_t>(i);
  }
  return index;
}

// True when no pair of kind and head is split by rows of another. It does not check that specific
// rows come before their catch-all; that order must be kept by hand.
constexpr bool rows_grouped() {
  for (std::size_t i = 0; i < std::size(ROWS); ++i) {
    // Direct neighbours have nothing between them, so the check starts two rows on.
    for (std::size_t j = i + 2; j < std::size(ROWS); ++j) {
      const bool same = ROWS[i].kind == ROWS[j].kind && ROWS[i].head == ROWS[j].head;
      const bool between = ROWS[j - 1].kind == ROWS[i].kind && ROWS[j - 1].head == ROWS[i].head;
      // For keys A, A, B, A, rows 0 and 3 match but row 2 differs, so the result is false.
      if (same && !between) return false;
    }
  }
  return true;
}
// A row standing apart from its group could not be reached, because decode_message stops at the
// first row with another kind or head. This turns such a mistake into a build error.
static_assert(rows_grouped(), "rows of one kind and head must stand together");

// Built by the compiler, so it is ready before any code runs and needs no locking when read.
constexpr RowIndex INDEX = build_index();

// All counted conditions must hold; a row without conditions accepts each body that reaches its
// select_length.
bool selects(const SelectionRow& row, std::span<const std::uint8_t> body) {
  if (body.size() < row.select_length) return false;
  for (std::size_t i = 0; i < row.condition_count; ++i) {
    const ByteCondition& c = row.conditions[i];
    // The offset is tested first, so no byte past the end is read. A body too short for a
    // condition fails it and goes on to the next row: a one-byte 0x37 body misses TradeOpened, is
    // claimed by TradeRefused and ends as Unknown there.
    if (c.offset >= body.size() || body[c.offset] < c.low || body[c.offset] > c.high) return false;
  }
  return true;
}

}  // namespace

// The view points at static storage, so it stays valid for the whole run of the program.
std::span<const SelectionRow> selection_table() { return ROWS; }

ServerMessage decode_message(FrameKind kind, std::span<const std::uint8_t> body) {
  const auto kind_number = static_cast<std::size_t>(kind);
  // The head does not stand at the same place in every kind of frame, so its offset is looked up
  // first.
  const std::size_t at = head_offset(kind);
  // A body that ends before the head reports head 0 in its Unknown result.
  const std::uint8_t head = at < body.size() ? body[at] : 0;
  const ServerMessage::Unknown unknown{static_cast<std::uint8_t>(kind_number), head};
  // The kind is tested before INDEX is used, because a value outside the four known ones would
  // read past its first dimension.
  if (at >= body.size() || kind_number >= KIND_COUNT) return unknown;
  // For kind C2, head 0x31 and 0x05 at byte 1, the search starts at MixBoxItemList, fails its 0x03
  // condition and stops at TrainerBoxItemList, before the catch-all NpcItemList is tried.
  for (std::size_t i = INDEX[kind_number][head]; i < std::size(ROWS); ++i) {
    const SelectionRow& row = ROWS[i];
    // The rows of a pair stand together, so the first different one ends the search.
    if (row.kind != kind || row.head != head) break;
    // The length test guards the decoders, which read their required bytes relying on it. A
    // 10-byte 0x37 body with 0x01 at byte 1 selects TradeOpened, which needs 14 bytes, so the
    // result is Unknown and TradeRefused is not tried.
    if (selects(row, body)) return body.size() >= row.min_length ? row.decode(body) : unknown;
  }
  // Reached when the pair has no rows or none of them selects the body, such as head 0x26 with
  // neither 0xFF nor 0xFE at byte 1.
  return unknown;
}

}  // namespace ovrid_client::proto::msg
