# The world view's per-frame step: the tick that expires every timed record of the interface
# state, and the checks that close what went out of reach.
kestro_module(ovrid_gui_world_tick DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_figures_animate ovrid_gui_guild ovrid_gui_world ovrid_gui_world ovrid_gui_buffs ovrid_gui_casts ovrid_gui_square
                   ovrid_gui_castle)
