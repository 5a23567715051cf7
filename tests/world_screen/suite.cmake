# The world screen: its keys, clicks and window bookkeeping as tables over the interface state
# (label app), and the screen through the window against the test server's scripted world (label
# gui-e2e).
kestro_test_suite(ovrid_gui_world_screen_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_show ovrid_gui_main ovrid_client_test_support ovrid_testserver_room)
if(TARGET ovrid_gui_world_screen_tests)
  target_include_directories(ovrid_gui_world_screen_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../gui_state)
endif()

if(TARGET ovrid-testserver)
  include(${CMAKE_CURRENT_LIST_DIR}/../app/smoke/e2e_test.cmake)
  kestro_gui_e2e_test(gui_world_e2e PROBE ovrid_gui_world_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/world_e2e.sh
                      OUT gui-world ARGS screen
                      SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/world_probe.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/../app/smoke/x11_pointer.cpp)
  target_link_libraries(ovrid_gui_world_probe PRIVATE ovrid_gui_app)
  # Walks and a pick-up, the shop's purchase and a move in the bag, the quick bar and the chat line,
  # the fight until the spider's death and drop, and the side panels with the move list's warp, as
  # the server sees them (the same probe, other modes).
  foreach(mode IN ITEMS actions items hud attack panels)
    add_test(NAME gui_world_${mode}_e2e
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/world_e2e.sh $<TARGET_FILE:ovrid-gui>
                     $<TARGET_FILE:ovrid-testserver> $<TARGET_FILE:ovrid_gui_world_probe>
                     ${CMAKE_BINARY_DIR}/gui-world-${mode} "青岚幻纪 v0.2.3" ${mode})
    set_tests_properties(gui_world_${mode}_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
  endforeach()
endif()
