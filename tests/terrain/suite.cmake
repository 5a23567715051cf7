# The tile pictures, the terrain texture's image and cache, and the backdrop tiles (label terrain).
kestro_test_suite(ovrid_gui_terrain_tests LABEL terrain DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_terrain)
