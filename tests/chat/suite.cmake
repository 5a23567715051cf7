# The chat rules and the chat line on a headless GUI context with a built font atlas (label app).
kestro_test_suite(ovrid_gui_chat_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/line
                  DEPS ovrid_gui_chat_line ovrid_gui_main ovrid_client_test_support)
