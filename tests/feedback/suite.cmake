# The message log (label app).
kestro_test_suite(ovrid_gui_feedback_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback)
