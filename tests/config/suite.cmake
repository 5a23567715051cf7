# The settings file and the per-character state file, in temporary folders (label config).
kestro_test_suite(ovrid_gui_config_tests LABEL config DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_config)
