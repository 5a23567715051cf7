# The terrain descriptions' reader, their shapes, gates, paths and place rules (label tools).
kestro_test_suite(ovrid_terrain_gen_tests LABEL tools DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_terrain_authoring)
