/*
 * Runs the picking rules at the pointer's point and records their hits side by side, so one point
 * can fill several fields and choosing between them is left to the caller.
 */
#include "world/show/picks.hpp"

#include "figures/pick/world_picks.hpp"

namespace ovrid_gui::world::show {
PointerPicks pointer_picks(const figures::pick::PickView& view, const TerrainGrid* grid, bool pk,
                           std::optional<paint::Point> pointer) {
  PointerPicks picks;
  if (!pointer) return picks;
  if (auto npc = figures::pick::hit_service_npc(view, *pointer)) picks.service_npc = ServiceNpcPick{npc->npc, npc->kind};
  picks.dialog_npc = figures::pick::hit_dialog_npc(view, *pointer);
  picks.attack_target = figures::pick::pick_attack_target(view, grid, pk, *pointer);
  // Asked again with pk off and kept only for a monster, so this field does not change with the pk
  // argument as attack_target can.
  if (const auto monster = figures::pick::pick_attack_target(view, grid, false, *pointer);
      monster && monster->kind == TargetKind::Monster) {
    picks.monster_target = monster->id;
  }
  picks.player = figures::pick::hit_player(view, *pointer);
  picks.summon = figures::pick::hit_summon(view, *pointer);
  if (const auto* item = figures::pick::ground_item_at(view, *pointer)) picks.ground_item = item->id;
  if (const auto tile = figures::pick::tile_at(view.geometry, *pointer)) picks.tile = world::KeyWalkTarget{tile->x, tile->y};
  return picks;
}

}  // namespace ovrid_gui::world::show
