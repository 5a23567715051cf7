# The party bar's member states (label hand).
kestro_test_suite(ovrid_gui_party_tests LABEL hand DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_party)
