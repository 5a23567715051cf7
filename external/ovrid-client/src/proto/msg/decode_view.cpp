// Objects in view: players, monsters, summons, ground items, their moves and looks, and terrain.
#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

constexpr std::size_t PLAYER_RECORD = 44;
constexpr std::size_t MONSTER_RECORD = 16;
constexpr std::size_t SUMMON_RECORD = 24;
constexpr std::size_t GROUND_ITEM_RECORD = 11;
constexpr std::size_t ID_RECORD = 2;
// The count stands at byte 1, so the 2-byte minimum of the list rows admits an empty list.
constexpr std::size_t LIST_AT = 2;
// The optional life value takes bytes 7 to 9.
constexpr std::size_t LIFE_FROM = 10;

PlayerEntry player_entry(Body r) {
  PlayerEntry entry;
  entry.id = read_flagged_id(r, 0);
  const Body appearance = field(r, 4, APPEARANCE_BYTES);
  // The decoder takes a view of fixed size, so first restates the length that field was asked for.
  entry.appearance = decode_appearance(appearance.first<APPEARANCE_BYTES>());
  entry.class_byte = appearance[0];
  entry.name = read_name(r, 28);
  entry.x = read_u8(r, 38);
  entry.y = read_u8(r, 39);
  // The low nibble alone is kept, so 0x25 gives 5.
  entry.state = read_u8(r, 40) & 0x0F;
  return entry;
}

MonsterEntry monster_entry(Body r) {
  return {read_flagged_id(r, 0), read_u16_be(r, 2), read_u8(r, 10), read_u8(r, 11)};
}

SummonEntry summon_entry(Body r) {
  return {read_flagged_id(r, 0), read_id_flag(r, 0), read_u16_be(r, 2), read_u8(r, 10), read_u8(r, 11),
          read_name(r, 13)};
}

// These are the bytes decode_item reads as index and group, so money travels as the item with
// group 14 and index 15. The caller must pass at least 6 bytes.
bool is_money(Body item) { return item[0] == 0x0F && (item[5] >> 4) == 0x0E; }

GroundItemEntry ground_item_entry(Body r) {
  GroundItemEntry entry{read_flagged_id(r, 0), read_id_flag(r, 0), read_u8(r, 2), read_u8(r, 3), Money{}};
  const Body item = field(r, 4, ITEM_BYTES);
  // The amount is big-endian over item bytes 1, 2 and 4. For example, 0x01, 0x86 and 0xA0 give
  // 65536 + 34304 + 160 = 100000.
  if (is_money(item)) {
    // I3 is not part of the amount.
    entry.content = Money{(std::uint32_t{item[1]} << 16) | (std::uint32_t{item[2]} << 8) | item[4]};
  } else {
    // An item on the ground has no inventory slot, so 0 fills that argument.
    entry.content = read_item(r, 0, 4);
  }
  return entry;
}

EquipmentLook equipment_look(Body look) {
  const std::uint8_t group = look[5] >> 4;
  // The low nibble is an index into GLOW_LEVELS, not a level itself. A code past the end of that
  // table gives 0.
  const std::uint8_t level_code = look[1] & 0x0F;
  EquipmentLook decoded{static_cast<std::uint8_t>(look[1] >> 4), std::nullopt,
                        level_code < GLOW_LEVELS.size() ? GLOW_LEVELS[level_code] : std::uint8_t{0},
                        (look[3] & 0x3F) != 0};
  // Empty equipment needs both marks, 0xFF and group 0x0F. Index 0xFF in another group is still an
  // item.
  if (!(look[0] == 0xFF && group == 0x0F)) decoded.item = ItemCode{group, look[0]};
  return decoded;
}

}  // namespace

ServerMessage decode_players_in_view(Body body) {
  return ServerMessage::PlayersInView{read_list(body, LIST_AT, read_u8(body, 1), PLAYER_RECORD, player_entry)};
}

ServerMessage decode_monsters_in_view(Body body) {
  return ServerMessage::MonstersInView{
      read_list(body, LIST_AT, read_u8(body, 1), MONSTER_RECORD, monster_entry)};
}

ServerMessage decode_summons_in_view(Body body) {
  return ServerMessage::SummonsInView{read_list(body, LIST_AT, read_u8(body, 1), SUMMON_RECORD, summon_entry)};
}

ServerMessage decode_ground_items_in_view(Body body) {
  return ServerMessage::GroundItemsInView{
      read_list(body, LIST_AT, read_u8(body, 1), GROUND_ITEM_RECORD, ground_item_entry)};
}

ServerMessage decode_ground_items_gone(Body body) {
  // Ids go through read_flagged_id as in ground_item_entry, so they can be matched with the ids
  // given when the items appeared.
  return ServerMessage::GroundItemsGone{
      read_list(body, LIST_AT, read_u8(body, 1), ID_RECORD, [](Body r) { return read_flagged_id(r, 0); })};
}

ServerMessage decode_objects_gone(Body body) {
  return ServerMessage::ObjectsGone{
      read_list(body, LIST_AT, read_u8(body, 1), ID_RECORD, [](Body r) { return read_u16_be(r, 0); })};
}

ServerMessage decode_object_moved(Body body) {
  return ServerMessage::ObjectMoved{read_u16_be(body, 1), read_u8(body, 3), read_u8(body, 4)};
}

ServerMessage decode_object_died(Body body) { return ServerMessage::ObjectDied{read_u16_be(body, 1)}; }

ServerMessage decode_object_action(Body body) {
  // The mask keeps the value within 0 to 7, so 0x0B gives 3.
  return ServerMessage::ObjectAction{read_u16_be(body, 1), static_cast<std::uint8_t>(read_u8(body, 3) & 7),
                                     read_u8(body, 4)};
}

ServerMessage decode_equipment_changed(Body body) {
  return ServerMessage::EquipmentChanged{read_u16_be(body, 1), equipment_look(field(body, 3, 7))};
}

ServerMessage decode_player_state(Body body) {
  return ServerMessage::PlayerState{read_u16_be(body, 2), read_u8(body, 4)};
}

ServerMessage decode_monster_owner(Body body) {
  return ServerMessage::MonsterOwner{read_u16_be(body, 2), read_name(body, 6)};
}

ServerMessage decode_life_bar(Body body) {
  ServerMessage::LifeBar bar{read_u16_be(body, 2), read_u16_be(body, 4), read_u8(body, 6), 0};
  // The table accepts this message from 7 bytes. With 7 to 9 bytes the life value is not complete
  // and stays 0.
  if (body.size() >= LIFE_FROM) {
    // Three bytes, the highest first: 0x00, 0x01 and 0xF4 give 500.
    bar.life = (std::uint32_t{read_u8(body, 7)} << 16) | (std::uint32_t{read_u8(body, 8)} << 8) |
               read_u8(body, 9);
  }
  return bar;
}

ServerMessage decode_terrain_change(Body body) {
  const bool cells = read_u8(body, 1) != 0;
  const std::uint8_t clear_byte = read_u8(body, 3);
  ServerMessage::TerrainChange change;
  change.attributes = read_u8(body, 2);
  change.cells = cells;
  // The two forms read this byte differently: for cells any value but 0 clears, for areas just 1
  // does. A value of 2 therefore clears cells but not areas.
  change.clear = cells ? clear_byte != 0 : clear_byte == 1;
  if (cells) {
    // A cell is sent as two bytes and becomes an area whose corners are equal, so (5, 9) gives 5,
    // 9, 5, 9 and callers handle one shape.
    change.rects = read_list(body, 5, read_u8(body, 4), 2, [](Body r) {
      return TerrainRect{r[0], r[1], r[0], r[1]};
    });
  } else {
    // An area is sent as four bytes, both corners in order. Using the stride of the cell form here
    // would split each area in two.
    change.rects = read_list(body, 5, read_u8(body, 4), 4, [](Body r) {
      return TerrainRect{r[0], r[1], r[2], r[3]};
    });
  }
  return change;
}

}  // namespace ovrid_client::proto::msg::detail
