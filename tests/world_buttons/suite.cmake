# The panel buttons, the move list and its window, the side panels this screen draws and the prompt layer's rules
# (label world).
kestro_test_suite(ovrid_gui_world_buttons_tests LABEL world DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_buttons ovrid_gui_world_prompts ovrid_gui_world_side ovrid_gui_paint ovrid_gui_main
                       ovrid_client_test_support ovrid_gui_sound_test_support)
target_include_directories(ovrid_gui_world_buttons_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../gui_state
                           ${CMAKE_CURRENT_LIST_DIR}/..)
