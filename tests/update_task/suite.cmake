# The update task against the scripted game server over loopback, with its status, notices and
# dialogs (label update). Releases are signed in the test with a key pair made at run time.
kestro_test_suite(ovrid_gui_update_task_tests LABEL update DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_update_task ovrid_gui_update_ui ovrid_gui_app ovrid_client_test_support PkgConfig::ZSTD
                       PkgConfig::SODIUM)
# The release and temporary-folder fixtures of the update and config tests.
target_include_directories(ovrid_gui_update_task_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)

# The notice in each phase and the two questions, painted into PNGs under Xvfb to look at
# (label gui-smoke).
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_package(OpenGL REQUIRED)
add_executable(ovrid_gui_update_shots ${CMAKE_CURRENT_LIST_DIR}/shots/update_shots.cpp)
target_link_libraries(ovrid_gui_update_shots PRIVATE ovrid_gui_update_ui ovrid_gui_app OpenGL::GL PkgConfig::STB)
add_test(NAME update_shots
         COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:ovrid_gui_update_shots> ${CMAKE_BINARY_DIR}/update-shots)
set_tests_properties(update_shots PROPERTIES LABELS gui-smoke TIMEOUT 60)
