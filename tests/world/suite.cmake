# The world view's geometry, its marks, the panel painters and the tooltip's lines (label paint).
kestro_test_suite(ovrid_gui_world_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world ovrid_gui_panels)
target_include_directories(ovrid_gui_world_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
