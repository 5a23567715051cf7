# The character-grid picture format, the built-in looks and their attacks, and the registry of
# the user's own looks.
kestro_module(ovrid_gui_arts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paint ovrid_gui_castle ovrid_client_base)
target_include_directories(ovrid_gui_arts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
