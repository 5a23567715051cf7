# The panel painters, the tooltip's lines and box, the party panel, and the item panels (item_panels/):
# their layouts and what their painters draw where (label paint).
kestro_test_suite(ovrid_gui_panels_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/item_panels
                  DEPS ovrid_gui_panels ovrid_gui_item_panels)
