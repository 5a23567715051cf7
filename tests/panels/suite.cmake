# The item and status panels: their layouts and what their painters draw where (label paint).
kestro_test_suite(ovrid_gui_panels_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_panels_items ovrid_gui_character ovrid_gui_trade ovrid_gui_warehouse)
target_include_directories(ovrid_gui_panels_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
