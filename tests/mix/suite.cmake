# Mixing: the recipes, rates and the boxes' verdicts (label items).
kestro_test_suite(ovrid_gui_mix_tests LABEL items DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_mix)
