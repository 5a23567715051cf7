/*
 * Decodes an opened client frame into the typed request it stands for, so that tests can compare
 * fields instead of bytes. read() strips the leading byte of enciphered frames, looks for the row
 * with the same kind, head and sub code, checks the length and hands the body to that row's
 * reader. The readers index the body without testing its size, so each depends on the minimum in
 * its row. A new request therefore needs its reader, its row and its place in NAMES together.
 */
#include "incoming_requests.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::test::incoming {
namespace {

using proto::FrameKind;
// A request's bytes from its head code on: a C3/C4 plain text without its leading byte.
using Body = std::span<const std::uint8_t>;
using Reader = Request (*)(Body);

constexpr std::size_t NAME = proto::msg::NAME_FIELD_BYTES;
constexpr std::size_t GUILD_NAME = 8;
constexpr std::size_t LETTER_TITLE = 32;
constexpr std::uint8_t NO_SLOT = 0xFF;
constexpr ObjectId NO_TARGET = 0xFFFF;

// Bytes 12 34 read as 0x1234 here and as 0x3412 in the little-endian twin. Requests differ in byte
// order, sometimes within one body, so each reader names the one it needs.
std::uint16_t u16_be(Body b, std::size_t at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); }
std::uint16_t u16_le(Body b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
std::uint32_t u32_le(Body b, std::size_t at) {
  return static_cast<std::uint32_t>(u16_le(b, at)) | static_cast<std::uint32_t>(u16_le(b, at + 2)) << 16;
}
std::uint32_t u32_be(Body b, std::size_t at) {
  return static_cast<std::uint32_t>(u16_be(b, at)) << 16 | static_cast<std::uint32_t>(u16_be(b, at + 2));
}
// The id 0xFFFF on the wire stands for no target.
std::optional<ObjectId> target_or_none(Body b, std::size_t at) {
  const ObjectId id = u16_be(b, at);
  return id == NO_TARGET ? std::nullopt : std::optional{id};
}
// GBK up to the first zero byte, or to the end.
std::string text(Body b, std::size_t at, std::size_t width = SIZE_MAX) {
  // The width is cut to the bytes present, so the default width means the rest of the body. A
  // start right at the end gives an empty text, as in a say request that carries only its name
  // field.
  const Body field = b.subspan(at, std::min(width, b.size() - at));
  const auto zero = std::ranges::find(field, 0);
  return proto::decode_gbk_field(field.first(static_cast<std::size_t>(zero - field.begin())));
}

Request keepalive(Body b) { return Keepalive{u32_le(b, 2)}; }
Request character_list(Body) { return CharacterListRequest{}; }
// The class is the high four bits of its byte: 0x20 gives class 2.
Request create_character(Body b) { return CreateCharacter{text(b, 2, NAME), static_cast<std::uint8_t>(b[12] >> 4)}; }
Request delete_character(Body b) { return DeleteCharacter{text(b, 2, NAME)}; }
Request enter_world(Body b) { return EnterWorld{text(b, 2, NAME)}; }
// Only 1 means the character list; any other value is read as a logout.
Request leave_or_logout(Body b) { return b[2] == 0x01 ? Request{LeaveToCharacterList{}} : Request{Logout{}}; }
Request add_point(Body b) { return AddPoint{b[2]}; }

Request say(Body b) { return Say{text(b, 1, NAME), text(b, 1 + NAME)}; }
Request whisper(Body b) { return Whisper{text(b, 1, NAME), text(b, 1 + NAME)}; }

// Only the low three bits are kept, so the direction lies in 0 to 7 whatever else the byte holds.
Request face(Body b) { return Face{static_cast<std::uint8_t>(b[1] & 7)}; }
Request walk(Body b) {
  Walk w{b[1], b[2], {}};
  // The step count is the low half of this byte, so a walk has at most 15 steps. The loop also
  // ends when the packed bytes run out, giving fewer steps than announced.
  const std::size_t count = b[3] & 0x0F;
  // The first direction stands in the header and again in the first packed byte.
  for (std::size_t k = 0; k < count && 4 + k / 2 < b.size(); ++k) {
    // Each byte holds two directions, the earlier one in the high half. With a count of 3, bytes
    // 23 40 give steps 2, 3 and 4, and the last low half goes unread.
    const std::uint8_t packed = b[4 + k / 2];
    w.steps.push_back(static_cast<std::uint8_t>(k % 2 == 0 ? packed >> 4 & 7 : packed & 7));
  }
  return w;
}
// Gate 0 is a teleport to the tile that follows.
Request move(Body b) { return b[1] == 0 ? Request{Teleport{b[2], b[3]}} : Request{GateMove{b[1]}}; }
Request pick_up(Body b) { return PickUp{u16_be(b, 1)}; }

// The byte at 3, between the target and the direction, is not kept.
Request attack(Body b) { return Attack{u16_be(b, 1), static_cast<std::uint8_t>(b[4] & 7)}; }
Request skill_on_target(Body b) { return SkillOnTarget{b[1], u16_be(b, 2)}; }
Request multi_hit(Body b) {
  constexpr std::size_t FIRST = 6, ENTRY = 3;
  MultiHit hit{b[1], b[2], b[3], {}};
  // Entries are three bytes apart and only the first two, the id, are read. The bound asks for
  // those two alone, so the last entry may lack its third byte: with a count of 2, an 11-byte body
  // still yields both targets, while a 10-byte one yields the first.
  for (std::size_t k = 0; k < b[5] && FIRST + ENTRY * k + 2 <= b.size(); ++k) hit.targets.push_back(u16_be(b, FIRST + ENTRY * k));
  return hit;
}
// The target begins at 7, so bytes 5 and 6 are passed over; the row's minimum of 9 takes in both
// target bytes.
Request area_skill(Body b) { return AreaSkill{b[1], b[2], b[3], b[4], target_or_none(b, 7)}; }
Request pet_command(Body b) { return PetCommand{b[2], target_or_none(b, 3)}; }
Request pet_info(Body b) { return PetInfoRequest{b[2], b[3]}; }

Request item_move(Body b) {
  // The item's bytes stand in the middle, between the first two fields and the last two, so the
  // later offsets shift with ITEM_BYTES.
  ItemMove move{b[1], b[2], {}, b[3 + proto::msg::ITEM_BYTES], b[4 + proto::msg::ITEM_BYTES]};
  std::ranges::copy(b.subspan(3, proto::msg::ITEM_BYTES), move.item.begin());
  return move;
}
Request use_item(Body b) { return UseItem{b[1], b[2]}; }
Request npc_talk(Body b) { return NpcTalk{u16_be(b, 1)}; }
Request close_npc(Body) { return CloseNpc{}; }
Request buy(Body b) { return Buy{b[1]}; }
Request sell(Body b) { return Sell{b[1]}; }
// A slot of 0xFF is read as no slot given.
Request repair(Body b) { return Repair{b[1] == NO_SLOT ? std::nullopt : std::optional{b[1]}, b[2]}; }
// The direction byte is 0 for a deposit.
Request warehouse_zen(Body b) { return WarehouseZen{b[1] == 0, u32_le(b, 2)}; }
Request close_warehouse(Body) { return CloseWarehouse{}; }
Request mix(Body b) { return Mix{b[1]}; }
Request close_chaos_machine(Body) { return CloseChaosMachine{}; }

// The wire counts this field from 0 and the decoded request from 1: a byte of 0 becomes 1. The
// event question below goes the other way, so a byte of 1 becomes 0.
Request enter_square(Body b) { return EnterSquare{static_cast<std::uint8_t>(b[1] + 1), b[2]}; }
Request event_question(Body b) { return EventEntryQuestion{static_cast<std::uint8_t>(b[1] - 1), b[2]}; }
Request enter_castle(Body b) { return EnterCastle{b[1], b[2]}; }

Request trade_request(Body b) { return TradeRequest{u16_be(b, 1)}; }
Request trade_answer(Body b) { return TradeAnswer{b[1] == 0x01}; }
// Big-endian, unlike the warehouse amount, which sits at the same offset with its lowest byte
// first.
Request trade_zen(Body b) { return TradeZen{u32_be(b, 2)}; }
Request trade_ok(Body b) { return TradeOk{b[1] == 0x01}; }
Request trade_cancel(Body) { return TradeCancel{}; }
Request party_request(Body b) { return PartyRequest{u16_be(b, 1)}; }
Request party_answer(Body b) { return PartyAnswer{b[1] == 0x01}; }
Request party_list(Body) { return PartyListRequest{}; }
Request party_removal(Body b) { return PartyRemoval{b[1]}; }

Request guild_join_request(Body b) { return GuildJoinRequest{u16_be(b, 1)}; }
Request guild_join_answer(Body b) { return GuildJoinAnswer{b[1] == 0x01, u16_be(b, 2)}; }
Request guild_members(Body) { return GuildMembersRequest{}; }
Request guild_master_answer(Body b) { return GuildMasterAnswer{b[1] == 0x01}; }
Request create_guild(Body b) {
  CreateGuild guild{text(b, 2, GUILD_NAME), {}};
  // The copy takes guild.mark.size() bytes while the row's minimum counts GUILD_MARK_BYTES, so the
  // two sizes have to agree.
  std::ranges::copy(b.subspan(2 + GUILD_NAME, guild.mark.size()), guild.mark.begin());
  return guild;
}
Request guild_info(Body b) { return GuildInfoRequest{u32_le(b, 2)}; }

Request friend_list(Body) { return FriendListRequest{}; }
Request add_friend(Body b) { return AddFriend{text(b, 1, NAME)}; }
Request friend_answer(Body b) { return FriendAnswer{b[1] == 0x01, text(b, 2, NAME)}; }
Request delete_friend(Body b) { return DeleteFriend{text(b, 1, NAME)}; }
Request letter(Body b) {
  // Each offset builds on the one before it; the extra 2 in LENGTH skips two bytes between the
  // title and the text length.
  constexpr std::size_t RECIPIENT = 5, TITLE = RECIPIENT + NAME, LENGTH = TITLE + LETTER_TITLE + 2, BODY = LENGTH + 2;
  // The announced length is cut to what arrived: 50 announced with 20 present reads 20. The
  // subtraction can't wrap, because LETTER_BYTES adds up to the same number as BODY.
  const std::size_t length = std::min<std::size_t>(u16_le(b, LENGTH), b.size() - BODY);
  return Letter{u32_le(b, 1), text(b, RECIPIENT, NAME), text(b, TITLE, LETTER_TITLE), text(b, BODY, length)};
}
Request read_letter(Body b) { return ReadLetter{u16_le(b, 2)}; }
Request delete_letter(Body b) { return DeleteLetter{u16_le(b, 2)}; }
Request letter_list(Body) { return LetterListRequest{}; }

Request update_query(Body b) {
  constexpr std::size_t PLATFORM = 9;
  // The row's minimum of 9 equals PLATFORM, so this subtraction is never below zero, and an
  // announced length beyond the body is cut to its end.
  const std::size_t length = std::min<std::size_t>(b[8], b.size() - PLATFORM);
  const auto id = b.subspan(PLATFORM, length);
  return UpdateQuery{{u16_be(b, 2), u16_be(b, 4), u16_be(b, 6)}, std::string(id.begin(), id.end())};
}
// The two numbers use opposite byte orders, the first little-endian and the second big-endian.
Request update_chunk(Body b) { return UpdateChunkRequest{u32_le(b, 2), u32_be(b, 6)}; }

// One known request. min must reach the last byte its reader takes without a check of its own:
// attack reads b[4], so its row asks for 5. Without a sub code the second byte is left to the
// reader.
struct Row {
  FrameKind kind;
  std::uint8_t head;
  std::optional<std::uint8_t> sub;
  std::size_t min;  // bytes from the head on
  Reader reader;
};

// item_move reads up to index 4 + ITEM_BYTES, hence one more than that in bytes.
constexpr std::size_t ITEM_MOVE_BYTES = 5 + proto::msg::ITEM_BYTES;
constexpr std::size_t LETTER_BYTES = 1 + 4 + NAME + LETTER_TITLE + 4;

// Every request once; a head shared by two requests is told apart by its reader.
const std::array ROWS{
    Row{FrameKind::C1, 0x00, {}, 1 + NAME, say},
    Row{FrameKind::C1, 0x02, {}, 1 + NAME, whisper},
    Row{FrameKind::C1, 0x18, {}, 2, face},
    Row{FrameKind::C1, 0x31, {}, 1, close_npc},
    Row{FrameKind::C1, 0x37, {}, 2, trade_answer},
    Row{FrameKind::C1, 0x3A, {}, 6, trade_zen},
    Row{FrameKind::C1, 0x42, {}, 1, party_list},
    Row{FrameKind::C1, 0x43, {}, 2, party_removal},
    Row{FrameKind::C1, 0x50, {}, 3, guild_join_request},
    Row{FrameKind::C1, 0x51, {}, 4, guild_join_answer},
    Row{FrameKind::C1, 0x52, {}, 1, guild_members},
    Row{FrameKind::C1, 0x54, {}, 2, guild_master_answer},
    Row{FrameKind::C1, 0x55, {}, 2 + GUILD_NAME + proto::msg::GUILD_MARK_BYTES, create_guild},
    Row{FrameKind::C1, 0x66, {}, 6, guild_info},
    Row{FrameKind::C1, 0x81, {}, 6, warehouse_zen},
    Row{FrameKind::C1, 0x82, {}, 1, close_warehouse},
    Row{FrameKind::C1, 0x86, {}, 2, mix},
    Row{FrameKind::C1, 0x87, {}, 1, close_chaos_machine},
    Row{FrameKind::C1, 0x90, {}, 3, enter_square},
    Row{FrameKind::C1, 0x91, {}, 3, event_question},
    Row{FrameKind::C1, 0x9A, {}, 3, enter_castle},
    Row{FrameKind::C1, 0xA7, 0x00, 5, pet_command},
    Row{FrameKind::C1, 0xA9, 0x00, 4, pet_info},
    Row{FrameKind::C1, 0xC0, {}, 1, friend_list},
    Row{FrameKind::C1, 0xC1, {}, 1 + NAME, add_friend},
    Row{FrameKind::C1, 0xC2, {}, 2 + NAME, friend_answer},
    Row{FrameKind::C1, 0xC3, {}, 1 + NAME, delete_friend},
    Row{FrameKind::C1, 0xC7, {}, 4, read_letter},
    Row{FrameKind::C1, 0xC8, {}, 4, delete_letter},
    Row{FrameKind::C1, 0xC9, {}, 1, letter_list},
    Row{FrameKind::C1, 0xD7, {}, 4, walk},
    Row{FrameKind::C1, 0xD9, {}, 5, attack},
    Row{FrameKind::C1, 0xF3, 0x00, 2, character_list},
    Row{FrameKind::C1, 0xF3, 0x01, 3 + NAME, create_character},
    Row{FrameKind::C1, 0xF3, 0x02, 2 + NAME, delete_character},
    Row{FrameKind::C1, 0xF3, 0x03, 2 + NAME, enter_world},
    Row{FrameKind::C1, 0xF3, 0x06, 3, add_point},
    Row{FrameKind::C1, 0xFA, 0x01, 9, update_query},
    Row{FrameKind::C1, 0xFA, 0x02, 10, update_chunk},
    Row{FrameKind::C3, 0x0E, {}, 6, keepalive},
    Row{FrameKind::C3, 0x19, {}, 4, skill_on_target},
    Row{FrameKind::C3, 0x1C, {}, 4, move},
    Row{FrameKind::C3, 0x1D, {}, 6, multi_hit},
    Row{FrameKind::C3, 0x1E, {}, 9, area_skill},
    Row{FrameKind::C3, 0x22, {}, 3, pick_up},
    Row{FrameKind::C3, 0x24, {}, ITEM_MOVE_BYTES, item_move},
    Row{FrameKind::C3, 0x26, {}, 3, use_item},
    Row{FrameKind::C3, 0x30, {}, 3, npc_talk},
    Row{FrameKind::C3, 0x32, {}, 2, buy},
    Row{FrameKind::C3, 0x33, {}, 2, sell},
    Row{FrameKind::C3, 0x34, {}, 3, repair},
    Row{FrameKind::C3, 0x36, {}, 3, trade_request},
    Row{FrameKind::C3, 0x3C, {}, 2, trade_ok},
    Row{FrameKind::C3, 0x3D, {}, 1, trade_cancel},
    Row{FrameKind::C3, 0x40, {}, 3, party_request},
    Row{FrameKind::C3, 0x41, {}, 2, party_answer},
    Row{FrameKind::C3, 0xF1, 0x02, 3, leave_or_logout},
    Row{FrameKind::C4, 0xC5, {}, LETTER_BYTES, letter},
};

// In the order of the variant.
constexpr auto NAMES = std::to_array<std::string_view>({
    "keep-alive", "character list request", "create character", "delete character", "enter world",
    "leave to character list", "logout", "add point", "say", "whisper", "face", "walk", "teleport", "gate move",
    "pick up", "attack", "skill on target", "multi-hit", "area skill", "pet command", "pet info request",
    "item move", "use item", "npc talk", "close npc", "buy", "sell", "repair", "warehouse zen", "close warehouse",
    "mix", "close chaos machine", "enter square", "event entry question", "enter castle", "trade request",
    "trade answer", "trade zen", "trade ok", "trade cancel", "party request", "party answer",
    "party list request", "party removal", "guild join request", "guild join answer", "guild members request",
    "guild master answer", "create guild", "guild info request", "friend list request", "add friend",
    "friend answer", "delete friend", "letter", "read letter", "delete letter", "letter list request",
    "update query", "update chunk request"});
// Catches a name missing or left over, but not two swapped ones: name_of indexes by the variant's
// position, so the order has to be kept by hand.
static_assert(NAMES.size() == std::variant_size_v<Request>);

}  // namespace

std::optional<Request> read(const ClientFrame& frame) {
  const bool enciphered = frame.kind == FrameKind::C3 || frame.kind == FrameKind::C4;
  const Body plain{frame.plain};
  // Guarantees a head code at body[0] below: an enciphered text needs its leading byte and the
  // head, a plain one just the head.
  if (plain.size() < (enciphered ? 2u : 1u)) return std::nullopt;
  const Body body = enciphered ? plain.subspan(1) : plain;
  for (const Row& row : ROWS) {
    if (row.kind != frame.kind || row.head != body[0]) continue;
    // A different sub code moves on to the next row, since several rows share a head, such as the
    // five under F3.
    if (row.sub && (body.size() < 2 || body[1] != *row.sub)) continue;
    // Once kind, head and sub code fit, a short body ends the search. The result is then the same
    // as for an unknown request: nothing.
    if (body.size() < row.min) return std::nullopt;
    return row.reader(body);
  }
  return std::nullopt;
}

std::string name_of(const Request& request) { return std::string{NAMES[request.index()]}; }

}  // namespace ovrid_client::test::incoming
