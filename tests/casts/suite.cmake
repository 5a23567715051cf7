# The point lists of the effects (label paint).
kestro_test_suite(ovrid_gui_casts_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_casts)
