/*
 * Keeps the other players in view up to date: whole records through put_players, and single
 * changes of look, state or guild through the setters. Guild data also lives in guild_of, apart
 * from the players, so a membership learned before its player appears is filled in by put_players.
 * The methods returning bool report a change to a held player, and not a change to guild_of alone.
 */
#include <optional>

#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {

namespace {

using proto::msg::Appearance;
using proto::msg::EquipmentPiece;

// Points into the given appearance, so the caller can fill or reset the piece in place. Parts
// above 6 give null; apply_look handles wings and pet before asking.
std::optional<EquipmentPiece>* piece_of(Appearance& appearance, std::uint8_t part) {
  switch (part) {
    case 0: return &appearance.right_hand;
    case 1: return &appearance.left_hand;
    case 2: return &appearance.helm;
    case 3: return &appearance.armour;
    case 4: return &appearance.pants;
    case 5: return &appearance.gloves;
    case 6: return &appearance.boots;
    default: return nullptr;
  }
}

bool apply_look(Player& player, std::uint8_t part, const PartLook& look) {
  if (part == LOOK_PART_WINGS) {
    player.appearance.wings = look.item;
    return true;
  }
  if (part == LOOK_PART_PET) {
    player.appearance.pet = look.item;
    return true;
  }
  std::optional<EquipmentPiece>* piece = piece_of(player.appearance, part);
  if (piece == nullptr) return false;
  if (look.item) {
    // The set flag is not part of the look; it stays with the piece.
    const bool set = piece->has_value() && (*piece)->set;
    *piece = EquipmentPiece{look.item->group, look.item->index, look.level, look.excellent, set};
  } else {
    // This drops the set flag with the piece, so an item put on this part later starts with the
    // flag false.
    piece->reset();
  }
  // Both hands are held twice, in the appearance and in weapons, and the two must change together.
  if (part == 0) player.weapons.right_hand = look.item;
  if (part == 1) player.weapons.left_hand = look.item;
  return true;
}

}  // namespace

// The guild number counts only while there is a guild: two players with status NO_GUILD and
// numbers 0 and 7 are still the same.
bool same_in_view(const Player& a, const Player& b) {
  if (a.guild_status != b.guild_status) return false;
  if (a.guild_status != NO_GUILD && a.guild_number != b.guild_number) return false;
  return a.name == b.name && a.map == b.map && a.x == b.x && a.y == b.y && a.state == b.state &&
         a.class_byte == b.class_byte && a.weapons == b.weapons && a.appearance == b.appearance && a.id == b.id;
}

bool World::put_players(ObjectId own_id, std::uint8_t map, std::span<const proto::msg::PlayerEntry> records) {
  bool changed = false;
  for (const proto::msg::PlayerEntry& record : records) {
    // The player's own record is skipped, so it does not enter players from here.
    if (record.id == own_id) continue;
    GuildMembership guild;
    // The entry's guild fields come from guild_of rather than from the record; without this
    // lookup, a repeated record would wipe a known guild.
    if (const auto known = guild_of.find(record.id); known != guild_of.end()) guild = known->second;
    Player player{.name = record.name,
                  .guild_number = guild.number,
                  .guild_status = guild.status,
                  .appearance = record.appearance,
                  .weapons = record.weapons(),
                  .id = record.id,
                  .map = map,
                  .x = record.x,
                  .y = record.y,
                  .state = record.state,
                  .class_byte = record.class_byte};
    const auto held = players.find(record.id);
    if (held != players.end() && same_in_view(held->second, player)) continue;
    players.insert_or_assign(record.id, std::move(player));
    changed = true;
  }
  return changed;
}

bool World::set_player_look(ObjectId id, std::uint8_t part, const PartLook& look) {
  const Player* held = player(id);
  if (held == nullptr) return false;
  // The look is tried on a copy, so an unknown part or an unchanged result returns without writing
  // to players.
  Player changed = *held;
  if (!apply_look(changed, part, look)) return false;
  if (changed.appearance == held->appearance && changed.weapons == held->weapons) return false;
  players[id] = std::move(changed);
  return true;
}

bool World::set_player_state(ObjectId id, std::uint8_t state) {
  const auto held = players.find(id);
  if (held == players.end() || held->second.state == state) return false;
  players[id].state = state;
  return true;
}

bool World::set_player_guild(ObjectId id, std::uint32_t number, std::uint8_t status) {
  const Player* held = this->player(id);
  if (status == NO_GUILD) {
    guild_of.erase(id);
    if (held == nullptr || held->guild_status == NO_GUILD) return false;
  } else {
    // Stored even when the player is not in view, for put_players to pick up later. The result is
    // then false, as nothing in view changed.
    guild_of.insert_or_assign(id, GuildMembership{number, status});
    if (held == nullptr) return false;
    if (held->guild_status == status && held->guild_number == number) return false;
  }
  // Both branches have returned by now if the player is not held, so the indexing finds an
  // existing entry and does not create one.
  Player& player = players[id];
  player.guild_number = number;
  player.guild_status = status;
  return true;
}

const Player* World::player(ObjectId id) const {
  const auto held = players.find(id);
  return held == players.end() ? nullptr : &held->second;
}

}  // namespace ovrid_client::world
