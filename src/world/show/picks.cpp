#include "world/show/picks.hpp"

#include "figures/pick/world_picks.hpp"

namespace ovrid_gui::world::show {
namespace {

std::optional<TargetPick> target_of(const pick::AttackTarget& target) {
  switch (target.kind) {
    case pick::TargetKind::Monster: return TargetPick{target.id, TargetKind::Monster};
    case pick::TargetKind::Player: return TargetPick{target.id, TargetKind::Player};
    case pick::TargetKind::Nothing: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

PointerPicks pointer_picks(const pick::PickView& view, const TerrainGrid* grid, bool pk,
                           std::optional<paint::Point> pointer) {
  PointerPicks picks;
  if (!pointer) return picks;
  if (auto npc = app::hit_service_npc(view, *pointer)) picks.service_npc = ServiceNpcPick{npc->npc, npc->kind};
  picks.dialog_npc = pick::hit_dialog_npc(view, *pointer);
  picks.attack_target = target_of(pick::pick_attack_target(view, grid, pk, *pointer));
  if (const auto monster = target_of(pick::pick_attack_target(view, grid, false, *pointer));
      monster && monster->kind == TargetKind::Monster) {
    picks.monster_target = monster->id;
  }
  picks.player = pick::hit_player(view, *pointer);
  picks.summon = pick::hit_summon(view, *pointer);
  if (const auto* item = pick::ground_item_at(view, *pointer)) picks.ground_item = item->id;
  if (const auto tile = pick::tile_at(view.geometry, *pointer)) picks.tile = app::KeyWalkTarget{tile->x, tile->y};
  return picks;
}

}  // namespace ovrid_gui::world::show
