# Figures in motion: the drawn positions gliding after the server's tiles, the own walk cycle with
# its footsteps, and the monsters' and NPCs' own sounds.
kestro_module(ovrid_gui_figures_animate DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_vocab ovrid_gui_view ovrid_gui_casts ovrid_gui_sound ovrid_gui_footsteps ovrid_client)
