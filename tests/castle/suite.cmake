# The Castle's and the Square's rules as tables, and their entry and result windows on a GUI
# context without a window (label app).
kestro_test_suite(ovrid_gui_castle_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_castle ovrid_gui_square ovrid_gui_tables ovrid_gui_modals ovrid_gui_fonts)
