# The self-updater's tests (label update), in temporary folders with a key pair made at run time.
# The argv probe stands in for a new build: started by the swap, it writes its arguments beside itself.
add_executable(ovrid_gui_update_argv_probe ${CMAKE_CURRENT_LIST_DIR}/probe/argv_probe.cpp)
kestro_test_suite(ovrid_gui_update_tests LABEL update DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_update PkgConfig::ZSTD PkgConfig::SODIUM)
# The temporary-folder fixture of the config tests.
target_include_directories(ovrid_gui_update_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(ovrid_gui_update_tests PRIVATE
                           KESTRO_ARGV_PROBE="$<TARGET_FILE:ovrid_gui_update_argv_probe>")
add_dependencies(ovrid_gui_update_tests ovrid_gui_update_argv_probe)
