# The update task against the scripted game server over loopback, with its status, notices and
# dialogs (label update). Releases are signed in the test with a key pair made at run time.
kestro_test_suite(ovrid_gui_update_task_tests LABEL update DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_update_task ovrid_gui_update_ui ovrid_client_test_support PkgConfig::ZSTD
                       PkgConfig::SODIUM)
# The release and temporary-folder fixtures of the update and config tests.
target_include_directories(ovrid_gui_update_task_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
