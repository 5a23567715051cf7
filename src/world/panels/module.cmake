# The hand-painted panels: frame, buttons, item grids, items and the zen row.
kestro_module(ovrid_gui_world_panels DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_arts ovrid_gui_items ovrid_client_model)
target_include_directories(ovrid_gui_world_panels PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
