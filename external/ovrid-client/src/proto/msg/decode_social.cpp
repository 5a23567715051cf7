// Chat, party, trade and guild messages.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

// The sender's name starts at byte 1 and the text follows it. Both chat rows require 11 bytes, so
// an empty text is accepted.
constexpr std::size_t CHAT_TEXT_AT = 11;
constexpr std::size_t PARTY_MEMBER_RECORD = 24;
constexpr std::size_t PLAYER_GUILD_RECORD = 12;
constexpr std::size_t GUILD_MEMBER_RECORD = 13;
// The name starts at byte 2 and ends before byte 12.
constexpr std::size_t TRADE_REFUSED_NAME_FROM = 12;
constexpr std::uint8_t GUILD_MASTER = 0x80;
constexpr std::uint8_t MAX_TENTHS = 10;

PartyMember party_member(Body r) {
  PartyMember member{read_name(r, 0), read_u8(r, 11), read_u8(r, 12), read_u8(r, 13),
                     read_u32_le(r, 16), read_u32_le(r, 20), 0};
  // A maximum of zero would divide by zero, so hp_tenths stays 0 in that case.
  if (member.max_hp != 0) {
    // The product is taken in 64 bits because hp * 10 passes 32 bits above 429496729. For example,
    // 150 of 400 gives 1500 / 400 = 3 tenths.
    const std::uint64_t tenths = std::uint64_t{member.hp} * 10 / member.max_hp;
    // Clamping comes before narrowing. With hp 300 and max_hp 1, the 3000 tenths would wrap to 184
    // in a byte, but the clamp gives 10.
    member.hp_tenths = static_cast<std::uint8_t>(std::min<std::uint64_t>(tenths, MAX_TENTHS));
  }
  return member;
}

PartyHealthEntry party_health(Body r) {
  // One byte holds two values: 0x27 gives 2 from the high nibble and 7 tenths from the low one,
  // while 0x1C gives 1 and a low nibble of 12 capped to 10.
  return {static_cast<std::uint8_t>(r[0] >> 4), std::min<std::uint8_t>(r[0] & 0x0F, MAX_TENTHS)};
}

PlayerGuild player_guild(Body r) {
  // The whole byte must equal GUILD_MASTER. Testing just the top bit would also accept 0xC0.
  return {read_flagged_id(r, 7), read_u32_le(r, 0), read_u8(r, 4) == GUILD_MASTER};
}

GuildMember guild_member(Body r) {
  // The top bit is a flag and the low seven bits are a separate number, so 0x83 gives true and 3.
  const std::uint8_t online = read_u8(r, 11);
  const std::uint8_t status = read_u8(r, 12);
  return {read_name(r, 0), (online & 0x80) != 0, static_cast<std::uint8_t>(online & 0x7F), status,
          status == GUILD_MASTER};
}

}  // namespace

ServerMessage decode_chat(Body body) {
  return ServerMessage::Chat{read_name(body, 1), read_text_to_end(body, CHAT_TEXT_AT)};
}

ServerMessage decode_whisper(Body body) {
  return ServerMessage::Whisper{read_name(body, 1), read_text_to_end(body, CHAT_TEXT_AT)};
}

ServerMessage decode_party_list(Body body) {
  // The count is at byte 2 and the records start at byte 3, so the 3-byte minimum of the row
  // admits an empty party.
  return ServerMessage::PartyList{read_list(body, 3, read_u8(body, 2), PARTY_MEMBER_RECORD, party_member)};
}

ServerMessage decode_party_left(Body) { return ServerMessage::PartyLeft{}; }

ServerMessage decode_party_health(Body body) {
  return ServerMessage::PartyHealth{read_list(body, 2, read_u8(body, 1), 1, party_health)};
}

ServerMessage decode_party_invite(Body body) { return ServerMessage::PartyInvite{read_u16_be(body, 1)}; }

ServerMessage decode_trade_asked(Body body) { return ServerMessage::TradeAsked{read_name(body, 2)}; }

ServerMessage decode_trade_opened(Body body) {
  return ServerMessage::TradeOpened{read_name(body, 2), read_u16_le(body, 12)};
}

ServerMessage decode_trade_refused(Body body) {
  ServerMessage::TradeRefused refused;
  // This decoder takes any first field other than 0x01 from 2 bytes up, so the name may be absent.
  if (body.size() >= TRADE_REFUSED_NAME_FROM) {
    std::string name = read_name(body, 2);
    // An empty name is treated like an absent one, so callers have one state to check.
    if (!name.empty()) refused.name = std::move(name);
  }
  return refused;
}

ServerMessage decode_trade_item_added(Body body) {
  return ServerMessage::TradeItemAdded{read_item(body, read_u8(body, 1), 2)};
}

ServerMessage decode_trade_item_removed(Body body) { return ServerMessage::TradeItemRemoved{read_u8(body, 1)}; }
ServerMessage decode_trade_zen_accepted(Body) { return ServerMessage::TradeZenAccepted{}; }
ServerMessage decode_trade_zen_offered(Body body) { return ServerMessage::TradeZenOffered{read_u32_le(body, 2)}; }
// Exactly 0x01 counts as true; any other value is false.
ServerMessage decode_trade_ok_state(Body body) { return ServerMessage::TradeOkState{read_u8(body, 1) == 0x01}; }
ServerMessage decode_trade_result(Body body) { return ServerMessage::TradeResult{read_u8(body, 1) == 0x01}; }

ServerMessage decode_player_guilds(Body body) {
  return ServerMessage::PlayerGuilds{read_list(body, 2, read_u8(body, 1), PLAYER_GUILD_RECORD, player_guild)};
}

ServerMessage decode_guild_info(Body body) {
  return ServerMessage::GuildInfo{read_u32_le(body, 2), read_text(body, 7, 8),
                                  unpack_guild_mark(field(body, 23, GUILD_MARK_BYTES).first<GUILD_MARK_BYTES>())};
}

ServerMessage decode_guild_members(Body body) {
  ServerMessage::GuildMembers members;
  const auto score = static_cast<std::int32_t>(read_u32_le(body, 5));
  // The field is read as signed, and negative scores become 0. For example, 0xFFFFFFFF is -1 and
  // gives 0, not 4294967295.
  members.score = score < 0 ? 0 : static_cast<std::uint32_t>(score);
  std::string name = read_text(body, 10, 9);
  if (!name.empty()) members.name = std::move(name);
  // The records start at byte 21, which is also the minimum length of the row, so a guild message
  // without any record is accepted.
  members.members = read_list(body, 21, read_u8(body, 2), GUILD_MEMBER_RECORD, guild_member);
  return members;
}

ServerMessage decode_guild_left(Body body) { return ServerMessage::GuildLeft{read_flagged_id(body, 1)}; }
ServerMessage decode_guild_master_question(Body) { return ServerMessage::GuildMasterQuestion{}; }
ServerMessage decode_guild_create_refused(Body) { return ServerMessage::GuildCreateRefused{}; }
ServerMessage decode_guild_create_ended(Body) { return ServerMessage::GuildCreateEnded{}; }
ServerMessage decode_guild_join_asked(Body body) { return ServerMessage::GuildJoinAsked{read_u16_be(body, 1)}; }

ServerMessage decode_guild_join_result(Body body) {
  const std::uint8_t code = read_u8(body, 1);
  // The raw code is kept beside its mapped kind, so a caller can still report the exact value.
  return ServerMessage::GuildJoinResult{code, guild_join_answer_kind(code)};
}

}  // namespace ovrid_client::proto::msg::detail
