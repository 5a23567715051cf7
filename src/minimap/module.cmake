# The minimap's texture: one pixel per tile of the current map, rebuilt when its grid changes.
kestro_module(ovrid_gui_minimap DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_terrain)
