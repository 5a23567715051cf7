/*
 * Copies tile coordinates from the snapshot straight into the motion records, so a figure jumps
 * from tile to tile and the time step goes unused.
 */
#include "world/tick/figure_steps.hpp"

namespace ovrid_gui::world::stand_in {
namespace {

template <class Figure>
void place(Motions& motions, const Figure& figure) {
  Motion& motion = motions[figure.id];
  motion.point = {static_cast<float>(figure.x), static_cast<float>(figure.y)};
  motion.tile_x = figure.x;
  motion.tile_y = figure.y;
}

}  // namespace

void step_figures(app::WorldEffects& effects, const ovrid_client::client::ClientState& snapshot, float) {
  for (const auto& player : snapshot.players) place(effects.motions, player);
  for (const auto& monster : snapshot.monsters) place(effects.motions, monster);
  // Without an own character in the snapshot, own_point keeps the value it had.
  if (const auto& own = snapshot.own_character) {
    effects.own_point = TilePoint{static_cast<float>(own->x), static_cast<float>(own->y)};
  }
}

}  // namespace ovrid_gui::world::stand_in
