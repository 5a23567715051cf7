# The map content of a world frame: drawing order, labels and hover, outlaws, the soul, ground
# items and their labels, monster attack frames and raised staffs (label paint).
kestro_test_suite(ovrid_gui_figures_tests LABEL paint DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_figures)
