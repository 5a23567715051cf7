# The modal, social and event windows (label app): their rules as tables, and their bodies run on
# a GUI context without a window, driven through the widgets they report.
kestro_test_suite(ovrid_gui_windows_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_modals ovrid_gui_trade ovrid_gui_guild ovrid_gui_friends ovrid_gui_square
                       ovrid_gui_castle ovrid_gui_fonts)
