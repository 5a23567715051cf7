# The world tick: buffs, every expiry against its threshold, and the checks after the tick
# (label world).
kestro_test_suite(ovrid_gui_world_tick_tests LABEL world DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_tick ovrid_gui_main ovrid_client_test_support ovrid_gui_sound_test_support)
target_include_directories(ovrid_gui_world_tick_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../gui_state
                           ${CMAKE_CURRENT_LIST_DIR}/..)
