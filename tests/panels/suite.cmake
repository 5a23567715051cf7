# The panel painters, the tooltip's lines and box, the party panel, and the item panels (items/):
# their layouts and what their painters draw where (label paint).
kestro_test_suite(ovrid_gui_panels_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/items
                  DEPS ovrid_gui_panels ovrid_gui_panels_items)
