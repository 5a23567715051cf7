#pragma once
// The world view's pointer and arrow keys: walking with the arrows, the nova charge held on the
// secondary button, and the clicks on the world (talk, open an NPC's window, attack, a player's
// menu, pick up, walk, teleport, cast on a target or at a tile, summon, direct the merle). Each
// gives at most one action and writes refusals to the log; nothing is sent from here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "hunt/settings.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "figures/pick/picking.hpp"
#include "world/show/world_input.hpp"
#include "world/show/world_keys.hpp"

namespace ovrid_gui::world::show {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;
using ovrid_client::client::OwnCharacter;
using ovrid_client::terrain::TerrainGrid;

inline constexpr std::uint16_t GUILD_ENVOY_CLASS = 241;
inline constexpr std::uint8_t TELEPORT_SKILL = 6;
inline constexpr std::uint8_t NOVA_SKILL = 40;
inline constexpr std::uint8_t SELF_ONLY_ASSIST = 48;
inline constexpr std::uint8_t MERLE_ATTACK_MODE = 3;
inline constexpr std::string_view CHARGE_SOUND = "eHellFire2_1.wav";

using figures::pick::TargetKind;
using figures::pick::TargetPick;

struct ServiceNpcPick {
  ObjectId id = 0;
  vocab::NpcKind kind;
  friend bool operator==(const ServiceNpcPick&, const ServiceNpcPick&) = default;
};

// What lies under the pointer, front-most first, as the picking rules find it.
struct PointerPicks {
  std::optional<ServiceNpcPick> service_npc;
  std::optional<ObjectId> dialog_npc;
  std::optional<TargetPick> attack_target;   // monsters, and players when they may be attacked
  std::optional<ObjectId> monster_target;    // attackable monsters only (the merle's choice)
  std::optional<ObjectId> player;            // any player
  std::optional<ObjectId> summon;            // an own summon
  std::optional<ObjectId> ground_item;
  std::optional<world::KeyWalkTarget> tile;    // the map tile, when in 0..255
  friend bool operator==(const PointerPicks&, const PointerPicks&) = default;
};

enum class Cursor : std::uint8_t { Arrow, Hand, Crosshair };

struct ClickResult {
  std::optional<vocab::UserAction> action;
  Cursor cursor = Cursor::Arrow;
};

// What the clicks read of the world besides the state: the frame's snapshot and own character,
// the own map's grid (may be absent), the hunt's skill, the PK switch and the instant.
struct ClickWorld {
  const ClientState& snapshot;
  const OwnCharacter& own;
  const TerrainGrid* grid = nullptr;
  hunt::HuntSettings hunt;
  world::Instant now;
};

// The own tile at the frame's instant.
[[nodiscard]] ovrid_client::region::TilePos own_tile(const ClickWorld& world);
[[nodiscard]] bool own_tile_attribute_is_1(const ClickWorld& world);

// The arrows walk one tile at a time, without cutting corners.
[[nodiscard]] std::optional<vocab::UserAction> arrow_walk(world::GuiState& gui, const ClickWorld& world,
                                                        const WorldKeys& keys);

[[nodiscard]] bool nova_ready(const world::GuiState& gui, const ClickWorld& world);
[[nodiscard]] std::optional<vocab::UserAction> nova_click(world::GuiState& gui, const ClickWorld& world,
                                                        const WorldInput& input, bool ready);

[[nodiscard]] ClickResult on_world_click(world::GuiState& gui, const ClickWorld& world, const WorldInput& input,
                                         const PointerPicks& picks, bool ready);

[[nodiscard]] world::PlayerMenu player_menu(ObjectId player, std::string_view name, float x, float y, bool not_a_friend,
                                          bool may_join);

// "无法" + the skill's name + "：" + the reason; empty for an unknown reason code.
[[nodiscard]] std::string ranged_refusal_text(std::uint8_t reason, std::string_view skill_name);

// A primary or secondary attack on the target as the hunt's start.
[[nodiscard]] vocab::HuntMode chosen_target_mode(TargetPick target, bool secondary);

}  // namespace ovrid_gui::world::show
