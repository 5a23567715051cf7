# The auto-hunt task against a client whose session side the tests play, its target and attack
# rules, and one hunt against the scripted game server over loopback (label app).
kestro_test_suite(ovrid_gui_hunt_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_main ovrid_client_test_support)
