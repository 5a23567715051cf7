# The cell sets of posed pictures and the blows they strike (label paint).
kestro_test_suite(ovrid_gui_mobs_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR}/blows DEPS ovrid_gui_mobs_blows)
