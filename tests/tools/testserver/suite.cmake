# The test server's built-in character room and its script format, and its world on the built-in
# terrain (label tools).
if(TARGET ovrid_testserver_script)
  kestro_test_suite(ovrid_testserver_tests LABEL tools DIRS ${CMAKE_CURRENT_LIST_DIR}
                    DEPS ovrid_testserver_script ovrid_terrain_authoring)
  target_compile_definitions(ovrid_testserver_tests PRIVATE OVRID_TERRAIN_MAPS="${OVRID_TERRAIN_MAPS}")
endif()
