# Shots in a direction, the places of skill effects and the fighting sound limits (label combat).
kestro_test_suite(ovrid_gui_combat_tests LABEL combat DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_combat)
