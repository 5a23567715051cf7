# Character-grid pictures, the built-in looks and their attacks (label paint).
kestro_test_suite(ovrid_gui_arts_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_arts)
