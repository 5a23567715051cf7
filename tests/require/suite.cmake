# Item requirements against the own character (label items).
kestro_test_suite(ovrid_gui_require_tests LABEL items DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_require)
