# What the handlers tell the player: the message log of one stay in the world.
kestro_module(ovrid_gui_feedback DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_feedback PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
