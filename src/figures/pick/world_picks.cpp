/*
 * Goes through the snapshot's monsters in list order and stops at the first NPC whose class has a
 * window kind and whose figure holds the pointer.
 */
#include "figures/pick/world_picks.hpp"

namespace ovrid_gui::figures::pick {

std::optional<ServiceNpcHit> hit_service_npc(const figures::pick::PickView& view, paint::Point pointer) {
  for (const auto& monster : view.snapshot.monsters) {
    if (!monster.is_npc) continue;
    const std::optional<NpcKind> kind = npc_kind_of_class(monster.monster_class);
    if (kind && figures::pick::hit_npc_figure(view, monster, pointer)) return ServiceNpcHit{monster.id, *kind};
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::figures::pick
