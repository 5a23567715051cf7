# The self-updater (label update), in temporary folders with a key pair made at run time: its
# files (files/), the installation and the swap, the shared status, the task against the scripted
# game server over loopback (task/) and the notices and dialogs (ui/). The argv probe stands in
# for a new build: started by the swap, it writes its arguments beside itself.
add_executable(ovrid_gui_update_argv_probe ${CMAKE_CURRENT_LIST_DIR}/probe/argv_probe.cpp)
kestro_test_suite(ovrid_gui_update_tests LABEL update
                  DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/files ${CMAKE_CURRENT_LIST_DIR}/task
                       ${CMAKE_CURRENT_LIST_DIR}/ui
                  DEPS ovrid_gui_update ovrid_gui_update_task ovrid_gui_update_ui ovrid_gui_app ovrid_client_test_support
                       PkgConfig::ZSTD PkgConfig::SODIUM)
target_compile_definitions(ovrid_gui_update_tests PRIVATE
                           KESTRO_ARGV_PROBE="$<TARGET_FILE:ovrid_gui_update_argv_probe>")
add_dependencies(ovrid_gui_update_tests ovrid_gui_update_argv_probe)

# The notice in each phase and the two questions, painted into PNGs under Xvfb to look at
# (label gui-smoke).
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_package(OpenGL REQUIRED)
add_executable(ovrid_gui_update_shots ${CMAKE_CURRENT_LIST_DIR}/ui/shots/update_shots.cpp)
target_link_libraries(ovrid_gui_update_shots PRIVATE ovrid_gui_update_ui ovrid_gui_app OpenGL::GL PkgConfig::STB)
add_test(NAME update_shots
         COMMAND bash ${KESTRO_TEST_ROOT}/kit/x11/xvfb.sh 1024x768x24 $<TARGET_FILE:ovrid_gui_update_shots> ${CMAKE_BINARY_DIR}/update-shots)
set_tests_properties(update_shots PROPERTIES LABELS gui-smoke TIMEOUT 60)
