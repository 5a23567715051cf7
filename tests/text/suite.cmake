kestro_test_suite(ovrid_gui_text_tests LABEL text DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_text)
