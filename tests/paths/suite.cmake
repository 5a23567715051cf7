# The program's folders and the replacing of lasting files, in temporary folders with a fake system
# (label config).
kestro_test_suite(ovrid_gui_paths_tests LABEL config DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paths)
