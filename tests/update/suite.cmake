# The self-updater (label update), in temporary folders with a key pair made at run time: its
# files (files/), the installation and the swap, the shared status, the task against the scripted
# game server over loopback (task/) and the notices and dialogs (ui/). The argv probe stands in
# for a new build: started by the swap, it writes its arguments beside itself.
if(WIN32)
  add_executable(ovrid_gui_update_argv_probe ${CMAKE_CURRENT_LIST_DIR}/probe/argv_probe_win32.cpp)
  target_link_options(ovrid_gui_update_argv_probe PRIVATE -municode)
else()
  add_executable(ovrid_gui_update_argv_probe ${CMAKE_CURRENT_LIST_DIR}/probe/argv_probe.cpp)
endif()
kestro_test_suite(ovrid_gui_update_tests LABEL update
                  DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/files ${CMAKE_CURRENT_LIST_DIR}/task
                       ${CMAKE_CURRENT_LIST_DIR}/ui
                  DEPS ovrid_gui_update ovrid_gui_update_task ovrid_gui_update_ui ovrid_gui_app ovrid_client_test_support
                       PkgConfig::ZSTD PkgConfig::SODIUM)
target_compile_definitions(ovrid_gui_update_tests PRIVATE
                           KESTRO_ARGV_PROBE="$<TARGET_FILE:ovrid_gui_update_argv_probe>")
add_dependencies(ovrid_gui_update_tests ovrid_gui_update_argv_probe)

# The notice in each phase and the two questions, painted into PNGs under Xvfb to look at
# (label gui-smoke); a cross build's are the end-to-end test's screenshots.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(OpenGL REQUIRED)
  add_executable(ovrid_gui_update_shots ${CMAKE_CURRENT_LIST_DIR}/ui/shots/update_shots.cpp)
  target_link_libraries(ovrid_gui_update_shots PRIVATE ovrid_gui_update_ui ovrid_gui_app OpenGL::GL PkgConfig::STB)
  add_test(NAME update_shots
           COMMAND bash ${KESTRO_TEST_ROOT}/kit/x11/xvfb.sh 1024x768x24 $<TARGET_FILE:ovrid_gui_update_shots> ${CMAKE_BINARY_DIR}/update-shots)
  set_tests_properties(update_shots PROPERTIES LABELS gui-smoke TIMEOUT 60)
endif()

# The self-update end to end through the window, against the test server's update service (label
# gui-e2e): the old build logs in, is offered the new one, downloads it in parts (one busy answer),
# installs it and on the restart question swaps it in and starts it; the new build logs in and
# asks with its own version. The same road with a bad signature, a wrong digest and a part that
# comes short leaves the program as it was. Both builds are test builds that run only releases
# signed with a key made for this build folder; off Windows they have a test platform of their own.
# A cross build's programs run under the emulator (Wine), driven by the native build's server and
# probe.
if(CMAKE_CROSSCOMPILING)
  set(update_server host::ovrid-testserver)
  set(update_probe host::ovrid_gui_update_probe)
else()
  set(update_server ovrid-testserver)
  set(update_probe ovrid_gui_update_probe)
endif()
if(TARGET ${update_server} AND TARGET ovrid_gui_main)
  include(${CMAKE_CURRENT_LIST_DIR}/e2e/release_key.cmake)
  kestro_update_test_key(${CMAKE_BINARY_DIR}/update-e2e-key update_test_public update_test_seed)
  if(WIN32)
    set(update_test_platform windows-x86_64)
  else()
    set(update_test_platform linux-x86_64-test)
  endif()
  set(update_builds ${CMAKE_BINARY_DIR}/update-e2e-builds)
  if(CMAKE_CROSSCOMPILING)
    # Starts a Windows program under the emulator, in a prefix of the update tests' own: each
    # test's window must open on that test's virtual display.
    set(update_emulator ${CMAKE_BINARY_DIR}/update-e2e-emulator)
    set(update_prefix ${CMAKE_BINARY_DIR}/wine-prefix-update)
    kestro_emulator_in_prefix(emulator wine-prefix-update)
    list(JOIN emulator "\" \"" emulator)
    file(GENERATE OUTPUT ${update_emulator} CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  foreach(build IN ITEMS old new)
    if(build STREQUAL old)
      set(version 0.2.3)
    else()
      set(version 0.2.4)
    endif()
    kestro_update_identity(ovrid_gui_update_identity_${build} VERSION ${version} KEYS ${update_test_public}
                           PLATFORM ${update_test_platform})
    add_executable(ovrid-gui-update-${build} ${PROJECT_SOURCE_DIR}/src/main/main.cpp)
    target_link_libraries(ovrid-gui-update-${build} PRIVATE ovrid_gui_main)
    set_target_properties(ovrid-gui-update-${build} PROPERTIES KESTRO_BUILD_IDENTITY ovrid_gui_update_identity_${build})
    # What is copied and served: without its debugging sections, as a release would be.
    set(stripped ${update_builds}/${build}/kestro${CMAKE_EXECUTABLE_SUFFIX})
    add_custom_command(OUTPUT ${stripped}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${update_builds}/${build}
                       COMMAND ${CMAKE_STRIP} -o ${stripped} $<TARGET_FILE:ovrid-gui-update-${build}>
                       DEPENDS ovrid-gui-update-${build}
                       COMMENT "Stripping the update test's ${build} build")
    list(APPEND update_stripped ${stripped})
  endforeach()
  add_custom_target(ovrid_gui_update_e2e_builds ALL DEPENDS ${update_stripped})

  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(ovrid_gui_update_probe ${CMAKE_CURRENT_LIST_DIR}/e2e/update_probe.cpp)
    target_link_libraries(ovrid_gui_update_probe PRIVATE ovrid_gui_test_x11)
  endif()
  foreach(mode IN ITEMS road bad-signature wrong-digest short-part)
    string(REPLACE "-" "_" test_mode ${mode})
    add_test(NAME gui_update_${test_mode}_e2e
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/update_e2e.sh ${mode} ${update_builds}/old/kestro${CMAKE_EXECUTABLE_SUFFIX}
                     ${update_builds}/new/kestro${CMAKE_EXECUTABLE_SUFFIX} $<TARGET_FILE:${update_server}>
                     $<TARGET_FILE:${update_probe}> ${update_test_seed} ${update_test_platform}
                     ${CMAKE_BINARY_DIR}/gui-update-${mode})
    set_tests_properties(gui_update_${test_mode}_e2e PROPERTIES LABELS gui-e2e TIMEOUT 180)
    if(CMAKE_CROSSCOMPILING)
      # One after the other: they share the prefix's one user and its per-user folder.
      set_tests_properties(gui_update_${test_mode}_e2e PROPERTIES RESOURCE_LOCK wine_users ENVIRONMENT
                           "KESTRO_E2E_WINE=${update_emulator};WINEPREFIX=${update_prefix}")
    endif()
  endforeach()
endif()
