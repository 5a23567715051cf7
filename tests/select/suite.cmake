# The character select screen, its rules, windows and style (label app); create, enter and come
# back through the window (label gui-e2e), the probe finding the buttons and cards where the
# screen's own layout puts them.
kestro_test_suite(ovrid_gui_select_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_main)

kestro_gui_e2e_test(gui_select_e2e PROBE ovrid_gui_select_probe SCRIPT ${CMAKE_CURRENT_LIST_DIR}/e2e/select_e2e.sh
                    OUT gui-select SOURCES ${CMAKE_CURRENT_LIST_DIR}/e2e/select_probe.cpp DEPS ovrid_gui_app)
