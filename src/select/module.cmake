# The front screen: login panel, character select screen or world view, by the session's state.
kestro_module(ovrid_gui_select DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_app ovrid_gui_world_show ovrid_gui_arts ovrid_gui_mobs_blows ovrid_gui_paint ovrid_gui_fonts ovrid_gui_terrain ovrid_gui_select_classes ovrid_client)
target_include_directories(ovrid_gui_select PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
include(${CMAKE_CURRENT_LIST_DIR}/classes/module.cmake)
