# The held item's rules: occupancy, equipment slots, drops, jewels, item clicks; the party bar's
# member states.
kestro_test_suite(ovrid_gui_hand_tests LABEL hand DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_hand ovrid_gui_party)
target_include_directories(ovrid_gui_hand_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
