# Helpers shared by the library, the application and their tests.

# Sources of one folder (not recursive), so each module owns exactly its own files.
function(kestro_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A module is a static library over the sources of some folders; one without sources yet is an
# interface target, so later modules can already depend on it.
# Where KESTRO_MODULE_ROOT is set (the application's src/), the module also gets an include root
# of its own: its headers alone, linked under their paths from that folder. A module then reaches
# only its own headers and those of the modules it depends on, and an include of anything else
# fails to build.
function(kestro_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  kestro_sources(files ${M_DIRS})
  if(files)
    add_library(${name} STATIC ${files})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    set(scope INTERFACE)
  endif()
  if(KESTRO_MODULE_ROOT)
    kestro_include_root(root ${name} ${M_DIRS})
    target_include_directories(${name} ${scope} ${root})
  endif()
endfunction()

# The include root of one module: the headers of its folders (not recursive), each a link under
# its path from KESTRO_MODULE_ROOT. Made anew at every configure, so a removed header goes too.
function(kestro_include_root out name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(dir IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.hpp ${dir}/*.h)
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH path ${KESTRO_MODULE_ROOT} ${header})
      get_filename_component(folder ${root}/${path} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${header} ${root}/${path} SYMBOLIC)
    endforeach()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# One GoogleTest executable over the tests of some folders, its cases labelled with the suite's
# label. Where KESTRO_TEST_ROOT is set, the suite includes from there too: the application's tests
# reach the test kit and each other's fixtures by their paths from tests/.
function(kestro_test_suite name)
  cmake_parse_arguments(T "" "LABEL;DIR" "DIRS;DEPS" ${ARGN})
  kestro_sources(files ${T_DIR} ${T_DIRS})
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(KESTRO_TEST_ROOT)
    target_include_directories(${name} PRIVATE ${KESTRO_TEST_ROOT})
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()

# Sources of the calling folder that keep line tables only, at any build type with debug information.
function(kestro_line_tables)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endfunction()

# For the folder of tests, benchmarks or fuzz targets that calls it: the debug information that
# OVRID_TEST_DEBUG_INFO asks for.
function(kestro_test_debug_info)
  if(OVRID_TEST_DEBUG_INFO STREQUAL "lines")
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
  endif()
endfunction()
