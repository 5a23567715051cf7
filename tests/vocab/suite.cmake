# The application's vocabulary: the values actions and outcomes carry (label app).
kestro_test_suite(ovrid_gui_vocab_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_vocab)
