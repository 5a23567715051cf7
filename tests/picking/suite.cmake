# Picking: figures hit where they are drawn, depth and priority, ground items, tiles, the attack
# cone and the weapons a figure holds (label world).
kestro_test_suite(ovrid_gui_picking_tests LABEL world DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_figures_pick ovrid_gui_app)
