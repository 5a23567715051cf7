# The sound player.
kestro_module(ovrid_gui_sound DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_sound PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
