# The test server's accounts, character rooms, world and script format, and its world on the
# built-in terrain (label tools); the world's item kinds are checked against the client's item
# table.
if(TARGET ovrid_testserver_script)
  kestro_test_suite(ovrid_testserver_tests LABEL tools DIRS ${CMAKE_CURRENT_LIST_DIR}
                    DEPS ovrid_testserver_script ovrid_gui_tables ovrid_terrain_authoring)
  target_compile_definitions(ovrid_testserver_tests PRIVATE OVRID_TERRAIN_MAPS="${OVRID_TERRAIN_MAPS}")
endif()
