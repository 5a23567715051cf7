# Which skills the player has chosen: the hunt's attack skill and the buff choice, their lists,
# restoring and saving, and the two selectors of the HUD bar with their rows.
kestro_module(ovrid_gui_world_skills DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_world ovrid_gui_items)
