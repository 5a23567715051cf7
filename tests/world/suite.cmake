# The world view's geometry, its marks and the panel painters (label paint).
kestro_test_suite(ovrid_gui_world_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world ovrid_gui_world_panels)
