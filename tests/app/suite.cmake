# The application: the frame update of the application record, its window rules, the front
# screen with its login road, the session record with its tracked tasks, the action tasks against a
# client whose session side the tests play and against the scripted game server, the client
# events' application and the outcomes' replies (label app); the front screen through the window
# (label gui-e2e).
kestro_test_suite(ovrid_gui_app_tests LABEL app
                  DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/action ${CMAKE_CURRENT_LIST_DIR}/events
                       ${CMAKE_CURRENT_LIST_DIR}/replies ${CMAKE_CURRENT_LIST_DIR}/session
                  DEPS ovrid_gui_main ovrid_client_test_support ovrid_gui_sound_test_support ovrid_testserver_script)

kestro_gui_e2e_test(gui_front_e2e PROBE ovrid_gui_front_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/front_e2e.sh
                    OUT gui-front SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/front_probe.cpp)
