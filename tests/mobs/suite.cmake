# The built-in entity pictures and the cell sets of posed pictures (label paint).
kestro_test_suite(ovrid_gui_mobs_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_mobs_blows)
