# The Castle (Verad Erizad) event: what the world view and the windows know of its objects.
kestro_module(ovrid_gui_castle DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_castle PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
