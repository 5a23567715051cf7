# The frame's key presses as the screens read them (label app).
kestro_test_suite(ovrid_gui_input_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_input)
