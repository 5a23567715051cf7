# The prompt layer run on a GUI context without a window over an interface state (label app).
kestro_test_suite(ovrid_gui_world_prompts_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_prompts ovrid_gui_main ovrid_gui_fonts ovrid_client_test_support
                       ovrid_gui_sound_test_support)
target_include_directories(ovrid_gui_world_prompts_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../windows
                           ${CMAKE_CURRENT_LIST_DIR}/../gui_state ${CMAKE_CURRENT_LIST_DIR}/..)
