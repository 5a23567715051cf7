# The Castle event's object kinds (label app).
kestro_test_suite(ovrid_gui_castle_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_castle)
