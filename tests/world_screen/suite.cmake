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
  set(probe_dir ${CMAKE_CURRENT_LIST_DIR}/e2e)
  kestro_gui_e2e_test(gui_world_e2e PROBE ovrid_gui_world_probe SCRIPT ${probe_dir}/world_e2e.sh
                      OUT gui-world ARGS screen
                      SOURCES ${probe_dir}/world_probe.cpp ${probe_dir}/probe.cpp ${probe_dir}/town_modes.cpp
                              ${probe_dir}/window_modes.cpp ${probe_dir}/social_modes.cpp ${probe_dir}/event_modes.cpp
                              ${CMAKE_CURRENT_LIST_DIR}/../app/smoke/x11_pointer.cpp)
  target_link_libraries(ovrid_gui_world_probe PRIVATE ovrid_gui_select ovrid_gui_world ovrid_gui_world_buttons)
  # The probe's other modes, each a run of its own: walks and a pick-up, the shop and a move in the
  # bag, the quick bar and the chat line, a fight, the side panels with the move list's warp, the
  # warehouse, the goblin's mixes, the trainer and the harmony houses, the world's players, the
  # guild, and the Square and the Castle.
  foreach(mode IN ITEMS actions items hud attack panels warehouse mix houses social guild events)
    add_test(NAME gui_world_${mode}_e2e
             COMMAND bash ${probe_dir}/world_e2e.sh $<TARGET_FILE:ovrid-gui> $<TARGET_FILE:ovrid-testserver>
                     $<TARGET_FILE:ovrid_gui_world_probe> ${CMAKE_BINARY_DIR}/gui-world-${mode} "青岚幻纪 v0.2.3" ${mode})
    set_tests_properties(gui_world_${mode}_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
  endforeach()
endif()
