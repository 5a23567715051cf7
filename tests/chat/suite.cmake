# The chat rules (label app).
kestro_test_suite(ovrid_gui_chat_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
