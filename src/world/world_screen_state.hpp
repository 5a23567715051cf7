#pragma once
// What the world screen's keys and clicks remember between frames: the click modes (assist
// skill, nova charge; the player menu and the merle's target mode are the HUD's), the last arrow-key walk, the window set that
// last played its sounds, the names key and the ground's textures. A group of the per-login
// interface state; only the UI thread touches it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minimap/minimap_texture.hpp"
#include "ovrid_client/object_id.hpp"
#include "terrain/terrain_texture.hpp"

namespace ovrid_gui::world {

// The options a player menu offers, by the code its option bytes carry.
enum class PlayerMenuOption : std::uint8_t { Trade = 0, Party = 1, Whisper = 2, AddFriend = 3, InviteToGuild = 4 };

struct KeyWalkTarget {
  std::uint8_t x = 0, y = 0;
  friend bool operator==(const KeyWalkTarget&, const KeyWalkTarget&) = default;
};

// Inventory; NPC or trade window; move list; character; party; any NPC dialog; guild; friends.
using WindowSet = std::array<bool, 8>;

struct WorldScreenState {
  std::optional<KeyWalkTarget> key_walk_target;
  std::optional<std::uint8_t> assist_skill;  // the selected buff skill
  bool nova_charging = false;
  std::optional<ovrid_client::ObjectId> guild_envoy_talk;  // the envoy of the talk on its way
  WindowSet last_windows{};
  bool names_key_down = false;
  bool view_hovered = false;  // last frame's hover of the world view
  terrain::TerrainTexture terrain_texture;
  minimap::MinimapTexture minimap_texture;
};

}  // namespace ovrid_gui::world
