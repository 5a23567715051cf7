# The world screen over the interface state (label world): the state's own rules, the bars, the
# panel buttons and the move list, the HUD bar, the item windows, the overlays, the prompt layer,
# the frame with its keys, clicks and window bookkeeping, the side panels, the skill choice and
# the tick; the screen through the window against the test server's scripted world (label gui-e2e).
kestro_test_suite(ovrid_gui_world_tests LABEL world
                  DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/bars ${CMAKE_CURRENT_LIST_DIR}/buttons
                       ${CMAKE_CURRENT_LIST_DIR}/hud ${CMAKE_CURRENT_LIST_DIR}/item_windows ${CMAKE_CURRENT_LIST_DIR}/overlays
                       ${CMAKE_CURRENT_LIST_DIR}/prompts ${CMAKE_CURRENT_LIST_DIR}/show ${CMAKE_CURRENT_LIST_DIR}/side
                       ${CMAKE_CURRENT_LIST_DIR}/skills ${CMAKE_CURRENT_LIST_DIR}/tick ${CMAKE_CURRENT_LIST_DIR}/chat_line
                  DEPS ovrid_gui_main ovrid_client_test_support ovrid_gui_sound_test_support ovrid_testserver_room)

set(probe_dir ${CMAKE_CURRENT_LIST_DIR}/show/e2e)
kestro_gui_e2e_test(gui_world_e2e PROBE ovrid_gui_world_probe SCRIPT ${probe_dir}/world_e2e.sh
                    OUT gui-world ARGS screen
                    SOURCES ${probe_dir}/world_probe.cpp ${probe_dir}/probe.cpp ${probe_dir}/town_modes.cpp
                            ${probe_dir}/window_modes.cpp ${probe_dir}/social_modes.cpp ${probe_dir}/event_modes.cpp
                    DEPS ovrid_gui_app)
if(NOT TARGET ovrid_gui_world_probe)
  return()  # a build without the sessions through the window
endif()
# The probe's other modes, each a run of its own: walks and a pick-up, the shop and a move in the
# bag, the quick bar and the chat line, a fight, the side panels with the move list's warp, the
# warehouse, the goblin's mixes, the trainer and the harmony houses, the world's players, the
# guild, and the Square and the Castle.
foreach(mode IN ITEMS actions items hud attack panels warehouse mix houses social guild events)
  add_test(NAME gui_world_${mode}_e2e
           COMMAND bash ${probe_dir}/world_e2e.sh $<TARGET_FILE:ovrid-gui>
                   $<TARGET_FILE:ovrid-testserver> $<TARGET_FILE:ovrid_gui_world_probe>
                   ${CMAKE_BINARY_DIR}/gui-world-${mode} "青岚幻纪 v${KESTRO_VERSION}" ${mode})
  set_tests_properties(gui_world_${mode}_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
endforeach()
# The prompts through the window, with the world screen's probe.
add_test(NAME gui_prompts_e2e
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/prompts/e2e/prompts_e2e.sh $<TARGET_FILE:ovrid-gui>
                 $<TARGET_FILE:ovrid-testserver> $<TARGET_FILE:ovrid_gui_world_probe>
                 ${CMAKE_BINARY_DIR}/gui-prompts "青岚幻纪 v${KESTRO_VERSION}")
set_tests_properties(gui_prompts_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
