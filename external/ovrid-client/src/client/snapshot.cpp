/*
 * Copies the live world into values that can be published, and works out from such a copy where
 * the own character is at a given time. build_own_character gathers the character, its counters
 * and its walk; ClientState::in_world takes an OwnCharacter and adds the rest of the world. During
 * a walk the stored x and y are already the end of the packet being walked, as send_walk sets them
 * on sending, so the position in between has to come from the walk's path.
 */
#include "ovrid_client/client/snapshot.hpp"

#include <utility>

namespace ovrid_client::client {

// Without a path the stored tile holds at any time. With one, the path gives the tile for `at`,
// while the map still comes from the character.
region::TilePos object_tile_at(const OwnCharacter& character, std::chrono::steady_clock::time_point at) {
  if (!character.walk) {
    return region::TilePos{character.map, character.x, character.y};
  }
  return region::TilePos{character.map, character.walk->tile_at(at)};
}

// The same choice as object_tile_at, but as a point with fractions, so movement between two tiles
// can be followed.
region::WalkPosition object_point_at(const OwnCharacter& character, std::chrono::steady_clock::time_point at) {
  if (!character.walk) {
    return {static_cast<float>(character.x), static_cast<float>(character.y)};
  }
  return character.walk->position_at(at);
}

// Everything but the status keeps its default, so no own character is set.
ClientState ClientState::with_status(ClientStatus status) {
  ClientState state;
  state.status = std::move(status);
  return state;
}

// Takes the own character by value and moves it in; the world is only read, so it can change
// afterwards without touching these copied fields.
ClientState ClientState::in_world(OwnCharacter own, const world::World& world) {
  ClientState state;
  state.status = ClientStatus::InWorld{};
  state.own_character = std::move(own);
  state.players = world.player_list();
  state.monsters = world.monster_list();
  state.ground_items = world.ground_item_list();
  state.inventory = world.inventory;
  state.pet_info = world.pets;
  state.pet_mode = world.pet_mode;
  state.warehouse = world.windows.warehouse;
  // Without an open mix box, chaos_box keeps its default.
  if (world.windows.mix_box) {
    state.chaos_box = world.windows.mix_box->items;
  }
  state.trainer_box = world.windows.trainer_box;
  state.party = world.party;
  state.castle_event = world.castle;
  if (world.square_entry) {
    state.square_entry = SquareEntry{1, *world.square_entry};
  }
  state.trade = world.trade;
  state.trade_asker = world.trade_asker;
  state.guild_number = world.guild_number;
  state.guild_status = world.guild_status;
  state.guild_info = world.guild_infos.infos();
  state.guild = world.own_guild;
  // Only the name of the asker is passed on, not the rest of the request.
  if (world.guild_asker) {
    state.guild_asker = world.guild_asker->name;
  }
  state.party_inviter = world.party_inviter;
  state.friends = world.messenger.friends;
  state.letter_count = world.messenger.letter_count;
  state.friend_list_byte = world.friend_list_byte;
  state.letters = world.messenger.letters;
  state.friend_asker = world.messenger.friend_request;
  state.life_bars = world.life_bars;
  state.percentage = world.own.percentage;
  return state;
}

// Everything that depends on time is judged against the one `now` passed in, and `weapon_speeds`
// may be null.
OwnCharacter build_own_character(const world::World& world, ObjectId own_id, std::uint64_t map_changes,
                                 const WalkView& walk, const world::WeaponSpeeds* weapon_speeds,
                                 std::chrono::steady_clock::time_point now) {
  const world::CharacterCounters& counters = world.counters;
  const world::OwnState& own = world.own;
  OwnCharacter character;
  character.name = world.own_name;
  character.learned_skills = world.learned_skills;
  character.walking = walk.walking;
  // A walk can be running before its first packet has set a path. `walking` is then true while
  // `walk` is empty, and object_tile_at falls back to the stored tile.
  if (walk.walking) {
    character.walk = walk.current;
  }
  // Without the weapon table the speeds keep their default.
  if (weapon_speeds) {
    // A deadline equal to `now` counts as over, so the boost ends exactly at its deadline.
    const bool boosted = own.effect_deadline && *own.effect_deadline > now;
    character.speeds =
        world::attack_speeds(counters.class_byte, counters.agility, world.inventory, *weapon_speeds, boosted);
  }
  // Copied even when it has passed, so a reader has to compare it with the time itself.
  character.effect_until = own.effect_deadline;
  character.experience = counters.experience;
  character.zen = counters.zen;
  character.level = counters.level;
  character.free_points = counters.free_points;
  character.strength = counters.strength;
  character.agility = counters.agility;
  character.vitality = counters.vitality;
  character.energy = counters.energy;
  character.command = counters.command;
  character.hp = counters.hp;
  character.max_hp = counters.max_hp;
  character.mp = counters.mp;
  character.max_mp = counters.max_mp;
  character.class_byte = counters.class_byte;
  character.map_changes = map_changes;
  character.id = own_id;
  character.key_settings = own.keys;
  character.alive = own.alive ? 1 : 0;
  character.map = own.map;
  character.x = own.x;
  character.y = own.y;
  character.facing = own.facing;
  return character;
}

}  // namespace ovrid_client::client
