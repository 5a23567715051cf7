# The minimap's colours and texture (label terrain).
kestro_test_suite(ovrid_gui_minimap_tests LABEL terrain DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_minimap)
