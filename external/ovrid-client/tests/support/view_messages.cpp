/*
 * Builds the server messages that view tests send, and two checks for requests the client makes in
 * return. Each builder writes the message code and its fields into a body, and c1(), c2() or c3()
 * wraps that with the frame kind and a readable name. Bodies sent as C3 start with a zero byte
 * ahead of the message code, while the C1 and C2 ones start with the code itself. List messages
 * put a one-byte count before their records, so a caller must pass no more than 255 entries.
 */
#include "view_messages.hpp"

#include <algorithm>

#include "hex.hpp"
#include "message_body.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::test::view {
namespace {

using proto::FrameKind;
using script::MessageBody;

// The PLAYER, MONSTER, SUMMON and CREATURE offsets count from the start of a record, not of the
// body. With two bytes of code and count in front, the second player record begins at 2 + 44 = 46.
constexpr std::size_t PLAYER_RECORD = 44;
constexpr std::size_t PLAYER_LOOK_AT = 4;
constexpr std::size_t PLAYER_NAME_AT = 28;
constexpr std::size_t PLAYER_X_AT = 38;
constexpr std::size_t MONSTER_RECORD = 16;
constexpr std::size_t SUMMON_RECORD = 24;
constexpr std::size_t SUMMON_OWNER_AT = 13;
constexpr std::size_t CREATURE_X_AT = 10;
constexpr std::size_t PLAYER_GUILD_RECORD = 12;
constexpr std::size_t GUILD_INFO_BYTES = 55;
// Counted from the start of the whole body, unlike the record offsets above. From 23 to the end of
// the 55 bytes there is room for 32 bytes of mark.
constexpr std::size_t GUILD_MARK_AT = 23;
// Shares a byte with the high half of an object id, so an id sent with this flag has to stay below
// 0x8000 to remain readable.
constexpr std::uint8_t FLAG_BIT = 0x80;

// high() and low() split a value for fields sent high byte first: 300 is 0x012C and goes out as 01
// 2C.
std::uint8_t high(std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); }
std::uint8_t low(std::uint16_t value) { return static_cast<std::uint8_t>(value); }

ServerFrame c1(MessageBody body, std::string name) { return {FrameKind::C1, std::move(body.bytes), std::move(name)}; }
ServerFrame c2(MessageBody body, std::string name) { return {FrameKind::C2, std::move(body.bytes), std::move(name)}; }
ServerFrame c3(MessageBody body, std::string name) { return {FrameKind::C3, std::move(body.bytes), std::move(name)}; }

std::string number(unsigned value) { return std::to_string(value); }

}  // namespace

// The map comes before the tile here, whereas respawned() puts the tile first and the map last.
// Swapping them still gives a well-formed message, only with the wrong place.
ServerFrame relocated(std::uint8_t move_number, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  return c3(MessageBody{{0x00, 0x1C, move_number, map, x, y}}, "relocated to map " + number(map));
}

ServerFrame respawned(std::uint8_t map, std::uint8_t x, std::uint8_t y, const std::optional<RespawnFigures>& figures) {
  MessageBody body{{0x00, 0xF3, 0x04, x, y, map}};
  // The figures begin after one zero byte, with four more zeros between mp and experience. That
  // makes 6 + 1 + 4 + 4 + 8 = 23 bytes, against 6 without them.
  if (figures) {
    body.zeros(1).u16(figures->hp).u16(figures->mp).zeros(4).u32(figures->experience).u32(figures->zen);
  }
  return c3(std::move(body), "respawned on map " + number(map));
}

// The second byte tells the current value (FF) from the maximum (FE) under the same code 26. An hp
// of 300 goes out as 26 FF 01 2C.
ServerFrame hp_changed(std::uint16_t hp) { return c1(MessageBody{{0x26, 0xFF, high(hp), low(hp)}}, "hp " + number(hp)); }
ServerFrame max_hp_changed(std::uint16_t max_hp) {
  return c1(MessageBody{{0x26, 0xFE, high(max_hp), low(max_hp)}}, "max hp " + number(max_hp));
}
ServerFrame mp_changed(std::uint16_t mp) { return c1(MessageBody{{0x27, 0xFF, high(mp), low(mp)}}, "mp " + number(mp)); }

ServerFrame exp_gained(ObjectId killed, std::uint16_t amount) {
  return c3(MessageBody{{0x00, 0x16, high(killed), low(killed), high(amount), low(amount)}}, "exp " + number(amount));
}

ServerFrame level_up(std::uint16_t level, std::uint16_t points, std::uint16_t max_hp, std::uint16_t max_mp) {
  // These figures go through u16, not u16_be, so their byte order is not that of the high() and
  // low() pairs in hp_changed().
  MessageBody body{{0xF3, 0x05}};
  body.u16(level).u16(points).u16(max_hp).u16(max_mp);
  return c1(std::move(body), "level " + number(level));
}

ServerFrame point_added(std::uint8_t stat, std::uint16_t value) {
  // The stat is added to 0x10, so stat 2 is sent as 12.
  MessageBody body{{0xF3, 0x06, static_cast<std::uint8_t>(0x10 + stat), 0x00}};
  body.u16(value);
  return c1(std::move(body), "point added to stat " + number(stat));
}

ServerFrame skill_list(std::span<const std::uint8_t> skills) {
  // The count shares its place with the FE and FF of skill_added() and skill_removed(), so a list
  // has to stay below 254 skills or it would read as one of those. Each entry is three bytes with
  // the skill in the middle, which puts the first skill at offset 5, the same place as in the two
  // single-skill messages.
  MessageBody body{{0xF3, 0x11, static_cast<std::uint8_t>(skills.size()), 0x00}};
  for (const std::uint8_t skill : skills) body.u8(0).u8(skill).u8(0);
  return c1(std::move(body), "skill list");
}
ServerFrame skill_added(std::uint8_t skill) {
  return c1(MessageBody{{0xF3, 0x11, 0xFE, 0x00, 0x00, skill}}, "skill added " + number(skill));
}
ServerFrame skill_removed(std::uint8_t skill) {
  return c1(MessageBody{{0xF3, 0x11, 0xFF, 0x00, 0x00, skill}}, "skill removed " + number(skill));
}

ServerFrame percentage(std::uint8_t value) { return c1(MessageBody{{0xF3, 0x20, value}}, "percentage " + number(value)); }

ServerFrame effect_timer(std::uint8_t kind, std::uint16_t count) {
  MessageBody body{{0x29, kind}};
  body.u16(count);
  return c1(std::move(body), "effect timer " + number(count));
}

ServerFrame pet_mode(std::uint8_t mode, ObjectId target) {
  return c1(MessageBody{{0xA7, 0x00, mode, high(target), low(target)}}, "pet mode " + number(mode));
}

ServerFrame pet_info(std::uint8_t box_kind, std::uint8_t slot, std::uint8_t info,
                     std::optional<std::uint8_t> durability) {
  MessageBody body{{0xA9, 0x00, box_kind, slot, info}};
  // Five zeros put the durability at offset 10, for a body of 11 bytes. Without it the body ends
  // after the information byte, so a test can tell an unknown durability from one of 0.
  if (durability) body.zeros(5).u8(*durability);
  return c1(std::move(body), "pet info " + number(box_kind) + "/" + number(slot));
}

ServerFrame pet_attack(bool attack, ObjectId owner, ObjectId target) {
  return c1(MessageBody{{0xA8, 0x00, static_cast<std::uint8_t>(attack ? 1 : 0), high(owner), low(owner), high(target),
                  low(target)}},
            "pet attack");
}

ServerFrame damage(ObjectId target, std::uint16_t amount, std::uint8_t type) {
  return c1(MessageBody{{0xD9, high(target), low(target), high(amount), low(amount), type}}, "damage " + number(amount));
}

ServerFrame skill_used(std::uint8_t skill, ObjectId caster, ObjectId target, bool target_flag) {
  // Only the high byte of the target carries the flag: target 0x0100 goes out as 81 00 when
  // flagged and as 01 00 otherwise.
  const auto flagged = static_cast<std::uint8_t>(high(target) | (target_flag ? FLAG_BIT : 0));
  return c3(MessageBody{{0x00, 0x19, skill, high(caster), low(caster), flagged, low(target)}}, "skill used " + number(skill));
}

ServerFrame area_skill_used(std::uint8_t skill, ObjectId caster, std::uint8_t x, std::uint8_t y,
                            std::uint8_t direction) {
  return c3(MessageBody{{0x00, 0x1E, skill, high(caster), low(caster), x, y, direction}}, "area skill " + number(skill));
}

ServerFrame skill_state(ObjectId object, std::uint8_t skill, std::uint8_t state) {
  return c1(MessageBody{{0xBA, high(object), low(object), skill, state}}, "skill state " + number(skill));
}

ServerFrame skill_cancelled(std::uint8_t skill, ObjectId object) {
  // The skill comes before the object here, the reverse of skill_state(), both in the parameters
  // and in the bytes.
  return c1(MessageBody{{0x1B, skill, high(object), low(object)}}, "skill cancelled " + number(skill));
}

ServerFrame object_action(ObjectId object, std::uint8_t direction, std::uint8_t action) {
  return c1(MessageBody{{0x18, high(object), low(object), direction, action}}, "object action " + number(action));
}

ServerFrame object_died(ObjectId object) {
  return c1(MessageBody{{0x17, high(object), low(object)}}, "object died " + number(object));
}

ServerFrame players_in_view(std::span<const PlayerSpec> players) {
  MessageBody body{{0x12, static_cast<std::uint8_t>(players.size())}};
  for (const PlayerSpec& player : players) {
    // Taken before anything of this record is written, because the field offsets below are added
    // to it. Taking it later would shift every field of the record.
    const std::size_t start = body.bytes.size();
    body.u16_be(player.id).to(start + PLAYER_LOOK_AT).u8(player.class_byte);
    // The name field runs from 28 up to the tile at 38, which leaves it ten bytes.
    body.to(start + PLAYER_NAME_AT).name(player.name).to(start + PLAYER_X_AT);
    body.u8(player.x).u8(player.y).u8(player.state).to(start + PLAYER_RECORD);
  }
  return c2(std::move(body), "players in view");
}

ServerFrame monsters_in_view(std::span<const MonsterSpec> monsters) {
  MessageBody body{{0x13, static_cast<std::uint8_t>(monsters.size())}};
  for (const MonsterSpec& monster : monsters) {
    const std::size_t start = body.bytes.size();
    body.u16_be(monster.id).u16_be(monster.monster_class).to(start + CREATURE_X_AT);
    body.u8(monster.x).u8(monster.y).to(start + MONSTER_RECORD);
  }
  return c2(std::move(body), "monsters in view");
}

ServerFrame summons_in_view(std::span<const SummonSpec> summons) {
  MessageBody body{{0x1F, static_cast<std::uint8_t>(summons.size())}};
  for (const SummonSpec& summon : summons) {
    const std::size_t start = body.bytes.size();
    // The id is written as two separate bytes because the high one also carries the new-summon
    // flag: id 0x0100 becomes 81 00 for a new summon.
    body.u8(static_cast<std::uint8_t>(high(summon.id) | (summon.new_summon ? FLAG_BIT : 0))).u8(low(summon.id));
    body.u16_be(summon.monster_class).to(start + CREATURE_X_AT).u8(summon.x).u8(summon.y);
    body.to(start + SUMMON_OWNER_AT).name(summon.owner).to(start + SUMMON_RECORD);
  }
  return c2(std::move(body), "summons in view");
}

ServerFrame objects_gone(std::span<const ObjectId> ids) {
  MessageBody body{{0x14, static_cast<std::uint8_t>(ids.size())}};
  for (const ObjectId id : ids) body.u16_be(id);
  return c1(std::move(body), "objects gone");
}

ServerFrame object_moved(ObjectId object, std::uint8_t x, std::uint8_t y) {
  return c1(MessageBody{{0xD7, high(object), low(object), x, y}}, "object moved");
}

ServerFrame equipment_changed(ObjectId player, const LookSpec& look) {
  // An emptied part is sent as index FF with group 0F, and the group goes into the high nibble of
  // its byte, giving F0.
  const std::uint8_t index = look.item ? look.item->index : 0xFF;
  const std::uint8_t group = look.item ? look.item->group : 0x0F;
  // The part fills the high nibble and the level code the low three bits: part 7 with level code 3
  // is 73. A level code above 7 loses its upper bits.
  const auto slot_and_level = static_cast<std::uint8_t>(look.part << 4 | (look.level_code & 0x07));
  return c1(MessageBody{{0x25, high(player), low(player), index, slot_and_level, 0x00,
                  static_cast<std::uint8_t>(look.excellent ? 0x01 : 0x00), 0x00, static_cast<std::uint8_t>(group << 4),
                  0x00}},
            "equipment changed, part " + number(look.part));
}

ServerFrame player_state(ObjectId object, std::uint8_t state) {
  return c1(MessageBody{{0xF3, 0x08, high(object), low(object), state}}, "player state " + number(state));
}

ServerFrame monster_owner(ObjectId monster, std::string_view owner) {
  MessageBody body{{0xFB, 0x01, high(monster), low(monster), 0x00, 0x00}};
  body.name(owner);
  return c1(std::move(body), "monster owner " + std::string{owner});
}

ServerFrame life_bar(ObjectId object, std::uint16_t second, std::uint8_t percent, std::optional<std::uint32_t> life) {
  MessageBody body{{0xFB, 0x02, high(object), low(object), high(second), low(second), percent}};
  // Three bytes, high one first: 1000 goes out as 00 03 E8, and anything above 24 bits is dropped.
  // The body is then 10 bytes long.
  if (life) {
    body.u8(static_cast<std::uint8_t>(*life >> 16)).u8(static_cast<std::uint8_t>(*life >> 8));
    body.u8(static_cast<std::uint8_t>(*life));
  }
  return c1(std::move(body), "life bar " + number(percent) + "%");
}

ServerFrame player_guilds(std::span<const PlayerGuildSpec> records) {
  MessageBody body{{0x65, static_cast<std::uint8_t>(records.size())}};
  for (const PlayerGuildSpec& record : records) {
    const std::size_t start = body.bytes.size();
    // The guild leads the record and the player id follows at offset 7, after the master byte and
    // two zeros.
    body.u32(record.guild).u8(record.master ? 0x80 : 0x00).zeros(2).u16_be(record.player);
    body.to(start + PLAYER_GUILD_RECORD);
  }
  return c2(std::move(body), "player guilds");
}

ServerFrame guild_info(std::uint32_t guild, std::string_view name) {
  MessageBody body{{0x66, 0x00}};
  body.u32(guild).zeros(1);
  const auto field = proto::msg::gbk_name_field(name);
  // Exactly eight bytes of the encoded name are sent, at offsets 7 to 14, so a longer name is cut
  // by bytes and not by characters.
  body.bytes.insert(body.bytes.end(), field.begin(), field.begin() + 8);
  body.to(GUILD_INFO_BYTES);
  return c1(std::move(body), "guild info " + number(guild));
}

ServerFrame guild_info(std::uint32_t guild, std::string_view name, const proto::msg::PackedGuildMark& mark) {
  ServerFrame frame = guild_info(guild, name);
  // Overwrites bytes that the plain message already holds. The copy does not grow the body, so it
  // depends on guild_info() having brought it to full length first.
  std::ranges::copy(mark, frame.body.begin() + GUILD_MARK_AT);
  return frame;
}

ServerFrame guild_left(ObjectId player) {
  return c1(MessageBody{{0x5D, high(player), low(player)}}, "guild left");
}

std::vector<ServerFrame> a_monster_and_a_player() {
  // The arrays only need to live until the return, since both messages copy the values into their
  // own bodies. State and class byte of the player stay 0.
  const MonsterSpec monsters[] = {{MONSTER, SPIDER, 132, 130}};
  const PlayerSpec players[] = {{PLAYER, "Other", 128, 130}};
  return {monsters_in_view(monsters), players_in_view(players)};
}

ServerFrame marker(std::string_view text) {
  MessageBody body{{0x00}};
  // The sender name comes first, then the text and a closing zero. The text is what wait_marker()
  // and events_between() compare in full, so a marker should differ from every other chat line of
  // its test.
  body.name("server").bytes.insert(body.bytes.end(), text.begin(), text.end());
  body.u8(0);
  return c1(std::move(body), "marker " + std::string{text});
}

Request multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::vector<ObjectId> targets) {
  Request wanted = script::request("multi-hit " + number(skill), FrameKind::C3, 0x1D);
  Bytes expected{0x00, 0x1D, skill, x, y, 0x00, static_cast<std::uint8_t>(targets.size())};
  for (const ObjectId target : targets) expected.insert(expected.end(), {high(target), low(target), 0x00});
  // The expected bytes are captured by copy because the check runs after this function has
  // returned. It gives nullopt for a match and a description for a mismatch.
  wanted.check = [expected](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    // The cipher pads the plain text to whole blocks.
    const bool same = frame.plain.size() >= expected.size() &&
                      std::equal(expected.begin(), expected.end(), frame.plain.begin());
    if (!same) return "multi-hit " + to_hex(frame.plain);
    return std::nullopt;
  };
  return wanted;
}

Request guild_info_request(std::uint32_t guild) {
  Request wanted = script::request("guild info request " + number(guild), FrameKind::C1, 0x66);
  wanted.check = [guild](const ClientFrame& frame, const ServerCrypto&) -> std::optional<std::string> {
    const auto& plain = frame.plain;
    // The id fills offsets 2 to 5, so six bytes are the least that can be read. The byte at offset
    // 1 is not compared.
    if (plain.size() < 6) return "short guild info request";
    // Lowest byte first: 07 00 00 00 is guild 7. The top byte is widened to unsigned before the
    // shift so that a value of 80 or more does not land in the sign bit of an int.
    const std::uint32_t got = plain[2] | plain[3] << 8 | plain[4] << 16 | static_cast<std::uint32_t>(plain[5]) << 24;
    if (got != guild) return "guild info request for " + number(got);
    return std::nullopt;
  };
  return wanted;
}

}  // namespace ovrid_client::test::view
