# The built-in game tables and the Castle's object kinds (label items).
kestro_test_suite(ovrid_gui_tables_tests LABEL items DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_tables)
