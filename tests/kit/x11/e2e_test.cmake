# End-to-end tests of the window against the scripted game server, under Xvfb (label gui-e2e).
#   kestro_gui_e2e_test(NAME PROBE target SCRIPT driver.sh OUT folder SOURCES probe sources... [DEPS libraries...]
#                       [ARGS more...])
# builds the probe with the X11 helpers (and DEPS) and runs the driver with the program, the test server, the
# probe, the screenshot folder in the build folder, the window's title and the further arguments.
include_guard(GLOBAL)

function(kestro_gui_e2e_test name)
  # The Windows pass runs the unit tests and the window smoke; the sessions through the window are
  # the native build's.
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  cmake_parse_arguments(E "" "PROBE;SCRIPT;OUT" "SOURCES;DEPS;ARGS" ${ARGN})
  add_executable(${E_PROBE} ${E_SOURCES})
  target_link_libraries(${E_PROBE} PRIVATE ovrid_gui_test_x11 ${E_DEPS})
  add_test(NAME ${name}
           COMMAND bash ${E_SCRIPT} $<TARGET_FILE:ovrid-gui> $<TARGET_FILE:ovrid-testserver>
                   $<TARGET_FILE:${E_PROBE}> ${CMAKE_BINARY_DIR}/${E_OUT} "青岚幻纪 v${KESTRO_VERSION}" ${E_ARGS})
  # Each runs a copy of the program in a folder of its own, so they run side by side.
  set_tests_properties(${name} PROPERTIES LABELS gui-e2e TIMEOUT 120)
endfunction()
