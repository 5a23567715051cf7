# Small text conversions (label text).
kestro_test_suite(ovrid_gui_text_tests LABEL text DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_text)
