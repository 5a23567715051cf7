# Figures in motion: the glide after the server's tiles, the walk cycle and its footsteps, the
# monsters' and NPCs' sounds, with a clock and a random source the tests hold (label world).
kestro_test_suite(ovrid_gui_animate_tests LABEL world DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_figures_animate)
