# The map content of a world frame: drawing order, labels and hover, outlaws, the soul, ground
# items and their labels, monster attack frames and raised staffs (label paint); picking: figures
# hit where they are drawn, depth and priority, ground items, tiles and the weapons a figure holds
# (pick/); figures in motion: the glide after the server's tiles, the walk cycle and its footsteps,
# the monsters' and NPCs' sounds, with a clock and a random source the tests hold (animate/).
kestro_test_suite(ovrid_gui_figures_tests LABEL paint
                  DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/pick ${CMAKE_CURRENT_LIST_DIR}/animate
                  DEPS ovrid_gui_figures ovrid_gui_figures_pick ovrid_gui_figures_animate)
