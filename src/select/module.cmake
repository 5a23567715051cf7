# The front screen: login panel, character select screen or world view, by the session's state.
kestro_module(ovrid_gui_select DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_vocab ovrid_gui_login ovrid_gui_tables ovrid_gui_update_ui ovrid_gui_imgui ovrid_gui_arts ovrid_gui_paint ovrid_gui_fonts ovrid_gui_terrain ovrid_gui_select_classes ovrid_client)
include(${CMAKE_CURRENT_LIST_DIR}/classes/module.cmake)
