/*
 * Builds the state of a new stay from an event receiver, the footstep grids and the character's
 * table; the client overload subscribes first and hands over to the other.
 */
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

GuiState make_gui_state(const ovrid_client::client::Client& client, const footsteps::Grids& footstep_grids,
                        std::string character_name, config::Char table) {
  return make_gui_state(client.subscribe_events(), footstep_grids, std::move(character_name), std::move(table));
}

GuiState make_gui_state(ovrid_client::client::EventReceiver events, const footsteps::Grids& footstep_grids,
                        std::string character_name, config::Char table) {
  // Later initialisers still read the table, so it is not moved here. The link takes the grids'
  // address, so they must outlive the state.
  return GuiState{
      .character = {std::move(character_name), table},
      .settings = table,
      .link = {std::move(events), &footstep_grids},
      .view = {.names_shown = table.names.value_or(true), .minimap_shown = table.minimap.value_or(false)},
      .hud = {.skills = {.pending_skill = table.skill, .pending_buff = table.buff}},
  };
}

}  // namespace ovrid_gui::world
