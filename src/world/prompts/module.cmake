# The prompt layer's rules, kept apart from the window bodies.
kestro_module(ovrid_gui_world_prompts DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_world_prompts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
