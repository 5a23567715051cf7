#include "party_messages.hpp"

#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::test::script::party {
namespace {

using proto::FrameKind;

constexpr std::size_t PLAYER_RECORD_BYTES = 44;
constexpr std::size_t PLAYER_NAME_AT = 28;
constexpr std::size_t PLAYER_X_AT = 38;
constexpr std::size_t PARTY_MEMBER_BYTES = 24;
constexpr std::size_t GUILD_RECORD_BYTES = 12;
constexpr std::size_t GUILD_MEMBER_BYTES = 13;
constexpr std::uint8_t GUILD_MASTER_BYTE = 0x80;

void put_u16_be(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(value);
}

void put_u32_le(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put_name(Bytes& bytes, std::size_t at, std::string_view name) {
  const auto field = proto::msg::gbk_name_field(name);
  std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// A body of `size` zero bytes after the head (and the C3 leading byte when `c3`).
Bytes body_of(std::uint8_t head, std::size_t size, bool c3 = false) {
  Bytes bytes(size, 0);
  bytes[c3 ? 1 : 0] = head;
  return bytes;
}

Bytes id_message(std::uint8_t head, ObjectId id) {
  Bytes bytes = body_of(head, 3);
  put_u16_be(bytes, 1, id);
  return bytes;
}

ServerFrame c1(Bytes body, std::string name) { return {FrameKind::C1, std::move(body), std::move(name)}; }

}  // namespace

ServerFrame players_in_view(const std::vector<PlayerSpec>& players) {
  Bytes bytes{0x12, static_cast<std::uint8_t>(players.size())};
  std::string names;
  for (const PlayerSpec& player : players) {
    Bytes record(PLAYER_RECORD_BYTES, 0);
    put_u16_be(record, 0, player.id);
    put_name(record, PLAYER_NAME_AT, player.name);
    record[PLAYER_X_AT] = player.x;
    record[PLAYER_X_AT + 1] = player.y;
    bytes.insert(bytes.end(), record.begin(), record.end());
    names += (names.empty() ? "" : ", ") + player.name;
  }
  return {FrameKind::C2, std::move(bytes), "players in view [" + names + "]"};
}

ServerFrame player_guilds(const std::vector<GuildSpec>& guilds) {
  Bytes bytes{0x65, static_cast<std::uint8_t>(guilds.size())};
  for (const GuildSpec& guild : guilds) {
    Bytes record(GUILD_RECORD_BYTES, 0);
    put_u32_le(record, 0, guild.number);
    record[4] = guild.master ? GUILD_MASTER_BYTE : 0;
    put_u16_be(record, 7, guild.player);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return {FrameKind::C2, std::move(bytes), "player guilds"};
}

ServerFrame trade_asked(std::string_view name) {
  Bytes bytes = body_of(0x36, 12, true);
  put_name(bytes, 2, name);
  return {FrameKind::C3, std::move(bytes), "trade asked by " + std::string{name}};
}

ServerFrame trade_opened(std::string_view name, std::uint16_t level) {
  Bytes bytes = body_of(0x37, 14);
  bytes[1] = 0x01;
  put_name(bytes, 2, name);
  bytes[12] = static_cast<std::uint8_t>(level);
  bytes[13] = static_cast<std::uint8_t>(level >> 8);
  return c1(std::move(bytes), "trade opened with " + std::string{name});
}

ServerFrame trade_refused(std::optional<std::string> name) {
  Bytes bytes = body_of(0x37, name ? 12 : 2);
  if (name) put_name(bytes, 2, *name);
  return c1(std::move(bytes), "trade refused" + (name ? " by " + *name : std::string{}));
}

ServerFrame trade_item_added(std::uint8_t slot, const Bytes& item) {
  Bytes bytes{0x39, slot};
  bytes.insert(bytes.end(), item.begin(), item.end());
  bytes.resize(9, 0);
  return c1(std::move(bytes), "trade item added in " + std::to_string(slot));
}

ServerFrame trade_item_removed(std::uint8_t slot) {
  return c1({0x38, slot}, "trade item removed from " + std::to_string(slot));
}

ServerFrame trade_zen_accepted() { return c1({0x3A, 0x01}, "trade zen accepted"); }

ServerFrame trade_zen_offered(std::uint32_t zen) {
  Bytes bytes = body_of(0x3B, 6);
  put_u32_le(bytes, 2, zen);
  return c1(std::move(bytes), "trade zen offered " + std::to_string(zen));
}

ServerFrame trade_ok_state(bool pressed) { return c1({0x3C, pressed ? std::uint8_t{1} : std::uint8_t{0}}, "trade ok state"); }

ServerFrame trade_result(bool completed) {
  return c1({0x3D, completed ? std::uint8_t{1} : std::uint8_t{0}}, completed ? "trade completed" : "trade ended");
}

ServerFrame party_list(const std::vector<MemberSpec>& members) {
  Bytes bytes{0x42, 0x01, static_cast<std::uint8_t>(members.size())};
  std::string names;
  for (const MemberSpec& member : members) {
    Bytes record(PARTY_MEMBER_BYTES, 0);
    put_name(record, 0, member.name);
    put_u32_le(record, 16, member.hp);
    put_u32_le(record, 20, member.max_hp);
    bytes.insert(bytes.end(), record.begin(), record.end());
    names += (names.empty() ? "" : ", ") + member.name;
  }
  return c1(std::move(bytes), "party list [" + names + "]");
}

ServerFrame party_left() { return c1({0x43}, "party left"); }

ServerFrame party_health(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& entries) {
  Bytes bytes{0x44, static_cast<std::uint8_t>(entries.size())};
  for (const auto& [index, tenths] : entries) bytes.push_back(static_cast<std::uint8_t>(index << 4 | tenths));
  return c1(std::move(bytes), "party health");
}

ServerFrame party_invite(ObjectId inviter) {
  return c1(id_message(0x40, inviter), "party invite from " + std::to_string(inviter));
}

ServerFrame guild_members(std::string_view guild_name, const std::vector<std::string>& members) {
  Bytes bytes = body_of(0x52, 21);
  bytes[2] = static_cast<std::uint8_t>(members.size());
  const auto field = proto::msg::gbk_name_field(guild_name);
  std::copy_n(field.begin(), 8, bytes.begin() + 10);
  for (const std::string& member : members) {
    Bytes record(GUILD_MEMBER_BYTES, 0);
    put_name(record, 0, member);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return {FrameKind::C2, std::move(bytes), "guild members of " + std::string{guild_name}};
}

ServerFrame guild_create_refused() { return c1({0x55}, "guild create refused"); }
ServerFrame guild_create_ended() { return c1({0x56}, "guild create ended"); }

ServerFrame guild_join_asked(ObjectId asker) {
  return c1(id_message(0x50, asker), "guild join asked by " + std::to_string(asker));
}

ServerFrame guild_join_result(std::uint8_t code) { return c1({0x51, code}, "guild join result " + std::to_string(code)); }

}  // namespace ovrid_client::test::script::party
