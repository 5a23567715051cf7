# The test server's built-in character room and its script format (label tools).
if(TARGET ovrid_testserver_script)
  kestro_test_suite(ovrid_testserver_tests LABEL tools DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_testserver_script)
endif()
