# The auto-hunt task against a client whose session side the tests play, its target and attack
# rules, and one hunt against the scripted game server over loopback (label app).
kestro_test_suite(ovrid_gui_hunt_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_hunt_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
