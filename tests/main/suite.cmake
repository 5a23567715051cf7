# Start-up: the arguments, the crash hook and the start-up steps (label app), and the GUI smoke
# test under Xvfb (label gui-smoke).
kestro_test_suite(ovrid_gui_main_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_main)

# A cross build's smoke runs its program under the emulator (Wine), watched by the native build's
# probe: Wine's windows are X11 windows of the virtual server.
if(CMAKE_CROSSCOMPILING)
  # Wine's desktop process keeps the X display that the first program of its server found: the
  # smoke runs in a prefix of its own whose server ends with each start, so the window opens on
  # the virtual display that start is given.
  kestro_program_launcher(gui_launcher ovrid-gui PREFIX wine-prefix-smoke)
  set(gui_probe $<TARGET_FILE:host::ovrid_gui_x11_probe>)
else()
  add_executable(ovrid_gui_x11_probe ${CMAKE_CURRENT_LIST_DIR}/smoke/x11_probe.cpp)
  target_link_libraries(ovrid_gui_x11_probe PRIVATE ovrid_gui_test_x11)
  set(gui_launcher $<TARGET_FILE:ovrid-gui>)
  set(gui_probe $<TARGET_FILE:ovrid_gui_x11_probe>)
endif()
add_test(NAME gui_smoke
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke/gui_smoke.sh ${gui_launcher} ${gui_probe} ${CMAKE_BINARY_DIR}/gui-smoke)
set_tests_properties(gui_smoke PROPERTIES LABELS gui-smoke TIMEOUT 120)
