# The Q, W and E quick slots (label app).
kestro_test_suite(ovrid_gui_qwe_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_qwe ovrid_client_test_support)
