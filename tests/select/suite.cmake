# The character select screen, its windows and the character-list tasks (label select). The
# tasks' tests play the session's side of a client built over raw channels, or run a real client
# against the library's scripted game server.
kestro_test_suite(ovrid_gui_select_tests LABEL select DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
