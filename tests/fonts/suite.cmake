# The fonts: the scan of string literals and the atlas built from it (label app).
kestro_test_suite(ovrid_gui_fonts_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/scan
                  DEPS ovrid_gui_fonts ovrid_gui_literal_scan ovrid_client_wire)
