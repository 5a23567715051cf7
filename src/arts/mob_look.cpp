/*
 * Chooses the rows and palette of a creature by testing its record in a fixed order: NPC, gate or
 * statue, summon, other owned creature, wild monster. The first match decides.
 */
#include "arts/mob_look.hpp"

#include "arts/look_queries.hpp"
#include "tables/castle_objects.hpp"
#include "arts/entity_pictures.hpp"

namespace ovrid_gui::arts {
namespace {

constexpr std::uint8_t GATE_KIND = 6;
constexpr std::uint8_t STATUE_KIND = 7;

// A look with rows comes back whole, in its own colours; `palette` only goes with the fallback
// rows.
arts::Look picture_or(const std::optional<arts::Look>& look, arts::PictureRows fallback, const Palette& palette) {
  if (look && !look->rows.empty()) return *look;
  return {fallback, palette};
}

}  // namespace

bool has_owner(const ovrid_client::world::Monster& monster) { return monster.owner && !monster.owner->empty(); }

arts::Look mob_look(const ovrid_client::world::Monster& monster, const arts::Looks* registry) {
  const std::optional<arts::Look> look = arts::class_look(monster.monster_class, registry);
  const FallbackPictures& fallback = FALLBACK_PICTURES;
  if (monster.is_npc) return picture_or(look, fallback.npc, NPC_PALETTE);
  const std::uint8_t kind = castle::object_kind(monster.monster_class);
  // Gates and statues ignore `look`, so a class look does not change them.
  if (kind == GATE_KIND) return {fallback.gate, GATE_PALETTE};
  if (kind == STATUE_KIND) return {fallback.statue, STATUE_PALETTE};
  // Has to precede the plain owner test below, which a summon passes too.
  if (has_owner(monster) && monster.from_summons) {
    return {picture_or(look, fallback.monster, SUMMON_PALETTE).rows, SUMMON_PALETTE};
  }
  if (has_owner(monster)) return picture_or(look, fallback.pet, PET_PALETTE);
  return picture_or(look, fallback.monster, MONSTER_PALETTE);
}

}  // namespace ovrid_gui::arts
