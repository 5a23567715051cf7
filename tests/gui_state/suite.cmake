# The in-world interface state: its small rules, the reply handlers of every outcome and the
# list requests of the panels, over a client whose session side the tests hold (label app).
kestro_test_suite(ovrid_gui_state_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support ovrid_gui_sound_test_support)
target_include_directories(ovrid_gui_state_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
