# The character select screen, its windows and the character-list tasks (label select).
kestro_test_suite(ovrid_gui_select_tests LABEL select DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_main)
