# The application's unit tests (label app) and the GUI smoke test under Xvfb (label gui-smoke).
kestro_test_suite(ovrid_gui_app_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_main ovrid_gui_sound_test_support)
# The temporary-folder fixture and the fake system of the config tests.
target_include_directories(ovrid_gui_app_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)

# A cross build's smoke runs its program under the emulator (Wine), watched by the native build's
# probe: Wine's windows are X11 windows of the virtual server.
if(CMAKE_CROSSCOMPILING)
  kestro_program_launcher(gui_launcher ovrid-gui)
  set(gui_probe $<TARGET_FILE:host::ovrid_gui_x11_probe>)
else()
  find_package(X11 REQUIRED)
  if(NOT TARGET PkgConfig::STB)
    pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  endif()
  add_executable(ovrid_gui_x11_probe ${CMAKE_CURRENT_LIST_DIR}/smoke/x11_probe.cpp)
  target_link_libraries(ovrid_gui_x11_probe PRIVATE X11::X11 PkgConfig::STB)
  set(gui_launcher $<TARGET_FILE:ovrid-gui>)
  set(gui_probe $<TARGET_FILE:ovrid_gui_x11_probe>)
endif()
add_test(NAME gui_smoke
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/smoke/gui_smoke.sh ${gui_launcher} ${gui_probe} ${CMAKE_BINARY_DIR}/gui-smoke)
set_tests_properties(gui_smoke PROPERTIES LABELS gui-smoke TIMEOUT 120)
