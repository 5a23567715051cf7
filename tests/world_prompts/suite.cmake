# The prompt layer run on a GUI context without a window over an interface state (label app).
kestro_test_suite(ovrid_gui_world_prompts_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_prompts ovrid_gui_main ovrid_gui_fonts ovrid_client_test_support
                       ovrid_gui_sound_test_support)
target_include_directories(ovrid_gui_world_prompts_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../windows
                           ${CMAKE_CURRENT_LIST_DIR}/../gui_state ${CMAKE_CURRENT_LIST_DIR}/..)

# Through the window against the scripted world, with the world screen's probe (label gui-e2e).
if(TARGET ovrid-testserver)
  add_test(NAME gui_prompts_e2e
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/prompts_e2e.sh $<TARGET_FILE:ovrid-gui>
                   $<TARGET_FILE:ovrid-testserver> $<TARGET_FILE:ovrid_gui_world_probe>
                   ${CMAKE_BINARY_DIR}/gui-prompts "青岚幻纪 v0.2.3")
  set_tests_properties(gui_prompts_e2e PROPERTIES LABELS gui-e2e TIMEOUT 120)
endif()
