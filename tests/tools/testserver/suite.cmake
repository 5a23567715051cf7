# The test server's built-in character room and its script format (label tools).
kestro_test_suite(ovrid_testserver_tests LABEL tools DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_testserver_script)
