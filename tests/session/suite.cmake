# The login road: form checks, status texts, the session record with its tracked tasks and the
# quit task, over a client whose session side the tests play (label app).
kestro_test_suite(ovrid_gui_session_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_session_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
