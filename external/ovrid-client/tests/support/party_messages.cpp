/*
 * Builds the server's frames for trades, parties and guilds that a test script sends out. Longer
 * bodies grow through MessageBody, which takes the fields in wire order and then wraps the bytes
 * in a frame, while short fixed bodies go straight into the c1 helper. The two view builders only
 * convert their specs and leave the byte layout to the view namespace. No function keeps state
 * between calls, so frames can be built in any order.
 */
#include "party_messages.hpp"

#include "message_body.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test::script::party {
namespace {

using proto::FrameKind;

// Both party numbers count from the first byte of one member record: hp starts at 16, and two
// four-byte values end the record at 16 + 4 + 4 = 24.
constexpr std::size_t PARTY_MEMBER_BYTES = 24;
constexpr std::size_t PARTY_MEMBER_HP_AT = 16;
constexpr std::size_t GUILD_MEMBER_BYTES = 13;
// Unlike the record sizes, this offset and GUILD_MEMBERS_AT count from the head code of the whole
// body. The 8-byte guild name fills 10 to 17, and the first member record starts at 21.
constexpr std::size_t GUILD_NAME_AT = 10;
constexpr std::size_t GUILD_MEMBERS_AT = 21;
constexpr std::size_t TRADE_ITEM_BODY_BYTES = 9;  // head, slot, the seven item bytes

// The id goes out high byte first, so id 0x1234 follows the head as 12 34.
Bytes id_message(std::uint8_t head, ObjectId id) { return MessageBody::c1(head).u16_be(id).bytes; }

ServerFrame c1(Bytes body, std::string name) { return {FrameKind::C1, std::move(body), std::move(name)}; }

}  // namespace

ServerFrame players_in_view(const std::vector<PlayerSpec>& players) {
  std::vector<view::PlayerSpec> records;
  std::string names;
  for (const PlayerSpec& player : players) {
    records.push_back({.id = player.id, .name = player.name, .x = player.x, .y = player.y});
    names += (names.empty() ? "" : ", ") + player.name;
  }
  ServerFrame frame = view::players_in_view(records);
  // Replaces the name the view builder gave the frame, so that it lists the players by name.
  frame.name = "players in view [" + names + "]";
  return frame;
}

ServerFrame player_guilds(const std::vector<GuildSpec>& guilds) {
  std::vector<view::PlayerGuildSpec> records;
  for (const GuildSpec& guild : guilds) {
    records.push_back({.player = guild.player, .guild = guild.number, .master = guild.master});
  }
  return view::player_guilds(records);
}

ServerFrame trade_asked(std::string_view name) {
  return MessageBody::c3(0x36).name(name).frame(FrameKind::C3, "trade asked by " + std::string{name});
}

ServerFrame trade_opened(std::string_view name, std::uint16_t level) {
  // Head 0x37 serves both outcomes of asking for a trade: a second byte of 1 opens it and 0, in
  // trade_refused, turns it down.
  return MessageBody{{0x37, 0x01}}.name(name).u16(level).frame(FrameKind::C1, "trade opened with " + std::string{name});
}

ServerFrame trade_refused(std::optional<std::string> name) {
  MessageBody body{{0x37, 0x00}};
  if (name) body.name(*name);
  return body.frame(FrameKind::C1, "trade refused" + (name ? " by " + *name : std::string{}));
}

ServerFrame trade_item_added(std::uint8_t slot, const Bytes& item) {
  MessageBody body{{0x39, slot}};
  // The resize fixes the body at 9 bytes whatever the caller passes: a shorter item is filled up
  // with zeros and a longer one is cut after its seventh byte.
  body.raw(item).bytes.resize(TRADE_ITEM_BODY_BYTES, 0);
  return body.frame(FrameKind::C1, "trade item added in " + std::to_string(slot));
}

ServerFrame trade_item_removed(std::uint8_t slot) {
  return c1({0x38, slot}, "trade item removed from " + std::to_string(slot));
}

ServerFrame trade_zen_accepted() { return c1({0x3A, 0x01}, "trade zen accepted"); }

ServerFrame trade_zen_offered(std::uint32_t zen) {
  return MessageBody{{0x3B, 0x00}}.u32(zen).frame(FrameKind::C1, "trade zen offered " + std::to_string(zen));
}

// Both branches are spelled as uint8_t because a plain int chosen at run time would be a narrowing
// conversion inside the braces and would not compile.
ServerFrame trade_ok_state(bool pressed) { return c1({0x3C, pressed ? std::uint8_t{1} : std::uint8_t{0}}, "trade ok state"); }

ServerFrame trade_result(bool completed) {
  return c1({0x3D, completed ? std::uint8_t{1} : std::uint8_t{0}}, completed ? "trade completed" : "trade ended");
}

ServerFrame party_list(const std::vector<MemberSpec>& members) {
  MessageBody body{{0x42, 0x01, static_cast<std::uint8_t>(members.size())}};
  std::string names;
  for (const MemberSpec& member : members) {
    // Offsets in a record are relative to this start. The first record starts at 3, after head,
    // result and count, so its hp lies at 19, its max_hp at 23, and the next record starts at 27.
    const std::size_t start = body.bytes.size();
    body.name(member.name).zeros(1).u8(member.map).u8(member.x).u8(member.y);
    body.to(start + PARTY_MEMBER_HP_AT).u32(member.hp).u32(member.max_hp);
    body.to(start + PARTY_MEMBER_BYTES);
    names += (names.empty() ? "" : ", ") + member.name;
  }
  return body.frame(FrameKind::C1, "party list [" + names + "]");
}

ServerFrame party_left() { return c1({0x43}, "party left"); }

ServerFrame party_health(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& entries) {
  Bytes bytes{0x44, static_cast<std::uint8_t>(entries.size())};
  // One byte holds both values: index 2 with 7 tenths gives 0x27. Tenths above 15 would run into
  // the index bits, and an index above 15 would lose its high bits in the cast.
  for (const auto& [index, tenths] : entries) bytes.push_back(static_cast<std::uint8_t>(index << 4 | tenths));
  return c1(std::move(bytes), "party health");
}

ServerFrame party_invite(ObjectId inviter) {
  return c1(id_message(0x40, inviter), "party invite from " + std::to_string(inviter));
}

ServerFrame guild_members(std::string_view guild_name, const std::vector<std::string>& members) {
  MessageBody body{{0x52, 0x00, static_cast<std::uint8_t>(members.size())}};
  // The guild name field is 8 bytes here.
  const auto field = proto::msg::gbk_name_field(guild_name);
  // This overload skips the score and goes straight to the name; the second to() closes the gap
  // between the name's end at 18 and the records at 21.
  body.to(GUILD_NAME_AT).raw(std::span{field}.first(8)).to(GUILD_MEMBERS_AT);
  for (const std::string& member : members) {
    const std::size_t start = body.bytes.size();
    body.name(member).to(start + GUILD_MEMBER_BYTES);
  }
  return body.frame(FrameKind::C2, "guild members of " + std::string{guild_name});
}

ServerFrame guild_members(std::string_view guild_name, std::int32_t score, const std::vector<GuildMemberSpec>& members) {
  // The two marks share a value but not a byte: each member record has one byte for online and
  // another for master.
  constexpr std::uint8_t ONLINE = 0x80, MASTER = 0x80;
  MessageBody body{{0x52, 0x00, static_cast<std::uint8_t>(members.size())}};
  const auto field = proto::msg::gbk_name_field(guild_name);
  // The steps before the name must add up to GUILD_NAME_AT: 3 bytes so far, 2 zeros, 4 of score
  // and 1 zero make 10. The cast keeps the bits of a negative score, so -1 goes out as FF FF FF
  // FF.
  body.zeros(2).u32(static_cast<std::uint32_t>(score)).zeros(1).raw(std::span{field}.first(8)).to(GUILD_MEMBERS_AT);
  for (const GuildMemberSpec& member : members) {
    // Nothing pads the record here, so name field, zero and two flags must themselves fill
    // GUILD_MEMBER_BYTES.
    body.name(member.name).zeros(1).u8(member.online ? ONLINE : 0).u8(member.master ? MASTER : 0);
  }
  return body.frame(FrameKind::C2, "guild members of " + std::string{guild_name});
}

ServerFrame guild_create_refused() { return c1({0x55}, "guild create refused"); }
ServerFrame guild_create_ended() { return c1({0x56}, "guild create ended"); }

ServerFrame guild_join_asked(ObjectId asker) {
  return c1(id_message(0x50, asker), "guild join asked by " + std::to_string(asker));
}

ServerFrame guild_join_result(std::uint8_t code) { return c1({0x51, code}, "guild join result " + std::to_string(code)); }

}  // namespace ovrid_client::test::script::party
