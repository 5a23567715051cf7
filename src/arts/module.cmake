# The character-grid picture format: palette, painter, and the user's own pictures.
kestro_module(ovrid_gui_arts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui)
target_include_directories(ovrid_gui_arts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
