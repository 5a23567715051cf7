# The generic small windows, the amount fields and the trade's zen window, on a GUI context without a
kestro_test_suite(ovrid_gui_modals_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_modals ovrid_gui_trade ovrid_gui_fonts)
