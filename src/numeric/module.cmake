# Number conversions shared by the painters and the world view's rules.
kestro_module(ovrid_gui_numeric DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_numeric INTERFACE ${CMAKE_CURRENT_LIST_DIR}/..)
