# The ground of a map: the tile pictures with their rules, the terrain texture's image and its
# cache, the minimap's tile colours, and the tile painters of the screen and the select backdrop.
kestro_module(ovrid_gui_terrain DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paint ovrid_client_model)
