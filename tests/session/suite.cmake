# The login road: form checks, status texts, the session record with its tracked tasks and the
# quit task, over a client whose session side the tests play (label app).
kestro_test_suite(ovrid_gui_session_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_session_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# The login through the window against the scripted game server, under Xvfb (label gui-e2e).
if(TARGET ovrid-testserver)
  add_executable(ovrid_gui_login_probe ${CMAKE_CURRENT_LIST_DIR}/e2e/login_probe.cpp)
  target_link_libraries(ovrid_gui_login_probe PRIVATE X11::X11 PkgConfig::STB)
  target_include_directories(ovrid_gui_login_probe PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../app/smoke)
  add_test(NAME gui_login_e2e
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/login_e2e.sh $<TARGET_FILE:ovrid-gui>
                   $<TARGET_FILE:ovrid-testserver> $<TARGET_FILE:ovrid_gui_login_probe> ${CMAKE_BINARY_DIR}/gui-login
                   "青岚幻纪 v0.2.3")
  set_tests_properties(gui_login_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
endif()
