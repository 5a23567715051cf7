# Figure drawing: the cell sets of posed pictures and the blows they strike.
kestro_module(ovrid_gui_mobs_blows DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_arts ovrid_gui_casts ovrid_gui_paint ovrid_client_world)
target_compile_options(ovrid_gui_mobs_blows PRIVATE -ffp-contract=off)
