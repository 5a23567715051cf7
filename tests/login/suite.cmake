# The login panel's texts, the form's first frame and the saved login (label app); the login through the window against
# the scripted game server (label gui-e2e).
kestro_test_suite(ovrid_gui_login_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_login ovrid_gui_input)

kestro_gui_e2e_test(gui_login_e2e PROBE ovrid_gui_login_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/login_e2e.sh
                    OUT gui-login SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/login_probe.cpp)
