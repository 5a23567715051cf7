# Figure drawing: the built-in entity pictures and the cell sets of posed pictures.
kestro_module(ovrid_gui_mobs_blows DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_arts)
target_include_directories(ovrid_gui_mobs_blows PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
