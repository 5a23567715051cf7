# The warehouse panel's layout and what its painter draws where (label paint).
kestro_test_suite(ovrid_gui_warehouse_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_warehouse)
