# The world view's geometry, its marks and map tiles (label paint).
kestro_test_suite(ovrid_gui_view_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_view)
