# Action tasks end to end: a real client against the scripted game server, playing scripts in
# the test server's own format (label app).
if(TARGET ovrid_testserver_script)
  kestro_test_suite(ovrid_gui_action_flow_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                    DEPS ovrid_gui_main ovrid_testserver_script ovrid_client_test_support)
  target_include_directories(ovrid_gui_action_flow_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
