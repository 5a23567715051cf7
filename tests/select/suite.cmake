# The character select screen, its windows and the character-list tasks (label app). The tasks'
# tests play the session's side of a client built over raw channels, or run a real client against
# the library's scripted game server.
kestro_test_suite(ovrid_gui_select_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)

# Create, enter and come back through the window (label gui-e2e); the probe finds the buttons and
# cards where the screen's own layout puts them.
if(TARGET ovrid-testserver)
  include(${CMAKE_CURRENT_LIST_DIR}/../app/smoke/e2e_test.cmake)
  kestro_gui_e2e_test(gui_select_e2e PROBE ovrid_gui_select_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/select_e2e.sh
                      OUT gui-select
                      SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/select_probe.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/../app/smoke/x11_pointer.cpp)
  target_link_libraries(ovrid_gui_select_probe PRIVATE ovrid_gui_app)
endif()
