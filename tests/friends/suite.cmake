# The friends panel's and the guild form's rules, and their windows on a GUI context without a
# window, driven through the widgets they report (label app).
kestro_test_suite(ovrid_gui_friends_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_friends ovrid_gui_guild ovrid_gui_fonts)
