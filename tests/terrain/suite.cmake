# The tile pictures, the terrain texture's image and cache, the minimap's colours and texture, and
# the backdrop tiles (label terrain).
kestro_test_suite(ovrid_gui_terrain_tests LABEL terrain DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_terrain ovrid_gui_minimap)
