# Programs that run on the build machine: the generators the build runs, and what the tests of a
# cross build drive the program with (the scripted test server, the window probe). A native build
# writes where its own copies are into kestro-host-tools.cmake in its folder (the target
# kestro_host_tools builds them all); a cross build reads that file (KESTRO_HOST_TOOLS) and uses
# those copies: the generators under their own names, the test programs as host::<name>.

set(kestro_generator_names ovrid_terrain_gen ovrid_gui_make_icon ovrid_gui_make_ground ovrid_gui_item_pack
    ovrid_gui_look_pack ovrid_gui_glyph_scan ovrid_gbk_tables)
set(kestro_host_test_programs ovrid-testserver ovrid_gui_x11_probe ovrid_gui_update_probe)

if(CMAKE_CROSSCOMPILING)
  set(KESTRO_HOST_TOOLS "" CACHE FILEPATH "kestro-host-tools.cmake of a native build of these sources")
  if(NOT EXISTS "${KESTRO_HOST_TOOLS}")
    message(FATAL_ERROR "A cross build runs the generators of a native build: configure and build one "
                        "(target kestro_host_tools) and give -DKESTRO_HOST_TOOLS=<its folder>/kestro-host-tools.cmake")
  endif()
  include(${KESTRO_HOST_TOOLS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KESTRO_HOST_TOOLS})
  foreach(name IN LISTS kestro_generator_names kestro_host_test_programs)
    if(NOT DEFINED kestro_host_${name})
      message(FATAL_ERROR "${KESTRO_HOST_TOOLS} names no ${name}: is it a build of the whole application?")
    endif()
  endforeach()
  foreach(name IN LISTS kestro_generator_names)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${kestro_host_${name}}")
  endforeach()
  foreach(name IN LISTS kestro_host_test_programs)
    add_executable(host::${name} IMPORTED GLOBAL)
    set_target_properties(host::${name} PROPERTIES IMPORTED_LOCATION "${kestro_host_${name}}")
  endforeach()
endif()

# kestro_generator(NAME SOURCES files... [LIBS targets...] [INCLUDES dirs...]): a program the build
# runs; a cross build has the native build's instead.
function(kestro_generator name)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  cmake_parse_arguments(G "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_executable(${name} ${G_SOURCES})
  target_link_libraries(${name} PRIVATE ${G_LIBS})
  target_include_directories(${name} PRIVATE ${G_INCLUDES})
endfunction()

# Called at the end of the top-level list file, once every target is known.
function(kestro_export_host_tools)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(content "# Written by the native build: its programs that a cross build runs on this machine.\n")
  set(targets)
  foreach(name IN LISTS kestro_generator_names kestro_host_test_programs)
    if(TARGET ${name})
      string(APPEND content "set(kestro_host_${name} \"$<TARGET_FILE:${name}>\")\n")
      list(APPEND targets ${name})
    endif()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/kestro-host-tools.cmake CONTENT "${content}")
  add_custom_target(kestro_host_tools)
  add_dependencies(kestro_host_tools ${targets})
endfunction()

# kestro_emulator_in_prefix(VAR DIR): the emulator's command (a list) for a Wine prefix of its own
# in the build folder, under a Wine server that ends with its last program. Wine's desktop keeps
# the X display that the first program of its server found: tests that each open a window on a
# virtual display of their own need such a server.
function(kestro_emulator_in_prefix var prefix)
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(POP_BACK emulator)  # the emulator's own prefix
  list(APPEND emulator ${CMAKE_BINARY_DIR}/${prefix})
  list(INSERT emulator 1 KESTRO_WINE_LINGER=0 KESTRO_WINE_EXEC=1)
  set(${var} ${emulator} PARENT_SCOPE)
endfunction()

# kestro_program_launcher(VAR TARGET [PREFIX DIR]): a script in the build folder that starts the
# cross-built TARGET under the emulator with the arguments it is given, for the tests that take one
# program. With PREFIX, the program runs in that Wine prefix instead (kestro_emulator_in_prefix).
function(kestro_program_launcher var target)
  cmake_parse_arguments(L "" "PREFIX" "" ${ARGN})
  set(launcher ${CMAKE_BINARY_DIR}/run-${target})
  if(L_PREFIX)
    set(launcher ${launcher}-in-${L_PREFIX})
    kestro_emulator_in_prefix(emulator ${L_PREFIX})
  else()
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    list(INSERT emulator 1 KESTRO_WINE_EXEC=1)
  endif()
  list(JOIN emulator "\" \"" emulator)
  file(GENERATE OUTPUT ${launcher}
       CONTENT "#!/bin/sh\n# Starts ${target} under the emulator.\nexec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${var} ${launcher} PARENT_SCOPE)
endfunction()
