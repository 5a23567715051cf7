# The ground grids against our layers, and the footstep sounds (label sound).
kestro_test_suite(ovrid_gui_footsteps_tests LABEL sound DIRS ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_footsteps ovrid_gui_ground_layout ovrid_gui_sound ovrid_client)
