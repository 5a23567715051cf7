# The HUD bar: name, response time, level, place, life and mana, the two selectors and the four
# switches.
kestro_module(ovrid_gui_world_hud DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_world_skills ovrid_gui_world ovrid_gui_panels
              ovrid_gui_fonts)
