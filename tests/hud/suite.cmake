# The input layer, the chat rules and line, the quick slots, the skill choice and the HUD bar; the
# GUI parts on a headless GUI context with a built font atlas (label app).
kestro_test_suite(ovrid_gui_hud_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_hud ovrid_gui_chat_line ovrid_gui_world_bars ovrid_gui_qwe ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_hud_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/.. ${CMAKE_CURRENT_LIST_DIR}/../gui_state)
