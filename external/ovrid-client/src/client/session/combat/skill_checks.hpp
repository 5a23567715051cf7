#pragma once
// Whether the character may swing, cast a buff or call a summon now: pure tests of the world
// state, each answering the first failed check.

#include <cstdint>
#include <expected>
#include <optional>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/data/skills.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::client::session {

// Skill 40 is prepared by a cast of 0x3A on our own id, sent ahead of its swing unless the self
// cast already sent it.
inline constexpr std::uint8_t SKILL_40 = 40;
inline constexpr std::uint8_t SELF_CAST_SKILL = 0x3A;

// The own character's tile.
[[nodiscard]] region::TilePos own_tile(const world::World& world);

// The tile the swing aims at (its target's or the chosen tile), none for a caster-area skill
// that is not aimed.
using CheckedTile = std::optional<region::TilePos>;

// `walking`: a walk is in progress.
[[nodiscard]] std::expected<CheckedTile, AttackError> check_skill_use(const world::World& world, bool walking,
                                                                      const AttackSpec& spec);

// The skill record a swing uses: none for a plain attack.
[[nodiscard]] const data::SkillInfo* swing_skill(const AttackSpec& spec);
// The skill number a swing sends; none for a plain attack.
[[nodiscard]] std::optional<std::uint8_t> swing_skill_number(const AttackSpec& spec);

// The radius of a buff cast on someone else.
inline constexpr std::uint8_t BUFF_RANGE = 12;

[[nodiscard]] std::expected<void, AttackError> check_buff_cast(const world::World& world, ObjectId own_id,
                                                               std::uint8_t skill, ObjectId target);
[[nodiscard]] std::expected<void, AttackError> check_summon(const world::World& world, std::uint8_t skill);

}  // namespace ovrid_client::client::session
