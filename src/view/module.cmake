# The world view's geometry: where a tile lands on the screen, where each entity is drawn, the
# marks painted on the map and the map's tiles.
kestro_module(ovrid_gui_view DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_paint ovrid_gui_terrain ovrid_client_model)
