# The held item's rules: occupancy, equipment slots, drops, jewels, item clicks (label hand).
kestro_test_suite(ovrid_gui_hand_tests LABEL hand DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_hand)
