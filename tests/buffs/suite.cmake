# The buff icons on a recording painter (label world).
kestro_test_suite(ovrid_gui_buffs_tests LABEL world DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_buffs ovrid_gui_world_overlays)
