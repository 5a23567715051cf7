# The login road: form checks, status texts, the session record with its tracked tasks and the
# quit task, over a client whose session side the tests play (label app).
kestro_test_suite(ovrid_gui_session_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_session_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# The login through the window against the scripted game server (label gui-e2e).
if(TARGET ovrid-testserver)
  include(${CMAKE_CURRENT_LIST_DIR}/../app/smoke/e2e_test.cmake)
  kestro_gui_e2e_test(gui_login_e2e PROBE ovrid_gui_login_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/login_e2e.sh
                      OUT gui-login SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/login_probe.cpp)
endif()

# The front screen without an address, against a refusing server, and with a bad --server (label
# gui-e2e).
if(TARGET ovrid-testserver)
  kestro_gui_e2e_test(gui_front_e2e PROBE ovrid_gui_front_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/front_e2e.sh
                      OUT gui-front SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/front_probe.cpp)
endif()
