# The action tasks and the requests they share, over a client whose session side the tests play,
# and a few flows against the scripted game server (label app).
kestro_test_suite(ovrid_gui_action_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_action_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
